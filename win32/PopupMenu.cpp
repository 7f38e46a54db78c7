/*
 * Owns a Win32 popup menu handle and destroys it with the object. Create comes before AddItem and
 * ShowAtCursor, which both need the handle.
 */
#include "PopupMenu.h"

#include "WinText.h"

#include <string>

TPopupMenu::~TPopupMenu()
{
    if (FMenu)
        DestroyMenu(FMenu);
}

void TPopupMenu::Create()
{
    FMenu = CreatePopupMenu();
}

void TPopupMenu::AddItem(int Id, std::string_view Caption, std::string_view Shortcut)
{
    std::wstring Text = Wide(Caption);
    // The tab moves the shortcut into the menu's right-hand column, as in "Copy\tCtrl+C".
    if (!Shortcut.empty())
        Text.append(L"\t").append(Wide(Shortcut));
    AppendMenuW(FMenu, MF_STRING, static_cast<UINT_PTR>(Id), Text.c_str());
}

void TPopupMenu::ShowAtCursor(HWND Owner) const
{
    POINT Cursor{};
    GetCursorPos(&Cursor);
    TrackPopupMenu(FMenu, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RIGHTBUTTON, Cursor.x, Cursor.y, 0,
                   Owner, nullptr);
}
