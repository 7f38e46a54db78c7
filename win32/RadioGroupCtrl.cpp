/*
 * Runs a group box and its radio buttons, which are sibling windows under one parent, as a single
 * control. The buttons hold the checked state, so ItemIndex asks them each time. After
 * SetItemIndex or a click that reaches TItem::OnCommand, KeepTabStop moves the group's one tab
 * stop to the checked item.
 */
#include "RadioGroupCtrl.h"

#include <algorithm>
#include <string>

void TRadioGroupCtrl::Create(const TCreateArgs& Args)
{
    CreateControl(Args, L"BUTTON", WS_GROUP | BS_GROUPBOX);
    for (const std::string_view Caption : Args.Items)
    {
        auto Item = std::make_unique<TItem>(*this);
        // Placed by Place, inside the frame.
        Item->Create({.Parent = Args.Parent,
                      .Id = Args.FirstItemId + static_cast<int>(FItems.size()),
                      .Text = Caption},
                     FItems.empty());
        // Added only after its Create, because the size of FItems gives the item's id and its
        // emptiness marks the first: with FirstItemId 20 the items get 20, 21, 22.
        FItems.push_back(std::move(Item));
    }
    KeepTabStop();
    SetItemIndex(Args.Checked);
}

void TRadioGroupCtrl::TItem::Create(const TControlArgs& Args, bool First)
{
    // WS_GROUP on the first button alone keeps them all in one group for the arrow keys and
    // automatic unchecking. BS_NOTIFY is what makes a button send BN_SETFOCUS.
    CreateControl(Args, L"BUTTON", BS_AUTORADIOBUTTON | BS_NOTIFY | (First ? WS_GROUP : 0));
}

void TRadioGroupCtrl::Place(const RECT& Bounds, std::span<const RECT> ItemBounds)
{
    TWnd::Place(Bounds);
    for (size_t Index = 0; Index < FItems.size() && Index < ItemBounds.size(); ++Index)
        FItems[Index]->Place(ItemBounds[Index]);
}

void TRadioGroupCtrl::SetFont(HFONT Font)
{
    TWnd::SetFont(Font);
    for (const auto& Item : FItems)
        Item->SetFont(Font);
}

void TRadioGroupCtrl::SetEnabled(bool Enabled)
{
    TWnd::SetEnabled(Enabled);
    for (const auto& Item : FItems)
        Item->SetEnabled(Enabled);
}

int TRadioGroupCtrl::ItemIndex() const
{
    for (size_t Index = 0; Index < FItems.size(); ++Index)
        if (SendMessageW(FItems[Index]->Hwnd, BM_GETCHECK, 0, 0) == BST_CHECKED)
            return static_cast<int>(Index);
    return -1;
}

void TRadioGroupCtrl::SetItemIndex(int Index)
{
    // BM_SETCHECK leaves the other buttons alone, so each one is set here; -1 matches none and
    // clears them all. It sends no BN_CLICKED, so OnClicked is not called.
    for (size_t Item = 0; Item < FItems.size(); ++Item)
        SendMessageW(FItems[Item]->Hwnd, BM_SETCHECK,
                     static_cast<int>(Item) == Index ? BST_CHECKED : BST_UNCHECKED, 0);
    KeepTabStop();
}

void TRadioGroupCtrl::FocusItem(int Index)
{
    if (Index < 0)
        Index = std::max(ItemIndex(), 0);
    // In an empty group the index becomes 0, which fails this test, and the focus stays where it
    // was.
    if (static_cast<size_t>(Index) < FItems.size())
        FItems[static_cast<size_t>(Index)]->Focus();
}

void TRadioGroupCtrl::ClickItem(int Index)
{
    if (Index >= 0 && static_cast<size_t>(Index) < FItems.size())
        SendMessageW(FItems[static_cast<size_t>(Index)]->Hwnd, BM_CLICK, 0, 0);
}

std::vector<HWND> TRadioGroupCtrl::HintHwnds() const
{
    std::vector<HWND> Handles;
    for (const auto& Item : FItems)
        Handles.push_back(Item->Hwnd);
    Handles.push_back(Hwnd);
    return Handles;
}

// Tab enters a group at its checked item, or at the first when none is checked.
void TRadioGroupCtrl::KeepTabStop()
{
    const int Checked = ItemIndex();
    for (size_t Index = 0; Index < FItems.size(); ++Index)
    {
        const HWND Item = FItems[Index]->Hwnd;
        // With item 2 checked only index 2 is a stop; with none checked (-1) it is index 0.
        const bool Stop = static_cast<int>(Index) == (Checked < 0 ? 0 : Checked);
        const LONG_PTR Style = GetWindowLongPtrW(Item, GWL_STYLE);
        SetWindowLongPtrW(Item, GWL_STYLE, Stop ? Style | WS_TABSTOP : Style & ~WS_TABSTOP);
    }
}

void TRadioGroupCtrl::TItem::OnCommand(WORD Code)
{
    if (Code == BN_CLICKED)
    {
        // An automatic radio button has already changed its check when BN_CLICKED comes, so the
        // tab stop is right before OnClicked runs.
        FGroup.KeepTabStop();
        if (FGroup.OnClicked)
            FGroup.OnClicked();
    }
    else if (Code == BN_SETFOCUS && FGroup.OnFocus)
        FGroup.OnFocus();
}
