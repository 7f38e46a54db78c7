#pragma once

// A radio group: a group box with its radio buttons in one column, one tab stop. The
// dialog manager moves between the items with the arrow keys.

#include "GroupBoxCtrl.h"

#include <memory>
#include <span>
#include <vector>

struct TRadioGroupCtrl final
{
    std::function<void()> OnClicked; // the user checked an item
    std::function<void()> OnFocus;

    // Items get the ids FirstItemId, FirstItemId + 1, …
    void Create(HWND Parent, int Id, int FirstItemId, std::wstring_view Caption,
                std::span<const std::wstring> Items);
    // Bounds of the frame and of each item, in the parent's client area.
    void Place(const RECT& Bounds, std::span<const RECT> ItemBounds);
    void SetFont(HFONT Font);
    void SetEnabled(bool Enabled);

    int ItemIndex() const;
    void SetItemIndex(int Index);
    // The focus to an item; -1: the checked item, or the first when none is.
    void FocusItem(int Index);
    // An item checked as by a click of the user's, who is told of it.
    void ClickItem(int Index);
    bool Enabled() const;

    HWND FrameHwnd() const { return Frame.Hwnd; }
    std::vector<HWND> ItemHwnds() const;

private:
    struct TItem final : TWnd
    {
        TRadioGroupCtrl* Group = nullptr;
        void OnCommand(WORD Code) override;
    };

    void KeepTabStop();

    TGroupBoxCtrl Frame;
    std::vector<std::unique_ptr<TItem>> Items;
};
