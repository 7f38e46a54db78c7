/*
 * Drives a progress bar by messages: Create makes the window and sets the range, while the
 * position is kept by the control itself.
 */
#include "ProgressBarCtrl.h"

#include <commctrl.h>

void TProgressBarCtrl::Create(const TCreateArgs& Args)
{
    CreateControl(Args, PROGRESS_CLASSW, PBS_SMOOTH);
    SetMax(Args.Max);
}

void TProgressBarCtrl::SetMax(int Max)
{
    SendMessageW(Hwnd, PBM_SETRANGE32, 0, Max);
}

int TProgressBarCtrl::Position() const
{
    return static_cast<int>(SendMessageW(Hwnd, PBM_GETPOS, 0, 0));
}

void TProgressBarCtrl::SetPosition(int Position)
{
    SendMessageW(Hwnd, PBM_SETPOS, static_cast<WPARAM>(Position), 0);
}
