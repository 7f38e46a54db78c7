#include "UpDownCtrl.h"

#include <commctrl.h>

void TUpDownCtrl::Create(const TCreateArgs& Args)
{
    CreateControl(Args, UPDOWN_CLASSW, UDS_ARROWKEYS | UDS_NOTHOUSANDS);
    // The control makes itself as wide as a scroll bar at 96 dots per inch when it is
    // created: give it the width it was created with, which grows with the DPI.
    const RECT& At = Args.Bounds;
    SetWindowPos(Hwnd, nullptr, At.left, At.top, At.right - At.left, At.bottom - At.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    SendMessageW(Hwnd, UDM_SETBUDDY, reinterpret_cast<WPARAM>(Args.Buddy), 0);
    SendMessageW(Hwnd, UDM_SETRANGE32, static_cast<WPARAM>(Args.Min), Args.Max);
    SetPosition(Args.Position);
}

void TUpDownCtrl::SetPosition(int Position)
{
    SendMessageW(Hwnd, UDM_SETPOS32, 0, Position);
}

LRESULT TUpDownCtrl::OnNotify(const NMHDR& Header)
{
    if (Header.code != UDN_DELTAPOS)
        return 0;
    const auto& Change = reinterpret_cast<const NMUPDOWN&>(Header);
    if (OnStep)
        OnStep(Change.iDelta);
    // The step is the program's to carry out.
    return TRUE;
}
