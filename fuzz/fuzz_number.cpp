// The number text of the input fields: any bytes under any of the separators a user's
// settings may give. A parsed number must be finite, a refused text must leave the
// number alone, and a parsed number written with 0..7 digits must read back as itself,
// rounded to those digits, and write again as the same text.
//
// Input: the first byte chooses the separator and the digits, the rest is the text.

#include "EStrConst.h"
#include "NumberText.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace
{

// The two separators of real settings, and one that takes two bytes in UTF-8.
constexpr std::array<std::string_view, 3> Separators = {".", ",", "\u066B"};

[[noreturn]] void Fail(const char* What, std::string_view Text)
{
    std::fprintf(stderr, "%s: \"%.*s\"\n", What, static_cast<int>(Text.size()), Text.data());
    std::abort();
}

bool IsNumberCharacter(char Character)
{
    return (Character >= '0' && Character <= '9') || Character == '-';
}

// Fixed-point text: an optional minus, digits, and the separator before the fraction.
void CheckFixedText(std::string_view Text, std::uint8_t Digits)
{
    const std::string& Separator = DecimalSeparator();
    const std::size_t Point = Text.find(Separator);
    if (Digits == 0
            ? Point != std::string_view::npos
            : Point == std::string_view::npos || Text.size() - Point - Separator.size() != Digits)
    {
        Fail("wrong number of digits", Text);
    }
    for (std::size_t Index = 0; Index < Text.size(); ++Index)
    {
        if (Index == Point)
        {
            Index += Separator.size() - 1;
            continue;
        }
        if (!IsNumberCharacter(Text[Index]) || (Text[Index] == '-' && Index != 0))
        {
            Fail("stray character in a number", Text);
        }
    }
}

void CheckRoundTrip(double Number, std::uint8_t Digits)
{
    const std::string Text = NumberToText(Number, Digits);
    CheckFixedText(Text, Digits);

    double ReadBack = 0.0;
    if (TextToNumber(Text, ReadBack) != 0)
    {
        Fail("own text refused", Text);
    }
    // Rounding to Digits moves the value by at most half a unit of the last digit; the
    // read-back double is the nearest to that text, which costs at most one ulp more.
    const double HalfUnit = 0.5 * std::pow(10.0, -Digits);
    const double Ulp = std::nextafter(std::fabs(Number), INFINITY) - std::fabs(Number);
    if (std::fabs(ReadBack - Number) > HalfUnit * (1 + 1e-9) + Ulp)
    {
        Fail("read-back value too far", Text);
    }
    if (NumberToText(ReadBack, Digits) != Text)
    {
        Fail("text not stable", Text);
    }

    // Fifteen significant digits round the very largest doubles above the largest one,
    // which the parser rightly refuses; every other general text must read back.
    const std::string General = NumberToGeneralText(Number);
    double GeneralBack = 0.0;
    if (TextToNumber(General, GeneralBack) != 0 && std::fabs(Number) < 1.7976931348623e308)
    {
        Fail("general text refused", General);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    if (Size == 0)
    {
        return 0;
    }
    const std::uint8_t Control = Data[0];
    SetDecimalSeparator(Separators[Control % Separators.size()]);
    const auto Digits = static_cast<std::uint8_t>((Control / Separators.size()) % 8);
    const std::string_view Text(reinterpret_cast<const char*>(Data + 1), Size - 1);

    constexpr double Untouched = -12345.678;
    double Number = Untouched;
    const std::uint8_t Error = TextToNumber(Text, Number);
    if (Error != 0)
    {
        if (Error != KVEConvert)
        {
            Fail("unexpected error code", Text);
        }
        if (Number != Untouched)
        {
            Fail("refused text changed the number", Text);
        }
        return 0;
    }
    if (!std::isfinite(Number))
    {
        Fail("parsed number is not finite", Text);
    }
    CheckRoundTrip(Number, Digits);
    return 0;
}
