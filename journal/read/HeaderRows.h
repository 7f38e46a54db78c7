#pragma once

// A header of up to three rows with merged cells, the usual form of a designer's journal:
// «Трасса» over «Начало» and «Конец», «Кабель, провод» over «по проекту» and «проложен»
// over «Марка», «Кол., число и сечение жил», «Длина, м», «Примечание» merged over all the
// rows. A merged cell is a value in its first column (and row) with empty cells after it,
// in a workbook and in the CSV a spreadsheet saves of it alike.

#include "CsvRecord.h"
#include "TextEncoding.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// Rows of cell texts, UTF-8, blanks trimmed.
using THeaderCells = std::vector<std::vector<std::string>>;

inline constexpr std::size_t MaxHeaderRows = 3;

// The record's cells as header texts.
std::vector<std::string> HeaderTexts(const TCsvRecord& Record, TEncoding Encoding);

// The rows of the header among Rows: from the first row that names the power or the
// current column, or two columns of the journal, up and down through the rows that stand
// over or under it as a header's rows do. Indexes into Rows; nullopt when there is none.
struct THeaderSpan
{
    std::size_t Top = 0;
    std::size_t Lowest = 0;
};
std::optional<THeaderSpan> FindHeaderRows(const THeaderCells& Rows);

// Each column's path through the header rows, top to bottom: its own cells and the merged
// group cells over it. Empty for a column with no header cell.
THeaderCells ColumnPaths(const THeaderCells& HeaderRows);

// True for the row of column numbers («1», «2», «3», …) that a form prints under its header.
bool IsColumnNumbering(const TCsvRecord& Record);
