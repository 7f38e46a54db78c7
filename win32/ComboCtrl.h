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

class TComboCtrl final : public TWnd
{
public:
    // The bounds are those of the closed box.
    struct TCreateArgs : TControlArgs
    {
        TComboStyle Style = TComboStyle::Editable;
        std::span<const std::string_view> Items; // UTF-8
        int ItemHeight = 13;                     // of each entry of the open list, in pixels
        int VisibleItems = 12;                   // how many entries the open list shows
    };

    std::function<void()> OnChanged; // typed into, or an item chosen
    std::function<void()> OnFocus;
    TCharFilter OnCharTyped; // an editable box's

    void Create(const TCreateArgs& Args);
    bool IsEditable() const { return FStyle == TComboStyle::Editable; }
    // The edit inside an editable combo box; null for the list styles.
    HWND EditHwnd() const { return FEdit; }
    bool IsDroppedDown() const;

    // Setting the text of a list selects the item with that text, or none.
    void SetText(std::string_view Text) override;
    void SetItems(std::span<const std::string> Items);
    int ItemIndex() const;
    void SetItemIndex(int Index);
    // The closed box at Box, its entries ItemHeight pixels high.
    void Place(const RECT& Box, int ItemHeight);

    void SelectAll() override;
    // The box and an editable box's edit.
    std::vector<HWND> HintHwnds() const override;
    void OnCommand(WORD Code) override;
    void OnDrawItem(const DRAWITEMSTRUCT& Item) override;
    void OnMeasureItem(MEASUREITEMSTRUCT& Item) const override;

protected:
    std::optional<LRESULT> OnMessage(UINT Message, WPARAM WParam, LPARAM LParam) override;

private:
    std::wstring ItemText(int Index) const;
    int FindExact(const std::wstring& Text) const;
    RECT WithList(RECT Box) const;
    void SetHeights(int BoxHeight);

    TComboStyle FStyle = TComboStyle::Editable;
    HWND FEdit = nullptr;
    int FFieldHeight = 0;
    int FItemHeight = 0;
    int FVisibleItems = 0;
};
