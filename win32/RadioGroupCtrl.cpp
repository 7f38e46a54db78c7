#include "RadioGroupCtrl.h"

#include <algorithm>
#include <string>

void TRadioGroupCtrl::Create(HWND Parent, int Id, int FirstItemId, std::wstring_view Caption,
                             std::span<const std::wstring> ItemCaptions)
{
    Frame.Create(Parent, Id, Caption);
    for (const std::wstring& Caption : ItemCaptions)
    {
        auto Item = std::make_unique<TItem>();
        Item->Group = this;
        const HWND ItemHwnd = CreateWindowExW(
            0, L"BUTTON", Caption.c_str(),
            WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON | BS_NOTIFY | (Items.empty() ? WS_GROUP : 0),
            0, 0, 0, 0, Parent,
            reinterpret_cast<HMENU>(
                static_cast<INT_PTR>(FirstItemId + static_cast<int>(Items.size()))),
            GetModuleHandleW(nullptr), nullptr);
        Item->Hwnd = ItemHwnd;
        SetWindowLongPtrW(ItemHwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(Item.get()));
        Items.push_back(std::move(Item));
    }
    KeepTabStop();
}

void TRadioGroupCtrl::Place(const RECT& Bounds, std::span<const RECT> ItemBounds)
{
    Frame.Place(Bounds);
    for (size_t Index = 0; Index < Items.size() && Index < ItemBounds.size(); ++Index)
        Items[Index]->Place(ItemBounds[Index]);
}

void TRadioGroupCtrl::SetFont(HFONT Font)
{
    Frame.SetFont(Font);
    for (const auto& Item : Items)
        Item->SetFont(Font);
}

void TRadioGroupCtrl::SetEnabled(bool Enabled)
{
    Frame.SetEnabled(Enabled);
    for (const auto& Item : Items)
        Item->SetEnabled(Enabled);
}

int TRadioGroupCtrl::ItemIndex() const
{
    for (size_t Index = 0; Index < Items.size(); ++Index)
        if (SendMessageW(Items[Index]->Hwnd, BM_GETCHECK, 0, 0) == BST_CHECKED)
            return static_cast<int>(Index);
    return -1;
}

void TRadioGroupCtrl::SetItemIndex(int Index)
{
    for (size_t Item = 0; Item < Items.size(); ++Item)
        SendMessageW(Items[Item]->Hwnd, BM_SETCHECK,
                     static_cast<int>(Item) == Index ? BST_CHECKED : BST_UNCHECKED, 0);
    KeepTabStop();
}

void TRadioGroupCtrl::FocusItem(int Index)
{
    if (Index < 0)
        Index = std::max(ItemIndex(), 0);
    if (static_cast<size_t>(Index) < Items.size())
        Items[static_cast<size_t>(Index)]->Focus();
}

void TRadioGroupCtrl::ClickItem(int Index)
{
    if (Index >= 0 && static_cast<size_t>(Index) < Items.size())
        SendMessageW(Items[static_cast<size_t>(Index)]->Hwnd, BM_CLICK, 0, 0);
}

bool TRadioGroupCtrl::Enabled() const
{
    return IsWindowEnabled(Frame.Hwnd) != FALSE;
}

std::vector<HWND> TRadioGroupCtrl::ItemHwnds() const
{
    std::vector<HWND> Handles;
    for (const auto& Item : Items)
        Handles.push_back(Item->Hwnd);
    return Handles;
}

// Tab enters a group at its checked item, or at the first when none is checked.
void TRadioGroupCtrl::KeepTabStop()
{
    const int Checked = ItemIndex();
    for (size_t Index = 0; Index < Items.size(); ++Index)
    {
        const HWND Item = Items[Index]->Hwnd;
        const bool Stop = static_cast<int>(Index) == (Checked < 0 ? 0 : Checked);
        const LONG_PTR Style = GetWindowLongPtrW(Item, GWL_STYLE);
        SetWindowLongPtrW(Item, GWL_STYLE, Stop ? Style | WS_TABSTOP : Style & ~WS_TABSTOP);
    }
}

void TRadioGroupCtrl::TItem::OnCommand(WORD Code)
{
    if (Code == BN_CLICKED)
    {
        Group->KeepTabStop();
        if (Group->OnClicked)
            Group->OnClicked();
    }
    else if (Code == BN_SETFOCUS && Group->OnFocus)
        Group->OnFocus();
}
