#pragma once

// The tooltips of a window: one tool per control window, its text changeable.

#include "Wnd.h"

#include <windows.h>

#include <string_view>

class TTooltipCtrl final
{
public:
    HWND Hwnd = nullptr;

    void Create(HWND Owner);
    void SetFont(HFONT Font);
    // Adds the tool for each of a control's windows, or changes its text.
    void SetTip(const TWnd& Control, std::string_view Text);

private:
    void SetTip(HWND Tool, const std::wstring& Text);

    HWND FOwner = nullptr;
};
