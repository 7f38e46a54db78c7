#pragma once

// A list of rows in columns with a header (a report-style list view), one row selected
// at a time, selected across the whole row. Texts are UTF-8; rows and columns count
// from 0. The common controls' list view class: start the program with
// ICC_LISTVIEW_CLASSES, which ICC_WIN95_CLASSES holds.

#include "Wnd.h"

#include <span>

enum class TColumnAlign
{
    Left,
    Right,
    Center,
};

struct TListColumn
{
    std::string_view Title;
    int Width = 100; // in pixels
    TColumnAlign Align = TColumnAlign::Left;
};

class TListViewCtrl final : public TWnd
{
public:
    struct TCreateArgs : TControlArgs
    {
        std::span<const TListColumn> Columns;
        bool GridLines = false;
    };

    std::function<void()> OnSelectionChanged; // by the user or by the program
    std::function<void(int Row)> OnActivated; // a double click or Enter on a row
    std::function<void()> OnFocus;

    void Create(const TCreateArgs& Args);
    void SetColumnWidth(int Column, int Width);

    int RowCount() const;
    void Clear();
    // Adds a row at the end; its index. Cells beyond the columns are left out.
    int AddRow(std::span<const std::string> Cells);
    std::string Cell(int Row, int Column) const;
    void SetCell(int Row, int Column, std::string_view Text);

    // The selected row; -1 for none.
    int SelectedRow() const;
    // Selects a row (-1: none) and scrolls it into view.
    void SelectRow(int Row);

    LRESULT OnNotify(const NMHDR& Header) override;

private:
    int FColumnCount = 0;
};
