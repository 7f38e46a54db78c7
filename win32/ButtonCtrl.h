#pragma once

// A push button.

#include "Wnd.h"

struct TButtonCtrl final : TWnd
{
    std::function<void()> OnClicked;
    std::function<void()> OnFocus;

    void Create(HWND Parent, int Id, std::wstring_view Caption);
    void OnCommand(WORD Code) override;
};
