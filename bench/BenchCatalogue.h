#pragma once

// The sample catalogue in a directory of its own, for the benchmarks that start a form.

#include "../tests/TestFolder.h"

#include <filesystem>

#ifndef KORVEL_SAMPLE_CATALOGUE
#error "KORVEL_SAMPLE_CATALOGUE must be defined by the build"
#endif

class TBenchCatalogueDir
{
public:
    TBenchCatalogueDir()
    {
        std::filesystem::copy_file(KORVEL_SAMPLE_CATALOGUE, Catalogue(),
                                   std::filesystem::copy_options::overwrite_existing);
    }

    std::filesystem::path Catalogue() const { return FFolder.Path() / "Cables.csv"; }
    const std::filesystem::path& Path() const { return FFolder.Path(); }

private:
    TTestFolder FFolder{"bench"};
};
