#pragma once

// The program's message loop: the dialog manager handles Tab, the arrow keys in
// groups, Enter and Escape for the window.

#include <windows.h>

#include <functional>

// KeyHook sees each key press (WM_KEYDOWN) and typed character (WM_CHAR, WM_SYSCHAR)
// first and returns true when it has handled it.
// Returns the exit code that PostQuitMessage gave.
int RunMessageLoop(HWND Window, const std::function<bool(const MSG&)>& KeyHook = {});
