#pragma once

// What a key message tells the accelerators, the same in both windows.

#include <windows.h>

// The scan code of a key message (bits 16 to 23 of its lParam).
inline unsigned ScanCodeOf(const MSG& Message)
{
    return static_cast<unsigned>((static_cast<DWORD_PTR>(Message.lParam) >> 16) & 0xFF);
}
