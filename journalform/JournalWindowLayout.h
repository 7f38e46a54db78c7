#pragma once

// The journal window as a table: each control's kind, caption (with «&» before its
// accelerator; the form's CaptionText and Accelerators read it), accessible name and place in a
// grid of three columns. The last row holds the buttons that act on the whole window, set right as
// dialog buttons are.

#include "JournalControl.h"

#include <array>
#include <cstddef>
#include <string_view>

enum class TJournalControlKind
{
    Label, // a text; with an accelerator, it gives the focus to the control after it
    Button,
    Progress, // a progress bar
    List,     // a list of rows in columns, one chosen at a time
    Edit,     // a line of text the user types
};

struct TJournalControlInfo
{
    TJournalControl Control;
    TJournalControlKind Kind;
    std::string_view Caption;
    std::string_view AccessibleName;
    int Row = 0;
    int Column = 0;
    int ColumnSpan = 1;
};

inline constexpr int JournalGridColumns = 3;
inline constexpr int JournalButtonRow = 9;
// The row that takes the height the window gains.
inline constexpr int JournalStretchRow = 7;

// The window's first size, in pixels at 100 %.
inline constexpr int JournalWindowWidth = 780;
inline constexpr int JournalWindowHeight = 550;

inline constexpr std::size_t JournalControlCount = 19;

const std::array<TJournalControlInfo, JournalControlCount>& JournalWindowLayout();
const TJournalControlInfo& JournalControlInfo(TJournalControl Control);

// The columns of the list of failed lines.
inline constexpr std::array<std::string_view, 4> FailureColumns = {"Строка", "Позиция",
                                                                   "Потребитель", "Сообщение"};
