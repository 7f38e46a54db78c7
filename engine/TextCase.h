#pragma once

// The window's comparisons of catalogue names, letter case ignored without the C
// library's locale. Exact otherwise: the window finds a brand only as the catalogue
// spells it. The journal's looser matching of what spreadsheet users type is
// SameSpreadsheetText (TextFold.h).

#include <string_view>

// A typed brand against a catalogue brand: equal when the texts agree after folding the capitals of
// the Latin alphabet and of the Cyrillic alphabet (А-Я, Ё and the other letters of Windows-1251:
// Ђ-Џ, Ґ) to small letters. Everything else, invalid UTF-8 included, must agree byte for byte.
bool SameCableBrand(std::string_view Left, std::string_view Right);

// A pressed letter against a caption's accelerator letter: case ignored in both alphabets, as
// for brands, so that Alt+т finds «&Ток» whatever the Shift key.
bool SameAcceleratorLetter(std::string_view Left, std::string_view Right);

// A typed brand against a catalogue brand: equal when the texts agree after folding the 26 Latin
// capitals only.
bool SameMaterialName(std::string_view Left, std::string_view Right);
