#include "ComboCtrl.h"

#include "WinText.h"

namespace
{
DWORD StyleBits(TComboStyle Style)
{
    switch (Style)
    {
    case TComboStyle::Editable:
        return CBS_DROPDOWN | CBS_AUTOHSCROLL;
    case TComboStyle::DropDownList:
        return CBS_DROPDOWNLIST;
    case TComboStyle::OwnerDrawList:
        // CBS_HASSTRINGS makes the owner-drawn box keep the texts itself; ItemText and FindExact
        // could not read them back otherwise.
        return CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS;
    }
    // Reached only by a value outside the enumeration.
    return CBS_DROPDOWNLIST;
}
} // namespace

void TComboCtrl::Create(const TCreateArgs& Args)
{
    FStyle = Args.Style;
    FItemHeight = Args.ItemHeight;
    FVisibleItems = Args.VisibleItems;
    // The selection field sits inside the box's 3-pixel frame.
    constexpr int Frames = 6;
    FFieldHeight = (Args.Bounds.bottom - Args.Bounds.top) - Frames;
    // The control's window includes its open list.
    TControlArgs Placed = Args;
    Placed.Bounds = WithList(Args.Bounds);
    const DWORD Style = WS_TABSTOP | WS_GROUP | WS_VSCROLL | StyleBits(FStyle);
    if (FStyle == TComboStyle::OwnerDrawList)
        CreateMeasuredControl(Placed, L"COMBOBOX", Style);
    else
        CreateControl(Placed, L"COMBOBOX", Style);
    SubclassOwnWindow();
    for (const std::string_view Item : Args.Items)
        SendMessageW(Hwnd, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(Item).c_str()));
    COMBOBOXINFO Info{};
    Info.cbSize = sizeof Info;
    if (IsEditable() && GetComboBoxInfo(Hwnd, &Info))
        FEdit = Info.hwndItem;
    if (FEdit)
        FilterTypedCharacters(FEdit, &OnCharTyped);
}

// Under Wine, GetComboBoxInfo called by another process (a test driver) arrives here as
// CB_GETCOMBOBOXINFO with the caller's pointer as it is: answered, it would write the box's
// handles and rectangles into this process's own memory at that address, where the
// window's object lies on the main thread's stack, and the program died at its next menu
// command. Windows answers another process itself and never sends it: only the window's
// own thread may ask.
std::optional<LRESULT> TComboCtrl::OnMessage(UINT Message, WPARAM /*WParam*/, LPARAM /*LParam*/)
{
    if (Message == CB_GETCOMBOBOXINFO && InSendMessageEx(nullptr) != ISMEX_NOSEND)
        return FALSE;
    return std::nullopt;
}

bool TComboCtrl::IsDroppedDown() const
{
    return SendMessageW(Hwnd, CB_GETDROPPEDSTATE, 0, 0) != 0;
}

void TComboCtrl::SetText(std::string_view Text)
{
    const std::wstring WideText = Wide(Text);
    if (IsEditable())
    {
        SetWindowTextW(Hwnd, WideText.c_str());
        return;
    }
    // A text that no item has gives -1 here, which clears the selection.
    SetItemIndex(FindExact(WideText));
}

// CB_FINDSTRINGEXACT ignores case: of the items it finds, the one with exactly this text
// ("КГ", not "Кг" before it).
int TComboCtrl::FindExact(const std::wstring& Text) const
{
    // CB_ERR stands for no match seen yet. With the items "Кг" and "КГ" and the text "КГ", the
    // search finds 0, remembers it, then finds 1 and returns it. With "Кг" alone it comes back to
    // 0 and returns -1.
    LRESULT First = CB_ERR;
    // Starting after item -1 makes the search begin at the top of the list.
    LRESULT Found = static_cast<LRESULT>(-1);
    while (true)
    {
        Found = SendMessageW(Hwnd, CB_FINDSTRINGEXACT, static_cast<WPARAM>(Found),
                             reinterpret_cast<LPARAM>(Text.c_str()));
        // The search goes round from the end to the start: back at the first, none is.
        if (Found == CB_ERR || Found == First)
            return -1;
        if (ItemText(static_cast<int>(Found)) == Text)
            return static_cast<int>(Found);
        if (First == CB_ERR)
            First = Found;
    }
}

void TComboCtrl::SetItems(std::span<const std::string> Items)
{
    SendMessageW(Hwnd, WM_SETREDRAW, FALSE, 0);
    // This also drops the selection and an editable box's text, so a caller that wants them kept
    // must set them again afterwards.
    SendMessageW(Hwnd, CB_RESETCONTENT, 0, 0);
    SendMessageW(Hwnd, CB_INITSTORAGE, Items.size(), 0);
    for (const std::string& Item : Items)
        SendMessageW(Hwnd, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(Item).c_str()));
    SendMessageW(Hwnd, WM_SETREDRAW, TRUE, 0);
    // Turning redraw back on paints nothing by itself, so the box is marked for painting here.
    InvalidateRect(Hwnd, nullptr, TRUE);
}

// Gives -1 when no item is chosen.
int TComboCtrl::ItemIndex() const
{
    return static_cast<int>(SendMessageW(Hwnd, CB_GETCURSEL, 0, 0));
}

