#pragma once

// A radio group: a group box (the wrapper's own window) with its radio buttons in one
// column, one tab stop. The dialog manager moves between the items with the arrow keys.

#include "Wnd.h"

#include <memory>
#include <span>
#include <vector>

class TRadioGroupCtrl final : public TWnd
{
public:
    // The frame's caption and bounds; Place puts the items inside.
    struct TCreateArgs : TControlArgs
    {
        std::span<const std::string_view> Items; // UTF-8
        int FirstItemId = 0;                     // the items get FirstItemId, FirstItemId + 1, …
        int Checked = -1;
    };

    std::function<void()> OnClicked; // the user checked an item
    std::function<void()> OnFocus;

    void Create(const TCreateArgs& Args);
    // Bounds of the frame and of each item, in the parent's client area.
    void Place(const RECT& Bounds, std::span<const RECT> ItemBounds);
    void SetFont(HFONT Font) override;
    void SetEnabled(bool Enabled) override;

    int ItemIndex() const;
    void SetItemIndex(int Index);
    // The focus to an item; -1: the checked item, or the first when none is.
    void FocusItem(int Index);
    // An item checked as by a click of the user's, who is told of it.
    void ClickItem(int Index);
    // The items and the frame.
    std::vector<HWND> HintHwnds() const override;

private:
    class TItem final : public TWnd
    {
    public:
        explicit TItem(TRadioGroupCtrl& Group) : FGroup(Group) {}
        void Create(const TControlArgs& Args, bool First);
        void OnCommand(WORD Code) override;

    private:
        TRadioGroupCtrl& FGroup;
    };

    void KeepTabStop();

    std::vector<std::unique_ptr<TItem>> FItems;
};
