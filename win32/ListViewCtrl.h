#pragma once

// A list of rows in columns (a report-style list view), one row chosen at a time: Enter
// or a double-click on a row chooses it.

#include "Wnd.h"

#include <cstddef>
#include <span>
#include <string>
#include <vector>

class TListViewCtrl final : public TWnd
{
public:
    // Text: the accessible name, which the list does not show.
    struct TCreateArgs : TControlArgs
    {
        std::span<const std::string_view> Columns; // their headings, UTF-8
    };

    std::function<void(std::size_t Row)> OnChosen;

    void Create(const TCreateArgs& Args);
    // Replaces the rows, each a text per column; none is selected.
    void SetRows(const std::vector<std::vector<std::string>>& Rows);
    // Widths in pixels, one per column.
    void SetColumnWidths(std::span<const int> Widths);

    LRESULT OnNotify(const NMHDR& Header) override;

protected:
    std::optional<LRESULT> OnMessage(UINT Message, WPARAM WParam, LPARAM LParam) override;

private:
    int CurrentRow() const;
    void Choose(int Row);
};
