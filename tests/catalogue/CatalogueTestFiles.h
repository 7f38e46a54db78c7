#pragma once

// A catalogue file on disk for one test: written byte for byte, removed afterwards.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

class TTempCatalogueFile
{
public:
    explicit TTempCatalogueFile(std::string_view Bytes)
    {
        const ::testing::TestInfo* const Test =
            ::testing::UnitTest::GetInstance()->current_test_info();
        // The test's own name keeps the file apart from tests that run in parallel, the
        // number apart from the other files of the same test.
        static int FileNumber = 0;
        std::string Name = std::string("korvel-") + Test->test_suite_name() + "-" + Test->name() +
                           "-" + std::to_string(++FileNumber) + ".csv";
        // Parameterised tests have "/" in their names.
        std::replace(Name.begin(), Name.end(), '/', '-');
        FPath = std::filesystem::temp_directory_path() / Name;
        std::ofstream Stream(FPath, std::ios::binary | std::ios::trunc);
        Stream.write(Bytes.data(), static_cast<std::streamsize>(Bytes.size()));
    }
    ~TTempCatalogueFile()
    {
        std::error_code Ignored;
        std::filesystem::remove(FPath, Ignored);
    }
    TTempCatalogueFile(const TTempCatalogueFile&) = delete;
    TTempCatalogueFile& operator=(const TTempCatalogueFile&) = delete;

    const std::filesystem::path& Path() const { return FPath; }

private:
    std::filesystem::path FPath;
};
