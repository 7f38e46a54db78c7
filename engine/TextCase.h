#pragma once

// The window's comparisons of names, letter case ignored without the C library's locale
// and exact otherwise: the window finds a brand only as the catalogue spells it, and an
// accelerator letter only as its caption has it. The journal's looser matching of what
// spreadsheet users type is SameSpreadsheetText (TextFold.h).

#include <string>
#include <string_view>

// A typed brand against a catalogue brand, a typed letter against an accelerator: equal
// when the texts agree after folding the capitals of the Latin alphabet and of the
// Cyrillic alphabet (А-Я, Ё and the other letters of Windows-1251: Ђ-Џ, Ґ) to small
// letters. Everything else, invalid UTF-8 included, must agree byte for byte.
bool SameTextIgnoringCase(std::string_view Left, std::string_view Right);

// The units that SameTextIgnoringCase compares: two texts are equal by it exactly when
// these are equal, so a text can be looked up by its letters in a hash table.
std::u32string CaseFoldedText(std::string_view Text);

// A catalogue material against the program's standard material names: equal when the
// texts agree after folding the 26 Latin capitals only.
bool SameMaterialName(std::string_view Left, std::string_view Right);
