#pragma once

// Alt with a key in the journal window, decided once for every front end: the control
// whose caption marks one of the key's letters (the letter typed, then the key's letters
// in the Russian and the English layout, as the calculator takes them), so that
// Alt+С and Alt+C on the same key save the result whichever layout is active. Letter
// case is ignored. A button is pressed; a label's letter gives the focus to the control
// after it in the layout table. A disabled target takes nothing.

#include "JournalControl.h"
#include "KeyboardLayouts.h"

#include <functional>
#include <optional>

struct TJournalAccelerator
{
    TJournalControl Target;
    bool Press = false; // a button: pressed; otherwise it only gets the focus

    bool operator==(const TJournalAccelerator&) const = default;
};

using TJournalEnabledQuery = std::function<bool(TJournalControl)>;

std::optional<TJournalAccelerator> JournalAcceleratorOfKey(const TAcceleratorKey& Key,
                                                           const TJournalEnabledQuery& Enabled);
