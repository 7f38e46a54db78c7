#pragma once

// Conversion between the text of an input field and a number, independent of
// the C library's locale (a GUI toolkit switches that to the user's at start-up).

#include <cstdint>
#include <string>
#include <string_view>

// A decimal separator: the first character (UTF-8) of the text it is made from, a point
// when that is empty.
class TDecimalSeparator
{
public:
    explicit TDecimalSeparator(std::string_view Separator);
    const std::string& Text() const { return FText; }
    // The separator when numbers can be read in place with it: one visible character
    // that is neither a digit nor a sign; 0 otherwise.
    char InPlace() const { return FInPlace; }

private:
    std::string FText;
    char FInPlace = '.';
};

// The regional decimal separator, taken once at start-up by the calculator window; "."
// until then. Code that runs beside a window on another thread (the journal) passes a
// separator of its own to the functions below instead.
void SetDecimalSeparator(std::string_view Separator);
const std::string& DecimalSeparator();
const TDecimalSeparator& RegionalDecimalSeparator();

// Parses the text of an input field. Returns 0 and writes Number on success;
// returns KVEConvert and leaves Number unchanged otherwise.
std::uint8_t TextToNumber(std::string_view Text, double& Number);
std::uint8_t TextToNumber(std::string_view Text, double& Number,
                          const TDecimalSeparator& Separator);

// Fixed-point text with exactly Digits fractional digits and the regional separator.
std::string NumberToText(double Number, std::uint8_t Digits);
std::string NumberToText(double Number, std::uint8_t Digits, const TDecimalSeparator& Separator);
// The same text appended to Text: a message of several figures is made in one string.
void AppendNumberText(std::string& Text, double Number, std::uint8_t Digits,
                      const TDecimalSeparator& Separator);

// The shortest text of at most 15 significant digits (used for cross-sections).
std::string NumberToGeneralText(double Number);
std::string NumberToGeneralText(double Number, const TDecimalSeparator& Separator);
void AppendGeneralText(std::string& Text, double Number, const TDecimalSeparator& Separator);
