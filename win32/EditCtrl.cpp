#include "EditCtrl.h"

#include <commctrl.h>

#include <utility>

void FilterTypedCharacters(HWND Edit, TCharFilter Filter)
{
    Subclass(Edit,
             [Edit, Filter = std::move(Filter)](UINT Message, WPARAM WParam,
                                                LPARAM LParam) -> std::optional<LRESULT>
             {
                 if (Message != WM_CHAR)
                     return std::nullopt;
                 const std::optional<std::wstring> Replacement =
                     Filter(static_cast<wchar_t>(WParam));
                 if (!Replacement)
                     return std::nullopt;
                 for (const wchar_t Character : *Replacement)
                     DefSubclassProc(Edit, WM_CHAR, Character, LParam);
                 return 0;
             });
}

void TEditCtrl::Create(HWND Parent, int Id, std::wstring_view Text)
{
    CreateControl(L"EDIT", WS_TABSTOP | WS_GROUP | ES_AUTOHSCROLL, Parent, Id, Text,
                  WS_EX_CLIENTEDGE);
}

void TEditCtrl::OnCommand(WORD Code)
{
    if (Code == EN_CHANGE && OnTextChanged)
        OnTextChanged();
    else if (Code == EN_SETFOCUS && OnFocus)
        OnFocus();
}
