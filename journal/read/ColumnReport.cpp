/*
 * Puts a journal's layout into Russian lines for the designer: what each column was read as, what
 * was left unread, and what joined loads add. Layout.Index gives the field for each TColumn, so
 * the functions that walk the fields search it backwards, by value. The header alone is enough for
 * the Describe functions; TUnreadColumnWatch also needs cells, so records are passed to Watch
 * first and Warnings then sums up what was seen.
 */
#include "ColumnReport.h"

#include "CableSizeText.h"
#include "CellUnits.h"
#include "JournalValues.h"
#include "QuotedText.h"

#include <algorithm>

namespace
{

// What the program takes a column for, in a word or two.
std::string_view Reading(TColumn Column)
{
    switch (Column)
    {
    case TColumn::Position:
        return "позиция";
    case TColumn::Designation:
        return "обозначение кабеля";
    case TColumn::Consumer:
        return "потребитель";
    case TColumn::From:
        return "откуда";
    case TColumn::To:
        return "куда";
    case TColumn::Power:
        return "мощность";
    case TColumn::Current:
        return "ток";
    case TColumn::Voltage:
        return "напряжение";
    case TColumn::CurrentSort:
        return "род тока";
    case TColumn::Phases:
        return "фазы";
    case TColumn::PowerFactor:
        return "cos φ";
    case TColumn::Register:
        return "регистр";
    case TColumn::Brand:
        return "марка кабеля";
    case TColumn::Material:
        return "материал изоляции";
    case TColumn::CoreMaxTemp:
        return "температура жилы";
    case TColumn::EnvTemp:
        return "температура среды";
    case TColumn::LoadRegime:
        return "режим нагрузки";
    case TColumn::Cores:
        return "число жил";
    case TColumn::CoreSizes:
        return "жилы × сечение";
    case TColumn::Laying:
        return "прокладка";
    case TColumn::MetalSheath:
        return "металлическая оболочка";
    case TColumn::CableCount:
        return "кабелей в фидере";
    case TColumn::Length:
        return "длина";
    case TColumn::Section:
        return "сечение";
    case TColumn::DropLimit:
        return "допустимое падение";
    case TColumn::LaidBrand:
        return "марка проложенного кабеля";
    case TColumn::LaidCoreSizes:
        return "жилы × сечение проложенного кабеля";
    case TColumn::LaidLength:
        return "длина проложенного кабеля";
    case TColumn::ShortCircuitCurrent:
        return "ток КЗ";
    case TColumn::ClearingTime:
        return "время отключения";
    case TColumn::ProtectionRating:
        return "защита";
    case TColumn::ProtectionType:
        return "тип защиты";
    case TColumn::KFactor:
        return "k";
    case TColumn::InstantaneousSetting:
        return "уставка отсечки";
    }
    // Reached only by a value that has no case above; the caller's line then ends at its arrow.
    return "";
}

bool IsRead(const TJournalLayout& Layout, std::size_t Field)
{
    return std::find(Layout.Index.begin(), Layout.Index.end(), Field) != Layout.Index.end();
}

// What a cell of an unread column looks like, if it looks like something the check needs.
std::string_view LooksLike(std::string_view Utf8)
{
    // The sizes need their own readers: «КНР 3×2,5» does not start with a number, so SplitUnit
    // would find no unit in it.
    if (ReadCableSize(Utf8) || SizeAfterBrand(Utf8) != std::string_view::npos)
    {
        return "размеры кабеля";
    }
    const TNumberAndUnit Split = SplitUnit(Utf8);
    // A bare number does not tell its quantity, so it gives no ground for a warning.
    if (Split.Unit.empty())
    {
        return {};
    }
    // Only loads and lengths are asked about: «16 А» gives loads and «25 м» a length, while «380
    // В» has a unit but falls through to the empty answer.
    if (IsUnitOf(TColumn::Power, Split.Unit) || IsUnitOf(TColumn::Current, Split.Unit))
    {
        return "нагрузки";
    }
    if (IsUnitOf(TColumn::Length, Split.Unit))
    {
        return "длины";
    }
    return {};
}

} // namespace

std::vector<std::string> DescribeColumns(const TJournalLayout& Layout)
{
    std::vector<std::string> Lines;
    // Walking the fields rather than Index keeps the lines in the order of the file's columns.
    for (std::size_t Field = 0; Field < Layout.FieldCount(); ++Field)
    {
        const auto Column = std::find(Layout.Index.begin(), Layout.Index.end(), Field);
        if (Column != Layout.Index.end())
        {
            // The place in Index is the column's numeric value, so the distance from its start
            // turns back into a TColumn. Were two columns read from one field, the first in
            // TColumn order would be named.
            Lines.push_back(
                QuotedValue(Layout.Headers[Field]) + " → " +
                std::string(Reading(static_cast<TColumn>(Column - Layout.Index.begin()))));
        }
    }
    return Lines;
}

