#pragma once

// The Russian typewriter layout (ЙЦУКЕН) by physical key. Russian designers switch
// between it and the English layout all day; an Alt accelerator written in Cyrillic
// answers its key whichever of the two is active, as office programs do.

#include <string_view>

// The small Cyrillic letter on the key with this PC keyboard scan code (set 1, the code
// Windows reports and, plus 8, the X server's key code); empty for a key without one.
std::string_view RussianLetterOfKey(unsigned ScanCode);
