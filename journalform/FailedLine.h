#pragma once

// A line of the journal that failed its check, kept for the window's list and for the
// details it shows of one line.

#include "JournalLine.h"

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using TNamedTexts = std::vector<std::pair<std::string, std::string>>;

// Ends each cell of TFailedLine::Cells; a spreadsheet's cell never holds it.
inline constexpr char CellEnd = '\x1f';

struct TFailedLine
{
    std::size_t Row = 0; // as the spreadsheet numbers it
    std::string Position;
    std::string Consumer;
    std::string Message; // without the row, which the list shows in a column of its own
    // The journal's header texts, shared by its lines, and the line's cells under them,
    // trimmed, each ended by CellEnd: one string a line, as a long journal may fail often.
    std::shared_ptr<const std::vector<std::string>> Headers;
    std::string Cells;
    // What the line came to, for its results' texts when they are asked for.
    TLineResult Result;
    char DecimalMark = ',';
    bool FaultColumns = false; // the journal has the short-circuit and protection columns
};
