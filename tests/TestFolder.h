#pragma once

// A folder of its own in the temporary folder for the files of one test (or one
// benchmark), removed with everything in it afterwards. Its name is drawn at random until
// it is new, so that tests running at the same time, in this build or another, never
// share a file.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

// A path from a UTF-8 name, as the program makes its paths on every system (a narrow
// string would be read in the Windows code page there).
inline std::filesystem::path Utf8Path(std::string_view Name)
{
    return std::filesystem::path(std::u8string(Name.begin(), Name.end()));
}

class TTestFolder
{
public:
    explicit TTestFolder(std::string_view Purpose = "test")
    {
        std::random_device Random;
        const std::filesystem::path Temporary = std::filesystem::temp_directory_path();
        do
        {
            FPath = Temporary / ("korvel-" + std::string(Purpose) + "-" + std::to_string(Random()));
        } while (!std::filesystem::create_directories(FPath));
    }
    ~TTestFolder()
    {
        std::error_code Ignored;
        std::filesystem::remove_all(FPath, Ignored);
    }
    TTestFolder(const TTestFolder&) = delete;
    TTestFolder& operator=(const TTestFolder&) = delete;

    const std::filesystem::path& Path() const { return FPath; }

    // The file Name (UTF-8) in the folder.
    std::filesystem::path operator/(std::string_view Name) const { return FPath / Utf8Path(Name); }

    // Writes Bytes as they are into the file Name and returns its path.
    std::filesystem::path Write(std::string_view Name, std::string_view Bytes) const
    {
        std::filesystem::path File = *this / Name;
        std::ofstream Stream(File, std::ios::binary | std::ios::trunc);
        Stream.write(Bytes.data(), static_cast<std::streamsize>(Bytes.size()));
        return File;
    }

    static std::string Read(const std::filesystem::path& File)
    {
        std::ifstream Stream(File, std::ios::binary);
        return {std::istreambuf_iterator<char>(Stream), std::istreambuf_iterator<char>()};
    }

    // The file names in the folder, for checking that nothing half-written was left.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> Found;
        for (const auto& Entry : std::filesystem::directory_iterator(FPath))
        {
            Found.push_back(Entry.path().filename().string());
        }
        std::sort(Found.begin(), Found.end());
        return Found;
    }

private:
    std::filesystem::path FPath;
};