void TComboCtrl::SetItemIndex(int Index)
{
    SendMessageW(Hwnd, CB_SETCURSEL, static_cast<WPARAM>(Index), 0);
}

void TComboCtrl::Place(const RECT& Box, int ItemHeight)
{
    // The height is stored before WithList uses it, and SetHeights comes after the move because it
    // measures the window as placed.
    FItemHeight = ItemHeight;
    TWnd::Place(WithList(Box));
    SetHeights(Box.bottom - Box.top);
}

RECT TComboCtrl::WithList(RECT Box) const
{
    // With 12 entries of 13 pixels, a box 21 high becomes a window 177 high.
    Box.bottom += FItemHeight * FVisibleItems;
    return Box;
}

void TComboCtrl::SetHeights(int BoxHeight)
{
    // All entries share one height in these styles, so setting it for index 0 covers the whole
    // list.
    SendMessageW(Hwnd, CB_SETITEMHEIGHT, 0, FItemHeight);
    // The closed box is its selection field plus a frame whose size the control decides:
    // grow or shrink the field by what the box is off, and check once more.
    for (int Attempt = 0; Attempt < 2; ++Attempt)
    {
        RECT Box{};
        GetWindowRect(Hwnd, &Box);
        // If 21 pixels are wanted and the box measures 23, Off is -2 and a field of 17 becomes 15.
        const int Off = BoxHeight - (Box.bottom - Box.top);
        if (Off == 0)
            return;
        const auto Field =
            static_cast<int>(SendMessageW(Hwnd, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0));
        SendMessageW(Hwnd, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), Field + Off);
    }
}

void TComboCtrl::SelectAll()
{
    // An end position of -1 stands for the end of the text.
    if (IsEditable())
        SendMessageW(Hwnd, CB_SETEDITSEL, 0, MAKELPARAM(0, -1));
}

std::vector<HWND> TComboCtrl::HintHwnds() const
{
    // The edit is a window of its own on top of the field and gets the mouse there, so the box
    // alone would not do.
    if (const HWND Edit = EditHwnd())
        return {Hwnd, Edit};
    return {Hwnd};
}

void TComboCtrl::OnCommand(WORD Code)
{
    switch (Code)
    {
    case CBN_EDITCHANGE:
        if (OnChanged)
            OnChanged();
        break;
    case CBN_SELCHANGE:
        // The edit of an editable box shows the chosen item only after this
        // notification: show it now, so that the change reads the new text.
        if (IsEditable())
            SetWindowTextW(Hwnd, ItemText(ItemIndex()).c_str());
        if (OnChanged)
            OnChanged();
        break;
    case CBN_SETFOCUS:
        if (OnFocus)
            OnFocus();
        break;
    default:
        break;
    }
}

void TComboCtrl::OnDrawItem(const DRAWITEMSTRUCT& Item)
{
    const bool Selected = (Item.itemState & ODS_SELECTED) != 0;
    // The background is painted even when there is no item, so that an empty field is not left
    // with old pixels.
    FillRect(Item.hDC, &Item.rcItem, GetSysColorBrush(Selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    // An itemID of -1 means that there is no item to draw, as in a list with no choice.
    if (Item.itemID != static_cast<UINT>(-1))
    {
        const std::wstring Text = ItemText(static_cast<int>(Item.itemID));
        SetBkMode(Item.hDC, TRANSPARENT);
        SetTextColor(Item.hDC, GetSysColor((Item.itemState & ODS_DISABLED) != 0 ? COLOR_GRAYTEXT
                                           : Selected ? COLOR_HIGHLIGHTTEXT
                                                      : COLOR_WINDOWTEXT));
        RECT TextBox = Item.rcItem;
        TextBox.left += 2;
        // DT_NOPREFIX shows an ampersand in the text as it stands instead of underlining the next
        // letter.
        DrawTextW(Item.hDC, Text.c_str(), static_cast<int>(Text.size()), &TextBox,
                  DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    }
    if ((Item.itemState & ODS_FOCUS) != 0 && (Item.itemState & ODS_NOFOCUSRECT) == 0)
        DrawFocusRect(Item.hDC, &Item.rcItem);
}

void TComboCtrl::OnMeasureItem(MEASUREITEMSTRUCT& Item) const
{
    if (Item.CtlType != ODT_COMBOBOX)
        return;
    // Index -1 asks for the closed box's selection field, any other index for an entry of the open
    // list.
    Item.itemHeight =
        static_cast<UINT>(Item.itemID == static_cast<UINT>(-1) ? FFieldHeight : FItemHeight);
}

std::wstring TComboCtrl::ItemText(int Index) const
{
    if (Index < 0)
        return {};
    const LRESULT Length = SendMessageW(Hwnd, CB_GETLBTEXTLEN, static_cast<WPARAM>(Index), 0);
    if (Length == CB_ERR)
        return {};
    // CB_GETLBTEXT also writes an ending null, hence one more character; the resize below cuts it
    // off and leaves an empty text if the copy failed.
    std::wstring Text(static_cast<size_t>(Length) + 1, L'\0');
    const LRESULT Copied = SendMessageW(Hwnd, CB_GETLBTEXT, static_cast<WPARAM>(Index),
                                        reinterpret_cast<LPARAM>(Text.data()));
    Text.resize(Copied > 0 ? static_cast<size_t>(Copied) : 0);
    return Text;
}
