#pragma once

// Russian words of a printed text given their places to break, as soft hyphens (U+00AD):
// a browser shows a hyphen only where it breaks the line there. Browsers hyphenate
// Russian by themselves only with dictionaries that a print from the command line does
// not have; without these marks a narrow column breaks a word anywhere and without a
// hyphen. The rules are the school's: every part keeps a vowel and two letters, й, ь and
// ъ stay with the letter before them, a single consonant between vowels goes to the next
// line, a group of consonants is split after its first one («топ-ли-во», «мас-ло»).
// Abbreviations in capitals («ГРЩ», «КНРЭ») and short words are left whole.

#include <string>
#include <string_view>

// Text (UTF-8) with soft hyphens between the syllables of its Cyrillic words.
std::string WithSoftHyphens(std::string_view Text);