std::string DescribeUnreadColumns(const TJournalLayout& Layout)
{
    std::string Unread;
    for (std::size_t Field = 0; Field < Layout.FieldCount(); ++Field)
    {
        // A field that is not kept is left out, because the message says that the listed ones are
        // carried over. A blank header is left out too, having no name to quote.
        if (!IsRead(Layout, Field) && Layout.Kept[Field] && !Layout.Headers[Field].empty())
        {
            Unread += (Unread.empty() ? "" : ", ") + QuotedValue(Layout.Headers[Field]);
        }
    }
    return Unread.empty() ? Unread : "не прочитаны, переносятся как есть: " + Unread;
}

std::vector<std::string> DescribeJoinedColumns(const TJournalLayout& Journal,
                                               const TJournalLayout& Loads, TColumn Key,
                                               const std::string& LoadsName)
{
    std::vector<std::string> Lines = {"нагрузки из " + LoadsName + " по " +
                                      QuotedValue(Journal.HeaderOf(Key))};
    for (std::size_t Column = 0; Column < ColumnCount; ++Column)
    {
        const TColumn Joined = static_cast<TColumn>(Column);
        // A column is listed only when the loads have it and the journal does not, so a key
        // present in both is named in the first line alone. These lines follow the order of
        // TColumn, not of the file.
        if (Loads.Has(Joined) && !Journal.Has(Joined))
        {
            Lines.push_back(QuotedValue(Loads.HeaderOf(Joined)) + " из " + LoadsName + " → " +
                            std::string(Reading(Joined)));
        }
    }
    return Lines;
}

// The layout is held by reference and Warnings reads its headers, so it must outlive this object.
// Unlike DescribeUnreadColumns, the watch takes in fields with a blank header.
TUnreadColumnWatch::TUnreadColumnWatch(const TJournalLayout& Layout, TEncoding Encoding)
    : FLayout(Layout), FEncoding(Encoding)
{
    for (std::size_t Field = 0; Field < Layout.FieldCount(); ++Field)
    {
        if (!IsRead(Layout, Field) && Layout.Kept[Field])
        {
            FUnread.push_back(Field);
        }
    }
    // Both run parallel to FUnread, one slot for each watched field; an empty FFound slot means
    // that nothing was recognised there yet.
    FFound.resize(FUnread.size());
    FExample.resize(FUnread.size());
}

void TUnreadColumnWatch::Watch(const TCsvRecord& Record)
{
    // Past the limit a record costs only this comparison, so Watch can be called for a whole long
    // journal.
    if (FLines >= WatchedLines)
    {
        return;
    }
    ++FLines;
    for (std::size_t Unread = 0; Unread < FUnread.size(); ++Unread)
    {
        const std::size_t Field = FUnread[Unread];
        // The first cell recognised settles the column and stays as its example. The size test
        // guards against a record with fewer fields than the header.
        if (!FFound[Unread].empty() || Field >= Record.Fields.size())
        {
            continue;
        }
        const std::string_view Raw = TrimmedCell(Record.Fields[Field].Value);
        if (Raw.empty())
        {
            continue;
        }
        // LooksLike compares with UTF-8 spellings, so the cell is converted first; blank cells
        // have already been skipped and cost no conversion.
        const std::string Utf8 = ToUtf8(Raw, FEncoding);
        if (const std::string_view Looks = LooksLike(Utf8); !Looks.empty())
        {
            FFound[Unread] = Looks;
            FExample[Unread] = Utf8;
        }
    }
}

std::vector<std::string> TUnreadColumnWatch::Warnings() const
{
    std::vector<std::string> Lines;
    for (std::size_t Unread = 0; Unread < FUnread.size(); ++Unread)
    {
        if (FFound[Unread].empty())
        {
            continue;
        }
        const std::string& Header = FLayout.Headers[FUnread[Unread]];
        // A column without a header is named by its number counted from 1: field 6 becomes «№ 7».
        Lines.push_back(
            "внимание: столбец " +
            (Header.empty() ? "№ " + std::to_string(FUnread[Unread] + 1) : QuotedValue(Header)) +
            " не прочитан, а в нём " + FFound[Unread] + " (" + QuotedValue(FExample[Unread]) +
            "): назовите его, как в справке");
    }
    return Lines;
}
