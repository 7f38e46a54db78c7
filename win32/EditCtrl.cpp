/*
 * Wraps an edit whose typed characters pass through a filter and whose notifications become
 * callbacks.
 */
#include "EditCtrl.h"

void TEditCtrl::Create(const TCreateArgs& Args)
{
    CreateControl(Args, L"EDIT", WS_TABSTOP | WS_GROUP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE);
    FilterTypedCharacters(Hwnd, &OnCharTyped);
}

void TEditCtrl::SelectAll()
{
    // The range from 0 to -1 covers the whole text.
    SendMessageW(Hwnd, EM_SETSEL, 0, -1);
}

void TEditCtrl::OnCommand(WORD Code)
{
    if (Code == EN_CHANGE && OnTextChanged)
        OnTextChanged();
    else if (Code == EN_SETFOCUS && OnFocus)
        OnFocus();
}
