#pragma once

// The program's message loop: the dialog manager handles Tab, the arrow keys in
// groups, Alt with an accelerator letter, Enter and Escape for the window.

#include <windows.h>

#include <functional>

// KeyHook sees each key press first and returns true when it has handled it (F1).
// Returns the exit code that PostQuitMessage gave.
int RunMessageLoop(HWND Window, const std::function<bool(const MSG&)>& KeyHook = {});
