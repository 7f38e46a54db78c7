#include "HeaderRows.h"

#include "JournalColumns.h"
#include "JournalValues.h"

#include <algorithm>
#include <set>

namespace
{

const std::string& CellAt(const std::vector<std::string>& Row, std::size_t Column)
{
    static const std::string Empty;
    return Column < Row.size() ? Row[Column] : Empty;
}

std::size_t FilledCells(const std::vector<std::string>& Row)
{
    return static_cast<std::size_t>(std::count_if(
        Row.begin(), Row.end(), [](const std::string& Cell) { return !Cell.empty(); }));
}

bool HasNumber(const std::vector<std::string>& Row)
{
    double Ignored = 0.0;
    return std::any_of(Row.begin(), Row.end(),
                       [&Ignored](const std::string& Cell)
                       { return !Cell.empty() && ReadNumber(Cell, Ignored); });
}

// True when the row names the power or the current, or two different columns of the
// cable or the load (the names and places of a consumer alone make no header).
bool IsAnchor(const std::vector<std::string>& Row)
{
    std::set<TColumn> Named;
    for (const std::string& Cell : Row)
    {
        const std::optional<TColumn> Column = ColumnNamed(Cell);
        if (Column == TColumn::Power || Column == TColumn::Current)
        {
            return true;
        }
        if (Column && *Column != TColumn::Position && *Column != TColumn::Designation &&
            *Column != TColumn::Consumer && *Column != TColumn::From && *Column != TColumn::To)
        {
            Named.insert(*Column);
        }
    }
    return Named.size() >= 2;
}

// True when the column of Upper is open to a row below: a cell that starts a merged
// group (an empty cell after it), or an empty cell inside such a group.
bool IsOpen(const std::vector<std::string>& Upper, std::size_t Column)
{
    if (!CellAt(Upper, Column).empty())
    {
        return Column + 1 >= Upper.size() || Upper[Column + 1].empty();
    }
    for (std::size_t Left = Column; Left > 0; --Left)
    {
        if (!CellAt(Upper, Left - 1).empty())
        {
            return true;
        }
    }
    return false;
}

// True when Lower reads as a header row under Upper: words only, each under an open column,
// and one at least under a group's empty cell — a heading under the first cell of a group
// is a heading, not the group's parts.
bool FitsUnder(const std::vector<std::string>& Lower, const std::vector<std::string>& Upper)
{
    if (FilledCells(Lower) == 0 || HasNumber(Lower))
    {
        return false;
    }
    bool UnderGroup = false;
    for (std::size_t Column = 0; Column < Lower.size(); ++Column)
    {
        if (Lower[Column].empty())
        {
            continue;
        }
        if (!IsOpen(Upper, Column))
        {
            return false;
        }
        UnderGroup = UnderGroup || CellAt(Upper, Column).empty();
    }
    return UnderGroup;
}

} // namespace

std::vector<std::string> HeaderTexts(const TCsvRecord& Record, TEncoding Encoding)
{
    std::vector<std::string> Texts;
    Texts.reserve(Record.Fields.size());
    for (const TCsvField& Field : Record.Fields)
    {
        Texts.emplace_back(TrimmedCell(ToUtf8(Field.Value, Encoding)));
    }
    return Texts;
}

std::optional<THeaderSpan> FindHeaderRows(const THeaderCells& Rows)
{
    const auto Anchor = std::find_if(Rows.begin(), Rows.end(), IsAnchor);
    if (Anchor == Rows.end())
    {
        return std::nullopt;
    }
    THeaderSpan Span;
    Span.Top = Span.Lowest = static_cast<std::size_t>(Anchor - Rows.begin());
    while (Span.Top > 0 && Span.Lowest - Span.Top + 1 < MaxHeaderRows &&
           FilledCells(Rows[Span.Top - 1]) >= 2 && !HasNumber(Rows[Span.Top - 1]) &&
           FitsUnder(Rows[Span.Top], Rows[Span.Top - 1]))
    {
        --Span.Top;
    }
    while (Span.Lowest + 1 < Rows.size() && Span.Lowest - Span.Top + 1 < MaxHeaderRows &&
           FitsUnder(Rows[Span.Lowest + 1], Rows[Span.Lowest]))
    {
        ++Span.Lowest;
    }
    return Span;
}

THeaderCells ColumnPaths(const THeaderCells& HeaderRows)
{
    std::size_t Width = 0;
    for (const std::vector<std::string>& Row : HeaderRows)
    {
        Width = std::max(Width, Row.size());
    }
    // The lowest row in which each column has a cell of its own.
    std::vector<std::size_t> LowestOwn(Width, HeaderRows.size());
    for (std::size_t Row = 0; Row < HeaderRows.size(); ++Row)
    {
        for (std::size_t Column = 0; Column < Width; ++Column)
        {
            LowestOwn[Column] = CellAt(HeaderRows[Row], Column).empty() ? LowestOwn[Column] : Row;
        }
    }
    THeaderCells Paths(Width);
    for (std::size_t Column = 0; Column < Width; ++Column)
    {
        for (std::size_t Row = 0; Row < HeaderRows.size(); ++Row)
        {
            const std::vector<std::string>& Cells = HeaderRows[Row];
            if (!CellAt(Cells, Column).empty())
            {
                Paths[Column].push_back(Cells[Column]);
                continue;
            }
            // Under a group merged from the left: the group's first cell, when this column
            // has a cell below it and the group's first column has one too.
            if (LowestOwn[Column] == HeaderRows.size() || LowestOwn[Column] <= Row)
            {
                continue;
            }
            std::size_t Left = Column;
            while (Left > 0 && CellAt(Cells, Left - 1).empty())
            {
                --Left;
            }
            if (Left > 0 && LowestOwn[Left - 1] > Row && LowestOwn[Left - 1] < HeaderRows.size())
            {
                Paths[Column].push_back(Cells[Left - 1]);
            }
        }
    }
    return Paths;
}

bool IsColumnNumbering(const TCsvRecord& Record)
{
    std::size_t Expected = 1;
    for (const TCsvField& Field : Record.Fields)
    {
        const std::string_view Text = TrimmedCell(Field.Value);
        if (Text.empty())
        {
            continue;
        }
        if (Text != std::to_string(Expected))
        {
            return false;
        }
        ++Expected;
    }
    return Expected > 3;
}
