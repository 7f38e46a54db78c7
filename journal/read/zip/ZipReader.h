#pragma once

// The entries of a zip file (the container of a workbook), read in place: the central
// directory once, then one entry at a time, inflated block by block. Every size is
// checked against the file and against the caller's limit before anything is allocated,
// and an entry never gives more bytes than its directory declares, so a damaged file or
// a zip bomb ends in a TZipError instead of exhausting memory.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A zip file that cannot be read; what() is the Russian cause, without the file name.
class TZipError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

struct TZipEntry
{
    std::string Name;
    std::uint16_t Method = 0; // 0 stored, 8 deflated
    std::uint16_t Flags = 0;
    std::uint32_t Crc = 0;
    std::uint64_t CompressedSize = 0;
    std::uint64_t Size = 0;
    std::uint64_t HeaderOffset = 0; // of the entry's local header
};

class TZipEntryStream;

class TZipReader
{
public:
    // The largest central directory read: far beyond any workbook's few dozen parts.
    static constexpr std::size_t MaxDirectory = std::size_t{16} << 20;

    // Reads the central directory; throws TZipError when the file is no zip.
    explicit TZipReader(const std::filesystem::path& File);
    ~TZipReader();
    TZipReader(const TZipReader&) = delete;
    TZipReader& operator=(const TZipReader&) = delete;

    const std::vector<TZipEntry>& Entries() const { return FEntries; }
    // The entry of that name (letter case ignored, as Office does), or nullptr.
    const TZipEntry* Find(std::string_view Name) const;

    // The entry's bytes read as they come; one stream at a time per reader.
    std::unique_ptr<TZipEntryStream> Open(const TZipEntry& Entry);
    // The whole entry; throws TZipError when it declares more than Limit bytes.
    std::string ReadWhole(const TZipEntry& Entry, std::size_t Limit);

private:
    void ReadDirectory();

    std::ifstream FFile;
    std::uint64_t FFileSize = 0;
    std::vector<TZipEntry> FEntries;
};

class TZipEntryStream
{
public:
    TZipEntryStream(std::ifstream& File, const TZipEntry& Entry, std::uint64_t DataOffset);
    ~TZipEntryStream();
    TZipEntryStream(const TZipEntryStream&) = delete;
    TZipEntryStream& operator=(const TZipEntryStream&) = delete;

    // Up to Size bytes of the entry; 0 at its end. Throws TZipError for damaged data,
    // more data than declared, or a checksum that differs.
    std::size_t Read(char* Buffer, std::size_t Size);

private:
    struct TInflater;

    std::size_t ReadStored(char* Buffer, std::size_t Size);
    std::size_t ReadDeflated(char* Buffer, std::size_t Size);
    void Account(const char* Buffer, std::size_t Size);

    std::ifstream& FFile;
    TZipEntry FEntry;
    std::uint64_t FCompressedLeft;
    std::uint64_t FProduced = 0;
    std::uint32_t FCrc = 0;
    bool FEnded = false;
    std::vector<char> FInput;
    std::unique_ptr<TInflater> FInflater;
};
