#pragma once

// Letter-case-insensitive comparison of UTF-8 texts without the C library's locale.

#include <string_view>

// Equal when the texts agree after folding the capitals of the Latin alphabet and of
// the Cyrillic alphabet (А-Я, Ё and the other letters of Windows-1251: Ђ-Џ, Ґ) to
// small letters. Everything else, invalid UTF-8 included, must agree byte for byte.
bool SameTextIgnoringCase(std::string_view Left, std::string_view Right);

// Equal when the texts agree after folding the 26 Latin capitals only.
bool SameTextIgnoringLatinCase(std::string_view Left, std::string_view Right);
