#pragma once

// Alt with a letter, decided once for every front end from the layout table. Every "&"
// of a caption counts, letter case is ignored in every alphabet, and where captions
// share a letter the first control created wins: Alt+щ goes to "Мо&щность", not to
// "Помо&щь". Pressed again while that control has the focus, the same letter moves on
// to the next control that shares it, so that none is out of reach. A control that is
// the only one with its letter is also pressed (a button clicked, a radio item or the
// check box clicked); one that shares its letter only gets the focus, even while the
// others are disabled.
//
// A key counts with its letters in both the Russian and the English layout, after the
// letter typed: the Cyrillic accelerators work with the English layout active, and the
// key of "с" reaches "&cos" too, after "&Сечение" and "Темп. &среды".

#include "FormControl.h"
#include "KeyboardLayouts.h"

#include <functional>
#include <optional>
#include <string_view>

// A control, or one item of a radio group (Item -1: the control, or for a radio group
// its checked item).
struct TFocusTarget
{
    TControl Control = TControl::None;
    int Item = -1;

    bool operator==(const TFocusTarget&) const = default;
};

struct TAccelerator
{
    TFocusTarget Target; // gets the focus
    bool Press = false;  // and is pressed

    bool operator==(const TAccelerator&) const = default;
};

// Whether a control can take the focus now; a disabled control's accelerator does
// nothing.
using TEnabledQuery = std::function<bool(TControl)>;

std::optional<TAccelerator> AcceleratorOfLetter(std::string_view Letter, TFocusTarget Focus,
                                                const TEnabledQuery& Enabled);
std::optional<TAccelerator> AcceleratorOfKey(const TAcceleratorKey& Key, TFocusTarget Focus,
                                             const TEnabledQuery& Enabled);

// A letter typed without Alt is an accelerator too while the focus is on a control that
// takes no text (a push button, the check box, a radio item), as in a Windows dialog.
bool LetterWithoutAltIsAccelerator(TControl Focused);
