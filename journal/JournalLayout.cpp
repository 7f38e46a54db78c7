/*
 * Matches the cells of a header record to the journal's known columns. A cell is brought to UTF-8
 * and trimmed before it is looked up, both when a header is being recognised and when its layout
 * is built. The layout then serves as the measure for later records, whose fields beyond it are
 * tolerated only while blank.
 */
#include "JournalLayout.h"

#include "JournalValues.h"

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
    // With a field count of 5, a record of 7 fields passes when its last two are blank and is
    // refused when either holds text.
    for (std::size_t Index = Layout.FieldCount(); Index < Record.Fields.size(); ++Index)
    {
        if (!TrimmedCell(Record.Fields[Index].Value).empty())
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
    for (std::size_t Field = 0; Field < Header.Fields.size(); ++Field)
    {
        const std::string Text(TrimmedCell(ToUtf8(Header.Fields[Field].Value, Encoding)));
        Layout.Headers.push_back(Text);
        Layout.Kept.push_back(!IsResultColumn(Text));
        Layout.KeepsAll = Layout.KeepsAll && Layout.Kept.back();
        const std::optional<TColumn> Column = ColumnNamed(Text);
        if (!Column)
        {
            // An unknown heading still has its entries in Headers and Kept, which must stay
            // parallel to the record's fields.
            continue;
        }
        std::size_t& Index = Layout.Index[static_cast<std::size_t>(*Column)];
        if (Index != TJournalLayout::Absent)
        {
            // Different headings may name one column, so both are quoted, with positions counted
            // from 1.
            throw TLayoutError("столбец «" + std::string(ColumnInfo(*Column).Name) +
                               "» встречается в заголовке дважды: «" + Layout.Headers[Index] +
                               "» (столбец " + std::to_string(Index + 1) + ") и «" + Text +
                               "» (столбец " + std::to_string(Field + 1) + ")");
        }
        Index = Field;
    }
    return Layout;
}
