/*
 * Indexes the rows of a load list by one key column and hands out a row's cells for a key of the
 * journal. The constructor copies the data rows into FRows; JoinOn then picks the column and fills
 * FIndex, so Find gives nullptr for every key until JoinOn has run. Find marks the rows it gives
 * and Unused reports the unmarked ones, so its answer is complete only after the last Find.
 */
#include "LoadTable.h"

#include "HeaderRows.h"
#include "JournalValues.h"
#include "QuotedText.h"
#include "TextFold.h"

#include <array>

namespace
{

constexpr std::array KeyColumns = {TColumn::Designation, TColumn::Position, TColumn::Consumer};

} // namespace

TLoadTable::TLoadTable(TJournalRows& Rows, const TJournalFormat& Format, std::string Name,
                       TEncoding JournalEncoding)
    : FName(std::move(Name)), FEncoding(JournalEncoding)
{
    FLayout = Format.Header.empty() ? TJournalLayout() : ReadLayout(Format.Header);
    TCsvRecord Record;
    std::size_t Row = 0;
    while (Rows.Next(Record))
    {
        // Row is raised before the comparison, so it counts from 1 and includes the header's rows:
        // with HeaderRow 2 the first load kept has Number 3.
        if (++Row <= Format.HeaderRow)
        {
            continue;
        }
        TLoadRow Load;
        Load.Number = Row;
        for (const std::string& Cell : HeaderTexts(Record, Format.Dialect.Encoding))
        {
            Load.Cells.push_back(
                JournalEncoding == TEncoding::Cp1251 ? Encoded(Cell, JournalEncoding) : Cell);
        }
        FRows.push_back(std::move(Load));
    }
}

TColumn TLoadTable::JoinOn(const TJournalLayout& Journal)
{
    const auto Shared =
        std::find_if(KeyColumns.begin(), KeyColumns.end(),
                     [&](TColumn Column) { return Journal.Has(Column) && FLayout.Has(Column); });
    if (Shared == KeyColumns.end())
    {
        throw TJournalFormatError("у журнала и списка нагрузок " + FName +
                                  " нет общего столбца, по которому их связать: «" +
                                  std::string(ColumnInfo(TColumn::Designation).Name) + "», «" +
                                  std::string(ColumnInfo(TColumn::Position).Name) + "» или «" +
                                  std::string(ColumnInfo(TColumn::Consumer).Name) + "»");
    }
    FKey = *Shared;
    const std::size_t Field = FLayout.At(FKey);
    for (std::size_t Index = 0; Index < FRows.size(); ++Index)
    {
        const TLoadRow& Load = FRows[Index];
        // A row may hold fewer cells than the header. One without a key cannot be matched, so it
        // stays out of the index, and Unused passes over it too.
        if (Field >= Load.Cells.size() || Load.Cells[Field].empty())
        {
            continue;
        }
        // Latin «H12» and Cyrillic «Н 12» both fold to «н12», so the second of them is refused as
        // a duplicate.
        const std::string Key = SpreadsheetKey(ToUtf8(Load.Cells[Field], FEncoding));
        const auto [Found, Inserted] = FIndex.emplace(Key, Index);
        if (!Inserted)
        {
            throw TJournalFormatError(
                "в списке нагрузок " + FName + " " + QuotedValue(FLayout.HeaderOf(FKey)) + " = " +
                QuotedValue(ToUtf8(Load.Cells[Field], FEncoding)) + " дважды: строки " +
                std::to_string(FRows[Found->second].Number) + " и " + std::to_string(Load.Number));
        }
    }
    return FKey;
}

const std::vector<std::string>* TLoadTable::Find(std::string_view KeyUtf8)
{
    const auto Found = FIndex.find(SpreadsheetKey(KeyUtf8));
    if (Found == FIndex.end())
    {
        return nullptr;
    }
    // FRows grows only in the constructor, so the pointer given here stays valid while the table
    // lives in place.
    FRows[Found->second].Used = true;
    return &FRows[Found->second].Cells;
}

std::vector<std::string> TLoadTable::Unused() const
{
    std::vector<std::string> Lines;
    const std::size_t Field = FLayout.At(FKey);
    for (const TLoadRow& Load : FRows)
    {
        if (!Load.Used && Field < Load.Cells.size() && !Load.Cells[Field].empty())
        {
            Lines.push_back("строка " + std::to_string(Load.Number) + " (" +
                            ClippedValue(ToUtf8(Load.Cells[Field], FEncoding)) + ")");
        }
    }
    return Lines;
}
