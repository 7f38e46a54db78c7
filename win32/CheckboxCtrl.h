#pragma once

// A check box.

#include "Wnd.h"

struct TCheckboxCtrl final : TWnd
{
    std::function<void()> OnClicked; // the user changed the check
    std::function<void()> OnFocus;

    void Create(HWND Parent, int Id, std::wstring_view Caption);
    bool Checked() const;
    void SetChecked(bool Checked);
    void OnCommand(WORD Code) override;
};
