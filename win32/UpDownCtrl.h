#pragma once

// An up-down spinner bound to an edit. It never writes into the edit itself: each step
// (its arrows, or Up and Down in the edit) is handed to OnStep, and the program writes
// the edit.

#include "Wnd.h"

struct TUpDownCtrl final : TWnd
{
    std::function<void(int Delta)> OnStep;

    void Create(HWND Parent, int Id, HWND Buddy, int Min, int Max, int Position);
    void SetPosition(int Position);
    LRESULT OnNotify(const NMHDR& Header) override;
};
