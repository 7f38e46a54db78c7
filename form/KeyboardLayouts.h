#pragma once

// The letters of a physical key in the Russian typewriter layout (ЙЦУКЕН) and in the
// English one. Russian designers switch between the two all day; an Alt accelerator
// answers its key whichever of them is active, as office programs do.
//
// Keys are told by their PC keyboard scan code (set 1): the code Windows reports and,
// plus 8, the X server's key code.

#include <string_view>
#include <vector>

// The small letter on the key; empty for a key without one.
std::string_view RussianLetterOfKey(unsigned ScanCode);
std::string_view EnglishLetterOfKey(unsigned ScanCode);

// A key pressed with Alt.
struct TAcceleratorKey
{
    std::string_view Typed; // what the active layout makes of it, UTF-8
    unsigned ScanCode = 0;  // the key's PC scan code; 0 when not known
};

// The letters an accelerator key stands for, in the order they count: the one typed,
// then the key's letters in the Russian and in the English layout. Each comes once,
// whatever its case; none is empty.
std::vector<std::string_view> LettersOfKey(const TAcceleratorKey& Key);
