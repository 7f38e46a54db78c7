#pragma once

// The position of an up-down spinner bound to an edit: the number typed into the edit,
// clamped to the range; a text that is not a whole number made of digits leaves the
// position as it was.

#include "FormLayout.h"

#include <string>
#include <string_view>

class TSpinner
{
public:
    explicit TSpinner(TSpinnerRange Range);

    int Position() const { return FPosition; }
    // Reads the edit's text; returns the position that follows.
    int Follow(std::string_view EditText);
    // Sets the position, clamped; returns the text the edit is to show.
    std::string MoveTo(int Position);

private:
    int FMin;
    int FMax;
    int FPosition;
};
