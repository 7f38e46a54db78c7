#pragma once

// Conversion between the text of an input field and a number, independent of
// the C library's locale (a GUI toolkit switches that to the user's at start-up).

#include <cstdint>
#include <string>
#include <string_view>

// The regional decimal separator (one character, UTF-8), taken once at start-up by
// the program; "." until then.
void SetDecimalSeparator(std::string_view Separator);
const std::string& DecimalSeparator();

// Parses the text of an input field. Returns 0 and writes Number on success;
// returns KVEConvert and leaves Number unchanged otherwise.
std::uint8_t TextToNumber(std::string_view Text, double& Number);

// Fixed-point text with exactly Digits fractional digits and the regional separator.
std::string NumberToText(double Number, std::uint8_t Digits);

// The shortest text of at most 15 significant digits (used for cross-sections).
std::string NumberToGeneralText(double Number);
