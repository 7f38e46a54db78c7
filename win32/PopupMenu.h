#pragma once

// A popup menu, opened by the program at the mouse position; its command arrives as
// WM_COMMAND with the item's id.

#include <windows.h>

#include <string_view>

class TPopupMenu final
{
public:
    TPopupMenu() = default;
    ~TPopupMenu();
    TPopupMenu(const TPopupMenu&) = delete;
    TPopupMenu& operator=(const TPopupMenu&) = delete;

    void Create();
    bool Created() const { return FMenu != nullptr; }
    // Caption and shortcut as shown ("Ctrl+C"), UTF-8.
    void AddItem(int Id, std::string_view Caption, std::string_view Shortcut);
    void ShowAtCursor(HWND Owner) const;

private:
    HMENU FMenu = nullptr;
};
