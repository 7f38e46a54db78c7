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
#include "HeaderRows.h"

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
    // The header's lowest row, counted from 1 as a spreadsheet numbers its rows: the one
    // the result's column names go into.
    std::size_t HeaderRow = 1;
    // The header's rows, top to bottom, UTF-8; its top row is HeaderRow + 1 - Header.size().
    // Empty when the header is the one row HeaderRow, read as it comes.
    THeaderCells Header;

    std::size_t HeaderTop() const
    {
        return Header.empty() ? HeaderRow : HeaderRow + 1 - Header.size();
    }
};

// The format's header found among the first rows' texts; false when there is none.
bool SetHeader(const THeaderCells& Rows, TJournalFormat& Format);

// The header must stand among the first rows; above it a title may stand.
inline constexpr std::size_t HeaderSearchRows = 50;

// Reads the head of the journal, skips a byte-order mark and sets the reader's separator.
// Throws TJournalFormatError for an empty file, UTF-16 text or no header.
TJournalFormat DetectJournalFormat(TCsvReader& Reader);
