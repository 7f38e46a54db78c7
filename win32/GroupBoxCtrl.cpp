#include "GroupBoxCtrl.h"

void TGroupBoxCtrl::Create(HWND Parent, int Id, std::wstring_view Caption)
{
    CreateControl(L"BUTTON", WS_GROUP | BS_GROUPBOX, Parent, Id, Caption);
}
