#pragma once

// A line of the journal that failed its check, kept for the window's list and for the
// details it shows of one line.

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

using TNamedTexts = std::vector<std::pair<std::string, std::string>>;

struct TFailedLine
{
    std::size_t Row = 0; // as the spreadsheet numbers it
    std::string Position;
    std::string Consumer;
    std::string Message; // without the row, which the list shows in a column of its own
    TNamedTexts Inputs;  // the journal's header and the line's cell, for the cells not blank
    TNamedTexts Results; // the result columns' names and texts, as the result file has them
};
