#pragma once

// The letters of a physical key in the Russian typewriter layout (ЙЦУКЕН) and in the
// English one. Russian designers switch between the two all day; an Alt accelerator
// answers its key whichever of them is active, as office programs do.
//
// Keys are told by their PC keyboard scan code (set 1): the code Windows reports and,
// plus 8, the X server's key code.

#include <string_view>

// The small letter on the key; empty for a key without one.
std::string_view RussianLetterOfKey(unsigned ScanCode);
std::string_view EnglishLetterOfKey(unsigned ScanCode);
