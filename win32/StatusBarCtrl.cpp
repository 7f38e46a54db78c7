#include "StatusBarCtrl.h"

#include "WinText.h"

#include <commctrl.h>

void TStatusBarCtrl::Create(const TCreateArgs& Args)
{
    // Placed by the layout like every other control, not by the status bar itself.
    CreateControl(Args, STATUSCLASSNAMEW, CCS_NOPARENTALIGN | CCS_NORESIZE);
    int Right = -1;
    SendMessageW(Hwnd, SB_SETPARTS, 1, reinterpret_cast<LPARAM>(&Right));
}

void TStatusBarCtrl::SetText(std::string_view Text)
{
    SendMessageW(Hwnd, SB_SETTEXTW, 0, reinterpret_cast<LPARAM>(Wide(Text).c_str()));
}
