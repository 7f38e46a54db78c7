#include "ListViewCtrl.h"

#include "WinText.h"

#include <commctrl.h>

namespace
{
int FormatOf(TColumnAlign Align)
{
    switch (Align)
    {
    case TColumnAlign::Right:
        return LVCFMT_RIGHT;
    case TColumnAlign::Center:
        return LVCFMT_CENTER;
    case TColumnAlign::Left:
        break;
    }
    return LVCFMT_LEFT;
}
} // namespace

void TListViewCtrl::Create(const TCreateArgs& Args)
{
    CreateControl(Args, WC_LISTVIEWW,
                  WS_TABSTOP | WS_GROUP | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS,
                  WS_EX_CLIENTEDGE);
    const DWORD Extended = LVS_EX_FULLROWSELECT | (Args.GridLines ? LVS_EX_GRIDLINES : 0);
    SendMessageW(Hwnd, LVM_SETEXTENDEDLISTVIEWSTYLE, Extended, Extended);
    for (const TListColumn& Column : Args.Columns)
    {
        std::wstring Title = Wide(Column.Title);
        LVCOLUMNW Info{};
        Info.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
        // The first column cannot be aligned otherwise than left under every version.
        Info.fmt = FColumnCount == 0 ? LVCFMT_LEFT : FormatOf(Column.Align);
        Info.cx = Column.Width;
        Info.pszText = Title.data();
        SendMessageW(Hwnd, LVM_INSERTCOLUMNW, static_cast<WPARAM>(FColumnCount),
                     reinterpret_cast<LPARAM>(&Info));
        ++FColumnCount;
    }
}

void TListViewCtrl::SetColumnWidth(int Column, int Width)
{
    SendMessageW(Hwnd, LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(Column), Width);
}

int TListViewCtrl::RowCount() const
{
    return static_cast<int>(SendMessageW(Hwnd, LVM_GETITEMCOUNT, 0, 0));
}

void TListViewCtrl::Clear()
{
    SendMessageW(Hwnd, LVM_DELETEALLITEMS, 0, 0);
}

int TListViewCtrl::AddRow(std::span<const std::string> Cells)
{
    std::wstring First = Cells.empty() ? std::wstring() : Wide(Cells.front());
    LVITEMW Item{};
    Item.mask = LVIF_TEXT;
    Item.iItem = RowCount();
    Item.pszText = First.data();
    const auto Row =
        static_cast<int>(SendMessageW(Hwnd, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&Item)));
    if (Row < 0)
        return Row;
    for (size_t Column = 1; Column < Cells.size() && Column < static_cast<size_t>(FColumnCount);
         ++Column)
        SetCell(Row, static_cast<int>(Column), Cells[Column]);
    return Row;
}

std::string TListViewCtrl::Cell(int Row, int Column) const
{
    // LVM_GETITEMTEXTW says how much it copied, not how long the text is: grow until the
    // text fits with room to spare.
    std::wstring Buffer(256, L'\0');
    for (;;)
    {
        LVITEMW Item{};
        Item.iSubItem = Column;
        Item.pszText = Buffer.data();
        Item.cchTextMax = static_cast<int>(Buffer.size());
        const auto Copied = static_cast<size_t>(SendMessageW(
            Hwnd, LVM_GETITEMTEXTW, static_cast<WPARAM>(Row), reinterpret_cast<LPARAM>(&Item)));
        if (Copied + 1 < Buffer.size())
        {
            Buffer.resize(Copied);
            return Utf8(Buffer);
        }
        Buffer.resize(Buffer.size() * 2);
    }
}

void TListViewCtrl::SetCell(int Row, int Column, std::string_view Text)
{
    std::wstring WideText = Wide(Text);
    LVITEMW Item{};
    Item.iSubItem = Column;
    Item.pszText = WideText.data();
    SendMessageW(Hwnd, LVM_SETITEMTEXTW, static_cast<WPARAM>(Row), reinterpret_cast<LPARAM>(&Item));
}

int TListViewCtrl::SelectedRow() const
{
    return static_cast<int>(
        SendMessageW(Hwnd, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}

void TListViewCtrl::SelectRow(int Row)
{
    LVITEMW Item{};
    Item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    // Row -1 changes every row: none stays selected.
    Item.state = Row >= 0 ? LVIS_SELECTED | LVIS_FOCUSED : 0;
    SendMessageW(Hwnd, LVM_SETITEMSTATE, static_cast<WPARAM>(Row), reinterpret_cast<LPARAM>(&Item));
    if (Row >= 0)
        SendMessageW(Hwnd, LVM_ENSUREVISIBLE, static_cast<WPARAM>(Row), FALSE);
}

LRESULT TListViewCtrl::OnNotify(const NMHDR& Header)
{
    switch (Header.code)
    {
    case LVN_ITEMCHANGED:
    {
        const auto& Change = reinterpret_cast<const NMLISTVIEW&>(Header);
        if ((Change.uChanged & LVIF_STATE) != 0 &&
            ((Change.uOldState ^ Change.uNewState) & LVIS_SELECTED) != 0 && OnSelectionChanged)
            OnSelectionChanged();
        break;
    }
    case LVN_ITEMACTIVATE:
        if (OnActivated)
            OnActivated(reinterpret_cast<const NMITEMACTIVATE&>(Header).iItem);
        break;
    case NM_SETFOCUS:
        if (OnFocus)
            OnFocus();
        break;
    default:
        break;
    }
    return 0;
}
