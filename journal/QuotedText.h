#pragma once

// Texts quoted in the journal's messages, in the Russian quotation marks the whole program
// uses.

#include <string>
#include <string_view>

// How many characters of a value a message quotes: a cell may hold 32,767 of them, and a
// message that echoes them all can be neither read nor put into a cell of its own.
inline constexpr std::size_t QuotedValueLength = 60;

// Text as it is, in «».
std::string Quoted(std::string_view Text);

// A value read from a file (UTF-8), in «»; beyond QuotedValueLength characters it is cut
// and ends in "…".
std::string QuotedValue(std::string_view Utf8);

// The same value cut the same way, without the quotation marks.
std::string ClippedValue(std::string_view Utf8);
