#pragma once

// A catalogue file on disk for one test: written byte for byte, removed afterwards.

#include "../TestFolder.h"

#include <filesystem>
#include <string_view>

class TTempCatalogueFile
{
public:
    explicit TTempCatalogueFile(std::string_view Bytes) : FPath(FFolder.Write("Cables.csv", Bytes))
    {
    }

    const std::filesystem::path& Path() const { return FPath; }

private:
    TTestFolder FFolder{"catalogue"};
    std::filesystem::path FPath;
};
