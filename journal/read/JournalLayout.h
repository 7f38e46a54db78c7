#pragma once

// Where a journal keeps each column, read from its header row.

#include "CsvRecord.h"
#include "HeaderRows.h"
#include "JournalColumns.h"
#include "TextEncoding.h"

#include <array>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// A header that cannot be used: two columns of the same meaning.
class TLayoutError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

struct TJournalLayout
{
    static constexpr std::size_t Absent = static_cast<std::size_t>(-1);

    std::array<std::size_t, ColumnCount> Index{}; // field of each column, or Absent
    // Every column's name, UTF-8: its lowest header cell, or its path through the header
    // rows («проложен › Марка») when another column's lowest cell reads the same.
    std::vector<std::string> Headers;
    std::size_t HeaderRows = 1; // the rows the header spans
    // Fields passed through to the result: all but earlier results of this program.
    std::vector<bool> Kept;

    // True when a loads list joined to the journal has a column of the short-circuit and
    // protection checks.
    bool JoinedFaultColumns = false;

    // True when every field is passed through, so that a record is copied as a whole.
    bool KeepsAll = true;
    // True when the journal's lines feed boards: the network's results are written too.
    bool Network = false;

    bool Has(TColumn Column) const { return At(Column) != Absent; }
    // True when the journal has a column of the short-circuit and protection checks.
    bool HasFaultColumns() const;
    std::size_t At(TColumn Column) const { return Index[static_cast<std::size_t>(Column)]; }
    std::size_t FieldCount() const { return Headers.size(); }
    // The column's header as the journal writes it.
    const std::string& HeaderOf(TColumn Column) const { return Headers[At(Column)]; }
};

// True when the record is a header row: it names the power or the current column.
bool IsHeaderRecord(const TCsvRecord& Record, TEncoding Encoding);

// True when the record has cells that are not blank beyond the header's last column.
bool HasExtraFields(const TCsvRecord& Record, const TJournalLayout& Layout);

// The layout of a header row; throws TLayoutError for a column named twice.
TJournalLayout ReadLayout(const TCsvRecord& Header, TEncoding Encoding);
// The layout of a header of one or more rows: each column matched by its lowest cell, a
// designed cable's column under «проложен» taken for the laid cable's.
TJournalLayout ReadLayout(const THeaderCells& HeaderRows);
