#pragma once

// The tooltips of a window: one tool per control window, its text changeable.

#include <windows.h>

#include <string_view>

struct TTooltipCtrl final
{
    HWND Hwnd = nullptr;

    void Create(HWND Owner);
    void SetFont(HFONT Font);
    // Adds the tool for Control, or changes its text.
    void SetTip(HWND Control, std::string_view Text);

private:
    HWND Owner = nullptr;
};
