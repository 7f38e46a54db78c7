#pragma once

// A combo box: editable, a drop-down list, or a drop-down list whose entries the
// program draws (fixed height, each entry its text). Only the user's changes are
// notified: Windows raises nothing for the program's writes.

#include "Wnd.h"

#include <span>

enum class TComboStyle
{
    Editable,
    DropDownList,
    OwnerDrawList,
};

struct TComboCtrl final : TWnd
{
    TComboStyle Style = TComboStyle::Editable;

    std::function<void()> OnChanged; // typed into, or an item chosen
    std::function<void()> OnFocus;

    void Create(HWND Parent, int Id);
    // The edit inside an editable combo box; null for the list styles.
    HWND EditHwnd() const;
    bool IsDroppedDown() const;

    // Setting the text of a list selects the item with that text, or none.
    void SetText(std::string_view Text) override;
    void SetItems(std::span<const std::string> Items);
    int ItemIndex() const;
    void SetItemIndex(int Index);
    // The height of the closed box and of each entry, in pixels.
    void SetHeights(int BoxHeight, int ItemHeight);

    void OnCommand(WORD Code) override;
    void OnDrawItem(const DRAWITEMSTRUCT& Item) override;

private:
    std::wstring ItemText(int Index) const;
    int FindExact(const std::wstring& Text) const;
};
