/*
 * Turns a control into its window id by adding its enumerator value to a base, and back by
 * subtracting; the same value indexes the name table.
 */
#pragma once

// The journal window's controls as Windows knows them (their dialog control ids) and as
// the test driver names them.

#include "JournalControl.h"

#include <optional>
#include <string_view>

inline constexpr int FirstJournalControlId = 200;

constexpr int JournalControlId(TJournalControl Control)
{
    return FirstJournalControlId + static_cast<int>(Control);
}

// Entries must follow the order of TJournalControl's values, because the value is the index.
inline constexpr std::string_view JournalControlNames[] = {
    "JournalCaption", "JournalName",   "OpenButton", "CatalogueName",   "CatalogueButton",
    "Progress",       "CancelButton",  "Summary",    "FailuresCaption", "Failures",
    "Status",         "ReportButton",  "SaveButton", "CloseButton",     "AllowanceCaption",
    "Allowance",      "DiagramButton", "LoadsName",  "LoadsButton",
};

constexpr std::string_view JournalControlName(TJournalControl Control)
{
    return JournalControlNames[static_cast<int>(Control)];
}

constexpr std::optional<TJournalControl> JournalControlOfId(int Id)
{
    const int Index = Id - FirstJournalControlId;
    // The name table's length sets the limit: with 19 names, ids 200 to 218 pass, while 199 (index
    // -1) and 219 (index 19) give nothing.
    if (Index < 0 || Index >= static_cast<int>(std::size(JournalControlNames)))
        return std::nullopt;
    return static_cast<TJournalControl>(Index);
}
