#pragma once

// One message of the program's loop: the key hook sees a key press first (F1), then the
// dialog manager (Tab, the arrow keys in groups, Alt with an accelerator letter, Enter
// and Escape), and what neither takes goes to its window.

#include <windows.h>

#include <functional>

using TKeyHook = std::function<bool(const MSG&)>;

void HandleMessage(HWND Window, MSG& Message, const TKeyHook& KeyHook);
