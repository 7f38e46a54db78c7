#include "JournalLayout.h"

#include "JournalValues.h"
#include "QuotedText.h"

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
    TJournalLayout Layout;
    Layout.Index.fill(TJournalLayout::Absent);
    bool InResults = false; // past a column that only a result is called
    for (std::size_t Field = 0; Field < Header.Fields.size(); ++Field)
    {
        const std::string Text(TrimmedCell(ToUtf8(Header.Fields[Field].Value, Encoding)));
        const std::optional<TColumn> Column = ColumnNamed(Text);
        const bool Result = IsResultColumn(Text) && (InResults || !Column);
        InResults = InResults || Result;
        Layout.Headers.push_back(Text);
        Layout.Kept.push_back(!Result);
        Layout.KeepsAll = Layout.KeepsAll && !Result;
        if (!Column || Result)
        {
            continue;
        }
        std::size_t& Index = Layout.Index[static_cast<std::size_t>(*Column)];
        if (Index != TJournalLayout::Absent)
        {
            throw TLayoutError(
                "столбец " + Quoted(ColumnInfo(*Column).Name) +
                " встречается в заголовке дважды: " + QuotedValue(Layout.Headers[Index]) +
                " (столбец " + std::to_string(Index + 1) + ") и " + QuotedValue(Text) +
                " (столбец " + std::to_string(Field + 1) + ")");
        }
        Index = Field;
    }
    return Layout;
}
