#pragma once

// An up-down spinner bound to an edit. It never writes into the edit itself: each step
// (its arrows, or Up and Down in the edit) is handed to OnStep, and the program writes
// the edit.

#include "Wnd.h"

class TUpDownCtrl final : public TWnd
{
public:
    struct TCreateArgs : TControlArgs
    {
        HWND Buddy = nullptr;
        int Min = 0;
        int Max = 100;
        int Position = 0;
    };

    std::function<void(int Delta)> OnStep;

    void Create(const TCreateArgs& Args);
    void SetPosition(int Position);
    LRESULT OnNotify(const NMHDR& Header) override;
};
