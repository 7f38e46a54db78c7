#pragma once

// A result file that appears whole or not at all: written under a temporary name beside
// the final one, renamed into place only when everything was written, removed when the
// run stops before that.

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

// A file that could not be written; what() is the Russian cause, without the file name.
class TOutputError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

class TSafeOutputFile
{
public:
    explicit TSafeOutputFile(std::filesystem::path Final);
    ~TSafeOutputFile();
    TSafeOutputFile(const TSafeOutputFile&) = delete;
    TSafeOutputFile& operator=(const TSafeOutputFile&) = delete;

    std::ostream& Stream() { return FStream; }
    const std::filesystem::path& Final() const { return FFinal; }
    const std::filesystem::path& Temporary() const { return FTemporary; }

    // Closes the temporary file and renames it to the final name.
    void Commit();

private:
    std::filesystem::path FFinal;
    std::filesystem::path FTemporary;
    std::ofstream FStream;
    bool FCommitted = false;
};

// True when both paths name the same file, also through links or another spelling.
bool IsSameFile(const std::filesystem::path& Left, const std::filesystem::path& Right);

// A path as UTF-8 text, for messages.
std::string PathText(const std::filesystem::path& Path);
