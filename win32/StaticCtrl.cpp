#include "StaticCtrl.h"

void TStaticCtrl::Create(HWND Parent, int Id, std::wstring_view Caption)
{
    // A caption too long for its label is cut, never wrapped onto a hidden second line.
    DWORD Style = Align == TStaticAlign::Right ? SS_RIGHT : SS_LEFTNOWORDWRAP;
    if (IsLink)
        Style |= SS_NOTIFY;
    CreateControl(L"STATIC", Style, Parent, Id, Caption);
    if (!IsLink)
        return;
    Subclass(Hwnd,
             [this](UINT Message, WPARAM, LPARAM) -> std::optional<LRESULT>
             {
                 switch (Message)
                 {
                 case WM_SETCURSOR:
                     SetCursor(LoadCursorW(nullptr, IDC_HAND));
                     return TRUE;
                 case WM_LBUTTONDOWN:
                 case WM_RBUTTONDOWN:
                 case WM_MBUTTONDOWN:
                     if (OnMouseDown)
                         OnMouseDown(Message == WM_LBUTTONDOWN   ? VK_LBUTTON
                                     : Message == WM_RBUTTONDOWN ? VK_RBUTTON
                                                                 : VK_MBUTTON);
                     return std::nullopt;
                 default:
                     return std::nullopt;
                 }
             });
}

void TStaticCtrl::OnCommand(WORD Code)
{
    if (Code == STN_CLICKED && OnClicked)
        OnClicked();
}
