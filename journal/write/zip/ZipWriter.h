#pragma once

// A zip file written entry after entry into a stream, each entry deflated as its bytes
// come, so that a large entry never stands whole in memory. Sizes and checksums follow
// each entry's data (a data descriptor), and the central directory is written at the end.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

class TZipWriter
{
public:
    explicit TZipWriter(std::ostream& Stream);
    ~TZipWriter();
    TZipWriter(const TZipWriter&) = delete;
    TZipWriter& operator=(const TZipWriter&) = delete;

    // Starts an entry; the previous one must have been ended.
    void BeginEntry(std::string_view Name);
    void Write(std::string_view Bytes);
    void EndEntry();
    // Writes the central directory; the caller checks the stream afterwards. Throws
    // std::length_error when the file grew beyond what a zip without ZIP64 holds.
    void Finish();

private:
    struct TDeflater;
    struct TWritten
    {
        std::string Name;
        std::uint32_t Crc = 0;
        std::uint64_t CompressedSize = 0;
        std::uint64_t Size = 0;
        std::uint64_t HeaderOffset = 0;
    };

    void Deflate(const char* Bytes, std::size_t Size, bool Last);
    void Put(std::string_view Bytes);

    std::ostream& FStream;
    std::uint64_t FOffset = 0;
    std::vector<TWritten> FEntries;
    std::unique_ptr<TDeflater> FDeflater;
    std::vector<char> FOutput;
    bool FInEntry = false;
};
