#pragma once

// The name a screen reader gives a control, where its own text is not that name: a
// label that shows a file's name, a progress bar, a list.

#include <windows.h>

#include <string_view>

// Through the accessibility annotation service (oleacc), on a thread where COM is set
// up; a system without the service keeps the control's default name.
void SetAccessibleName(HWND Control, std::string_view Name);
