#pragma once

// The reading room (journal/read/): everything that gets lines out of a file — CSV
// records, encodings and the dialect, the header and its columns, cell values, the
// workbook's zip and XML — ending in TJournalLine values. A reader may use the line model
// and the checks' types; it never includes a writer.

// How a journal file is written, told from its first block: the encoding, the character
// between fields, the row that holds the header, the decimal mark of its numbers and its
// line end.

#include "CsvDialect.h"
#include "CsvReader.h"

#include <cstddef>
#include <stdexcept>

// A journal that cannot be used at all; what() is the Russian cause, without the file.
class TJournalFormatError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

struct TJournalFormat
{
    TCsvDialect Dialect;
    std::size_t HeaderRow = 1; // counted from 1, as a spreadsheet numbers its rows
};

// The header must stand among the first rows; above it a title may stand.
inline constexpr std::size_t HeaderSearchRows = 50;

// Reads the head of the journal, skips a byte-order mark and sets the reader's separator.
// Throws TJournalFormatError for an empty file, UTF-16 text or no header.
TJournalFormat DetectJournalFormat(TCsvReader& Reader);
