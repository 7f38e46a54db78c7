#pragma once

// Records of a CSV file read block by block, so that a journal of any length is read in
// the same small memory. A record's views stay valid until the next call of Next.

#include "CsvRecord.h"
#include "JournalRows.h"

#include <cstddef>
#include <istream>
#include <stdexcept>
#include <string_view>
#include <vector>

// A record that no buffer can be made for, or a stream that fails while it is read.
class TCsvReadError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

class TCsvReader final : public TJournalRows
{
public:
    static constexpr std::size_t DefaultBlock = std::size_t{1} << 20;
    // A quoted stretch longer than this is taken for a quote that was never closed.
    static constexpr std::size_t MaxQuoted = std::size_t{1} << 20;
    static constexpr std::size_t MaxRecord = std::size_t{64} << 20;

    explicit TCsvReader(std::istream& Stream, std::size_t Block = DefaultBlock);

    // The first block of the file (or the whole of a shorter file), read on the first
    // call; for telling the encoding and the separator before the first record is read.
    std::string_view Head();
    // True when Head holds the whole file.
    bool HeadIsWhole();

    // Skips Count bytes at the start (a byte-order mark); before the first record only.
    void SkipHead(std::size_t Count);
    void SetSeparator(char Separator) { FSeparator = Separator; }

    // The next record; false at the end of the file.
    bool Next(TCsvRecord& Record) override;

private:
    // Moves the unread bytes to the front and reads more; false when nothing more came.
    bool Refill();

    std::istream& FStream;
    std::vector<char> FBuffer;
    std::size_t FBegin = 0;
    std::size_t FEnd = 0;
    bool FAtEnd = false;
    bool FHeadRead = false;
    char FSeparator = ';';
};
