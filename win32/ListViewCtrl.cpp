/*
 * Fills a report-style list view and turns a double-click or Enter into one callback carrying a
 * row number. Create has to run first, because it makes the window and the columns that SetRows
 * and SetColumnWidths then address by position. Enter takes two steps: OnMessage claims the key
 * from the dialog manager, and the NM_RETURN that follows reaches OnNotify through the parent
 * window. Both routes end in Choose, which drops a negative row.
 */
#include "ListViewCtrl.h"

#include "WinText.h"

#include <commctrl.h>

void TListViewCtrl::Create(const TCreateArgs& Args)
{
    CreateControl(Args, WC_LISTVIEWW,
                  WS_TABSTOP | WS_GROUP | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS |
                      LVS_NOSORTHEADER,
                  WS_EX_CLIENTEDGE);
    SubclassOwnWindow();
    // The first argument is a mask: only this extended style changes, the others keep their state.
    SendMessageW(Hwnd, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
    int Index = 0;
    for (const std::string_view Heading : Args.Columns)
    {
        // The column takes a mutable pointer, so the converted heading stays in a named string
        // until the message returns.
        std::wstring Text = Wide(Heading);
        LVCOLUMNW Column{};
        Column.mask = LVCF_TEXT | LVCF_WIDTH;
        Column.pszText = Text.data();
        Column.cx = 100;
        SendMessageW(Hwnd, LVM_INSERTCOLUMNW, static_cast<WPARAM>(Index++),
                     reinterpret_cast<LPARAM>(&Column));
    }
}

// In a window run by the dialog manager Enter would go to the window as IDOK: the list
// asks for it, and tells of it as NM_RETURN.
std::optional<LRESULT> TListViewCtrl::OnMessage(UINT Message, WPARAM /*WParam*/, LPARAM LParam)
{
    // The cast is harmless for other messages, as the message is tested before Key is read;
    // WM_GETDLGCODE itself may come with a null pointer.
    const auto* Key = reinterpret_cast<const MSG*>(LParam);
    if (Message == WM_GETDLGCODE && Key && Key->message == WM_KEYDOWN && Key->wParam == VK_RETURN)
        return DLGC_WANTARROWS | DLGC_WANTCHARS | DLGC_WANTMESSAGE;
    return std::nullopt;
}

void TListViewCtrl::SetRows(const std::vector<std::vector<std::string>>& Rows)
{
    // With painting off, the list repaints once, at the InvalidateRect below, instead of after
    // each cell.
    SendMessageW(Hwnd, WM_SETREDRAW, FALSE, 0);
    SendMessageW(Hwnd, LVM_DELETEALLITEMS, 0, 0);
    int RowIndex = 0;
    for (const std::vector<std::string>& Row : Rows)
    {
        int ColumnIndex = 0;
        for (const std::string& Cell : Row)
        {
            std::wstring Text = Wide(Cell);
            LVITEMW Item{};
            Item.mask = LVIF_TEXT;
            Item.iItem = RowIndex;
            Item.iSubItem = ColumnIndex;
            Item.pszText = Text.data();
            // The first cell creates the item and the rest fill its columns: for {"a", "b"} as row
            // 2, "a" inserts item 2 and "b" becomes its subitem 1.
            SendMessageW(Hwnd, ColumnIndex == 0 ? LVM_INSERTITEMW : LVM_SETITEMTEXTW,
                         static_cast<WPARAM>(RowIndex), reinterpret_cast<LPARAM>(&Item));
            ++ColumnIndex;
        }
        ++RowIndex;
    }
    // The first row has the focus without being chosen, so that the arrow keys start there.
    LVITEMW Focused{};
    Focused.stateMask = LVIS_FOCUSED;
    Focused.state = LVIS_FOCUSED;
    if (!Rows.empty())
        SendMessageW(Hwnd, LVM_SETITEMSTATE, 0, reinterpret_cast<LPARAM>(&Focused));
    SendMessageW(Hwnd, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(Hwnd, nullptr, TRUE);
}

void TListViewCtrl::SetColumnWidths(std::span<const int> Widths)
{
    int Index = 0;
    for (const int Width : Widths)
        SendMessageW(Hwnd, LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(Index++), Width);
}

LRESULT TListViewCtrl::OnNotify(const NMHDR& Header)
{
    // A double-click below the last row gives iItem -1, which Choose ignores.
    if (Header.code == NM_DBLCLK)
        Choose(reinterpret_cast<const NMITEMACTIVATE&>(Header).iItem);
    else if (Header.code == NM_RETURN)
        Choose(CurrentRow());
    return 0;
}

// The row selected; else the one with the focus rectangle, where the arrow keys are.
int TListViewCtrl::CurrentRow() const
{
    // Starting from -1 makes the search include row 0; the result is -1 when no row has the flag.
    const auto Next = [this](UINT Flags)
    {
        return static_cast<int>(SendMessageW(Hwnd, LVM_GETNEXTITEM, static_cast<WPARAM>(-1),
                                             static_cast<LPARAM>(Flags)));
    };
    const int Selected = Next(LVNI_SELECTED);
    return Selected >= 0 ? Selected : Next(LVNI_FOCUSED);
}

void TListViewCtrl::Choose(int Row)
{
    if (Row >= 0 && OnChosen)
        OnChosen(static_cast<std::size_t>(Row));
}
