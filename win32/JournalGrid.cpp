#include "JournalGrid.h"

#include <algorithm>

namespace
{
// At 96 DPI.
constexpr int Margin = 10;
constexpr int Gap = 6;
constexpr int ButtonRowHeight = 25;
constexpr int TextRowHeight = 20;
constexpr int TwoLinesHeight = 34;
constexpr int SevenLinesHeight = 106;
constexpr int EditWidth = 60;

// A row with a button is a button's height, a row of text a line's; the state can take two
// lines, the summary seven (its figures and the network's counts, wrapped, the cable to
// order, the laid cables and how the columns were read, wrapped).
int RowHeight(int Row)
{
    if (Row == JournalControlInfo(TJournalControl::Summary).Row)
        return SevenLinesHeight;
    if (Row == JournalControlInfo(TJournalControl::Status).Row)
        return TwoLinesHeight;
    return Row <= JournalControlInfo(TJournalControl::Allowance).Row || Row == JournalButtonRow
               ? ButtonRowHeight
               : TextRowHeight;
}

int RowTop(int Row, const TJournalGridSizes& Sizes, int StretchHeight)
{
    const TDpi& Dpi = Sizes.Dpi;
    int Top = Dpi.Scale(Margin);
    for (int Above = 0; Above < Row; ++Above)
        Top += (Above == JournalStretchRow ? StretchHeight : Dpi.Scale(RowHeight(Above))) +
               Dpi.Scale(Gap);
    return Top;
}

int StretchRowHeight(const TJournalGridSizes& Sizes)
{
    const TDpi& Dpi = Sizes.Dpi;
    // The button row is the last, so its index is also the number of gaps. The heights are rounded
    // one by one as in RowTop, so the buttons end exactly one margin above the bottom edge.
    int Fixed = 2 * Dpi.Scale(Margin) + JournalButtonRow * Dpi.Scale(Gap);
    for (int Row = 0; Row <= JournalButtonRow; ++Row)
        if (Row != JournalStretchRow)
            Fixed += Dpi.Scale(RowHeight(Row));
    // In a window too low for all rows this one keeps a text line's height, and the rows below it
    // run past the bottom.
    return std::max(static_cast<int>(Sizes.Client.cy) - Fixed, Dpi.Scale(TextRowHeight));
}

// The bottom row's buttons from the right, in the table's order.
LONG ButtonLeft(const TJournalControlInfo& Info, const TJournalGridSizes& Sizes)
{
    const TDpi& Dpi = Sizes.Dpi;
    // At 96 DPI in a client area 500 wide, with the last two buttons 80 wide each, the last starts
    // at 410 and the one before it at 324.
    LONG Right = Sizes.Client.cx - Dpi.Scale(Margin);
    const auto& Layout = JournalWindowLayout();
    for (std::size_t Index = Layout.size(); Index-- > 0;)
    {
        if (Layout[Index].Row != JournalButtonRow)
            continue;
        // ButtonWidths runs parallel to the layout table, so one index serves both.
        Right -= Sizes.ButtonWidths[Index];
        if (Layout[Index].Control == Info.Control)
            return Right;
        Right -= Dpi.Scale(Gap);
    }
    return Right;
}

int ButtonWidthOf(const TJournalControlInfo& Info, const TJournalGridSizes& Sizes)
{
    const auto& Layout = JournalWindowLayout();
    for (std::size_t Index = 0; Index < Layout.size(); ++Index)
        if (Layout[Index].Control == Info.Control)
            return Sizes.ButtonWidths[Index];
    return 0;
}
} // namespace

RECT JournalCellBounds(const TJournalControlInfo& Info, const TJournalGridSizes& Sizes)
{
    const TDpi& Dpi = Sizes.Dpi;
    const int StretchHeight = StretchRowHeight(Sizes);
    const LONG Top = RowTop(Info.Row, Sizes, StretchHeight);
    const LONG Height =
        Info.Row == JournalStretchRow ? StretchHeight : Dpi.Scale(RowHeight(Info.Row));
    if (Info.Row == JournalButtonRow)
    {
        const LONG Left = ButtonLeft(Info, Sizes);
        return {Left, Top, Left + ButtonWidthOf(Info, Sizes), Top + Height};
    }
    const int Right = Sizes.Client.cx - Dpi.Scale(Margin);
    const std::array<LONG, JournalGridColumns + 1> Edges = {
        Dpi.Scale(Margin), Dpi.Scale(Margin) + Sizes.FirstColumnWidth + Dpi.Scale(Gap),
        Right - Sizes.ButtonColumnWidth, Right + Dpi.Scale(Gap)};
    const auto Column = static_cast<std::size_t>(Info.Column);
    const std::size_t End = Column + static_cast<std::size_t>(Info.ColumnSpan);
    // A field for a few digits stays short at the left of its cell.
    const LONG Width = Info.Kind == TJournalControlKind::Edit
                           ? std::min(Edges[End] - Dpi.Scale(Gap) - Edges[Column],
                                      static_cast<LONG>(Dpi.Scale(EditWidth)))
                           : Edges[End] - Dpi.Scale(Gap) - Edges[Column];
    // A button beside the state's two lines keeps a button's height.
    const LONG Tall = Info.Kind == TJournalControlKind::Button
                          ? std::min(Height, static_cast<LONG>(Dpi.Scale(ButtonRowHeight)))
                          : Height;
    return {Edges[Column], Top, Edges[Column] + Width, Top + Tall};
}
