/*
 * Wraps the system push button; BS_NOTIFY is what makes it report focus, which OnFocus needs.
 */
#include "ButtonCtrl.h"

void TButtonCtrl::Create(const TCreateArgs& Args)
{
    CreateControl(Args, L"BUTTON", WS_TABSTOP | WS_GROUP | BS_PUSHBUTTON | BS_NOTIFY);
}

void TButtonCtrl::OnCommand(WORD Code)
{
    if (Code == BN_CLICKED && OnClicked)
        OnClicked();
    else if (Code == BN_SETFOCUS && OnFocus)
        OnFocus();
}
