#pragma once

// A status bar with one text and no size grip.

#include "Wnd.h"

struct TStatusBarCtrl final : TWnd
{
    void Create(HWND Parent, int Id);
    void SetText(std::string_view Text) override;
};
