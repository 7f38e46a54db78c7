/*
 * Wraps a check box whose state stays in the control and is asked for by message.
 */
#include "CheckboxCtrl.h"

void TCheckboxCtrl::Create(const TCreateArgs& Args)
{
    // BS_AUTOCHECKBOX flips the check before BN_CLICKED arrives, so OnClicked already reads the
    // new state.
    CreateControl(Args, L"BUTTON", WS_TABSTOP | WS_GROUP | BS_AUTOCHECKBOX | BS_NOTIFY);
}

bool TCheckboxCtrl::Checked() const
{
    return SendMessageW(Hwnd, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void TCheckboxCtrl::SetChecked(bool Checked)
{
    SendMessageW(Hwnd, BM_SETCHECK, Checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

void TCheckboxCtrl::OnCommand(WORD Code)
{
    if (Code == BN_CLICKED && OnClicked)
        OnClicked();
    else if (Code == BN_SETFOCUS && OnFocus)
        OnFocus();
}
