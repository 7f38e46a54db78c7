#pragma once

// The Win32 ids of the window's controls, shared with the test driver that reads them.
// The cancel button has IDCANCEL, so that Escape presses it through the dialog manager; the items
// of a radio group follow their group's id.

#include "FormLayout.h"

#include <windows.h>

#include <optional>

inline constexpr int ControlId(TControl Control)
{
    return Control == CancelButton() ? IDCANCEL : 0x100 + 0x10 * static_cast<int>(Control);
}

inline constexpr int RadioItemId(TControl Group, int Item)
{
    return ControlId(Group) + 1 + Item;
}

struct TControlItem
{
    TControl Control = TControl::None;
    int Item = -1; // a radio group's item; -1 for the control itself
};

inline std::optional<TControlItem> ControlOfId(int Id)
{
    if (Id == IDCANCEL)
        return TControlItem{CancelButton(), -1};
    if (Id < 0x100)
        return std::nullopt;
    const auto Control = static_cast<TControl>((Id - 0x100) / 0x10);
    const int Offset = (Id - 0x100) % 0x10;
    return TControlItem{Control, Offset - 1};
}
