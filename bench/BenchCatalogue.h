#pragma once

// The sample catalogue in a directory of its own, for the benchmarks that start a form.

#include <filesystem>
#include <string>
#include <system_error>

#ifndef KORVEL_SAMPLE_CATALOGUE
#error "KORVEL_SAMPLE_CATALOGUE must be defined by the build"
#endif

class TBenchCatalogueDir
{
public:
    TBenchCatalogueDir()
        : FDir(std::filesystem::temp_directory_path() /
               ("korvel-bench-" +
                std::to_string(std::filesystem::hash_value(std::filesystem::current_path()))))
    {
        std::filesystem::create_directories(FDir);
        std::filesystem::copy_file(KORVEL_SAMPLE_CATALOGUE, FDir / "Cables.csv",
                                   std::filesystem::copy_options::overwrite_existing);
    }
    ~TBenchCatalogueDir()
    {
        std::error_code Ignored;
        std::filesystem::remove_all(FDir, Ignored);
    }
    TBenchCatalogueDir(const TBenchCatalogueDir&) = delete;
    TBenchCatalogueDir& operator=(const TBenchCatalogueDir&) = delete;

    std::filesystem::path Catalogue() const { return FDir / "Cables.csv"; }
    const std::filesystem::path& Path() const { return FDir; }

private:
    std::filesystem::path FDir;
};
