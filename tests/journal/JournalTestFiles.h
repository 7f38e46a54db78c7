#pragma once

// A folder of its own for each test's journal files, removed afterwards, and a run of the
// journal program on them with its messages kept.

#include "JournalRun.h"
#include "TextEncoding.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>

// A path from a UTF-8 name, as the program makes its paths on every system (a narrow
// string would be read in the Windows code page there).
inline std::filesystem::path Utf8Path(std::string_view Name)
{
    return std::filesystem::path(std::u8string(Name.begin(), Name.end()));
}

class TJournalFolder
{
public:
    TJournalFolder()
    {
        const ::testing::TestInfo* const Test =
            ::testing::UnitTest::GetInstance()->current_test_info();
        FPath = std::filesystem::temp_directory_path() /
                (std::string("korvel-journal-") + Test->test_suite_name() + "-" + Test->name());
        std::filesystem::remove_all(FPath);
        std::filesystem::create_directories(FPath);
    }
    ~TJournalFolder()
    {
        std::error_code Ignored;
        std::filesystem::remove_all(FPath, Ignored);
    }
    TJournalFolder(const TJournalFolder&) = delete;
    TJournalFolder& operator=(const TJournalFolder&) = delete;

    std::filesystem::path operator/(std::string_view Name) const { return FPath / Utf8Path(Name); }
    const std::filesystem::path& Path() const { return FPath; }

    std::filesystem::path Write(std::string_view Name, std::string_view Bytes) const
    {
        const std::filesystem::path File = FPath / Utf8Path(Name);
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

struct TJournalRunOutput
{
    int ExitCode = -1;
    std::string Out;
    std::string Err;
    TJournalSummary Summary;
};

inline TJournalRunOutput RunOn(const TJournalOptions& Options)
{
    std::ostringstream Out;
    std::ostringstream Err;
    TJournalRunOutput Output;
    Output.ExitCode = RunJournal(Options, Out, Err, {}, &Output.Summary);
    Output.Out = Out.str();
    Output.Err = Err.str();
    return Output;
}
