/*
 * Turns the edit's text into a position and a position into text; whatever is stored is clamped
 * first.
 */
#include "Spinner.h"

#include <algorithm>
#include <optional>

namespace
{
// Saturated well above any spinner's range, so that a long run of digits cannot overflow.
std::optional<long long> ParseDigits(std::string_view Text)
{
    constexpr long long Saturation = 1'000'000'000;
    if (Text.empty())
        return std::nullopt;
    long long Number = 0;
    for (const char Char : Text)
    {
        if (Char < '0' || Char > '9')
            return std::nullopt;
        // The loop goes on after saturation, so a stray character further on still refuses the
        // text.
        Number = std::min(Saturation, Number * 10 + (Char - '0'));
    }
    return Number;
}
} // namespace

// Range.Min must not exceed Range.Max, or std::clamp is undefined.
TSpinner::TSpinner(TSpinnerRange Range)
    : FMin(Range.Min), FMax(Range.Max), FPosition(std::clamp(Range.Position, Range.Min, Range.Max))
{
}

int TSpinner::Follow(std::string_view EditText)
{
    // In a range of 1 to 10, "25" gives 10, while "" and "-5" change nothing.
    if (const auto Number = ParseDigits(EditText))
        FPosition = static_cast<int>(std::clamp<long long>(*Number, FMin, FMax));
    return FPosition;
}

std::string TSpinner::MoveTo(int Position)
{
    FPosition = std::clamp(Position, FMin, FMax);
    return std::to_string(FPosition);
}
