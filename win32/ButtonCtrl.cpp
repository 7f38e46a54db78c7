#include "ButtonCtrl.h"

void TButtonCtrl::Create(HWND Parent, int Id, std::wstring_view Caption)
{
    CreateControl(L"BUTTON", WS_TABSTOP | WS_GROUP | BS_PUSHBUTTON | BS_NOTIFY, Parent, Id,
                  Caption);
}

void TButtonCtrl::OnCommand(WORD Code)
{
    if (Code == BN_CLICKED && OnClicked)
        OnClicked();
    else if (Code == BN_SETFOCUS && OnFocus)
        OnFocus();
}
