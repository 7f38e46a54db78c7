#pragma once

// Where each control of the journal window goes: the layout table's grid of three columns
// laid over the client area. The middle column and the list's row take what the window
// gains; the buttons of the last row stand at the right, each as wide as its caption.

#include "Dpi.h"
#include "JournalWindowLayout.h"

#include <windows.h>

#include <array>

struct TJournalGridSizes
{
    SIZE Client{};
    TDpi Dpi;
    int FirstColumnWidth = 0;  // the widest caption of the first column, in pixels
    int ButtonColumnWidth = 0; // the widest button of the last column
    // Each button of the bottom row, by its place in the layout table (0 where none).
    std::array<int, JournalControlCount> ButtonWidths{};
};

RECT JournalCellBounds(const TJournalControlInfo& Info, const TJournalGridSizes& Sizes);

// The smallest client area in which every control keeps its room, at 96 DPI.
inline constexpr int JournalMinimumWidth = 560;
inline constexpr int JournalMinimumHeight = 360;
