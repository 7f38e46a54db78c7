#include "UpDownCtrl.h"

#include <commctrl.h>

void TUpDownCtrl::Create(HWND Parent, int Id, HWND Buddy, int Min, int Max, int Position)
{
    CreateControl(UPDOWN_CLASSW, UDS_ARROWKEYS | UDS_NOTHOUSANDS, Parent, Id);
    // The control makes itself as wide as a scroll bar at 96 dots per inch when it is
    // created: give it the width it was created with, which grows with the DPI.
    const RECT& At = InitialBounds;
    SetWindowPos(Hwnd, nullptr, At.left, At.top, At.right - At.left, At.bottom - At.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    SendMessageW(Hwnd, UDM_SETBUDDY, reinterpret_cast<WPARAM>(Buddy), 0);
    SendMessageW(Hwnd, UDM_SETRANGE32, static_cast<WPARAM>(Min), Max);
    SetPosition(Position);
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
