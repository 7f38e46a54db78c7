/*
 * Maps a journal's header to field positions. A single header record is turned into a header of
 * one row, so both forms of ReadLayout share the same matching. Going left to right, that matching
 * takes each field for an input column, an earlier result or an unknown column. Input columns are
 * indexed, results are marked as not kept, and unknown columns are kept without an index.
 */
#include "JournalLayout.h"

#include "JournalValues.h"
#include "QuotedText.h"
#include "TextFold.h"

#include <algorithm>

#include <string_view>

namespace
{

std::optional<TColumn> FieldColumn(const TCsvField& Field, TEncoding Encoding)
{
    return ColumnNamed(TrimmedCell(ToUtf8(Field.Value, Encoding)));
}

} // namespace

bool IsHeaderRecord(const TCsvRecord& Record, TEncoding Encoding)
{
    for (const TCsvField& Field : Record.Fields)
    {
        const std::optional<TColumn> Column = FieldColumn(Field, Encoding);
        if (Column == TColumn::Power || Column == TColumn::Current)
        {
            return true;
        }
    }
    return false;
}

bool HasExtraFields(const TCsvRecord& Record, const TJournalLayout& Layout)
{
    // Starts at the first field past the header, so blank cells left by trailing separators do not
    // count as extra.
    for (std::size_t Index = Layout.FieldCount(); Index < Record.Fields.size(); ++Index)
    {
        if (!TrimmedCell(Record.Fields[Index].Value).empty())
        {
            return true;
        }
    }
    return false;
}

bool TJournalLayout::HasFaultColumns() const
{
    if (JoinedFaultColumns)
    {
        return true;
    }
    // Walks the enumeration by number, which needs TColumn to run from 0 to ColumnCount - 1
    // without gaps.
    for (std::size_t Column = 0; Column < ColumnCount; ++Column)
    {
        if (IsFaultColumn(static_cast<TColumn>(Column)) && Index[Column] != Absent)
        {
            return true;
        }
    }
    return false;
}

TJournalLayout ReadLayout(const TCsvRecord& Header, TEncoding Encoding)
{
    return ReadLayout(THeaderCells{HeaderTexts(Header, Encoding)});
}

namespace
{

// Looks at the cells above the lowest one, by the start of their text. The path must not be empty,
// since end() - 1 is taken; PathColumn returns before the call in that case.
bool UnderLaid(const std::vector<std::string>& Path)
{
    return std::any_of(Path.begin(), Path.end() - 1,
                       [](const std::string& Cell)
                       { return SpreadsheetKey(Cell).starts_with(SpreadsheetKey("проложен")); });
}

std::string JoinedPath(const std::vector<std::string>& Path)
{
    std::string Text;
    for (const std::string& Cell : Path)
    {
        Text += (Text.empty() ? "" : " › ") + Cell;
    }
    return Text;
}

// The column a header path names, if any.
std::optional<TColumn> PathColumn(const std::vector<std::string>& Path)
{
    if (Path.empty())
    {
        return std::nullopt;
    }
    std::optional<TColumn> Column = ColumnNamed(Path.back());
    if (Column && UnderLaid(Path))
    {
        // A column without a laid counterpart keeps its ordinary meaning even under «проложен».
        if (const std::optional<TColumn> Laid = LaidColumnOf(*Column))
        {
            Column = Laid;
        }
    }
    return Column;
}

} // namespace

TJournalLayout ReadLayout(const THeaderCells& HeaderRows)
{
    TJournalLayout Layout;
    Layout.Index.fill(TJournalLayout::Absent);
    Layout.HeaderRows = std::max<std::size_t>(HeaderRows.size(), 1);
    const THeaderCells Paths = ColumnPaths(HeaderRows);
    bool InResults = false; // past a column that only a result is called
    for (std::size_t Field = 0; Field < Paths.size(); ++Field)
    {
        const std::vector<std::string>& Path = Paths[Field];
        const std::string Text = Path.empty() ? std::string() : Path.back();
        const std::optional<TColumn> Column = PathColumn(Path);
        // A name that fits both an input column and a result is read as input until some earlier
        // field was surely a result; from then on it is a result.
        const bool Result = IsResultColumn(Text) && (InResults || !Column);
        InResults = InResults || Result;
        Layout.Headers.push_back(Text);
        Layout.Kept.push_back(!Result);
        Layout.KeepsAll = Layout.KeepsAll && !Result;
        if (!Column || Result)
        {
            continue;
        }
        const std::string Key = SpreadsheetKey(Text);
        // When an earlier field has the same lowest cell, both are renamed by their full paths, so
        // that «Марка» under «проложен» reads «проложен › Марка». This precedes the duplicate
        // check so that its message can tell the two apart.
        for (std::size_t Other = 0; Other < Field; ++Other)
        {
            if (!Paths[Other].empty() && SpreadsheetKey(Paths[Other].back()) == Key)
            {
                Layout.Headers[Other] = JoinedPath(Paths[Other]);
                Layout.Headers[Field] = JoinedPath(Path);
            }
        }
        std::size_t& Index = Layout.Index[static_cast<std::size_t>(*Column)];
        if (Index != TJournalLayout::Absent)
        {
            // Positions in the message count from 1: fields 2 and 5 are reported as columns 3 and
            // 6.
            throw TLayoutError(
                "столбец " + Quoted(ColumnInfo(*Column).Name) +
                " встречается в заголовке дважды: " + QuotedValue(Layout.Headers[Index]) +
                " (столбец " + std::to_string(Index + 1) + ") и " +
                QuotedValue(Layout.Headers[Field]) + " (столбец " + std::to_string(Field + 1) +
                ")");
        }
        Index = Field;
    }
    return Layout;
}
