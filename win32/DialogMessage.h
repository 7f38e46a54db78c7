#pragma once

// One message of the program's loop: the key hook sees a key press and a typed character
// first (F1, Alt with a letter), then the dialog manager (Tab, the arrow keys in groups,
// Enter and Escape), and what neither takes goes to its window.

#include <windows.h>

#include <functional>

using TKeyHook = std::function<bool(const MSG&)>;

void HandleMessage(HWND Window, MSG& Message, const TKeyHook& KeyHook);
