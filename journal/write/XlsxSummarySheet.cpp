// The result workbook's sheet «Итог»: the counts of the summary, then the cable to order
// by group, as the report orders it, with the note on how the lengths are made.

#include "XlsxResultWriter.h"

#include "JournalSummary.h"
#include "NumberText.h"
#include "ResultFields.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace
{

using TOwn = TStyleSheet::TOwn;

// The characters of a line of the order's note on the sheet «Итог»: as wide as its table.
constexpr std::size_t NoteLineLength = 110;

} // namespace

// Text broken between words into lines of at most Length characters.
std::vector<std::string> TXlsxResultWriter::WrappedLines(std::string_view Text, std::size_t Length)
{
    std::vector<std::string> Lines(1);
    std::size_t Start = 0;
    while (Start < Text.size())
    {
        const std::size_t Space = Text.find(' ', Start);
        const std::string_view Word = Text.substr(
            Start, Space == std::string_view::npos ? Text.size() - Start : Space - Start);
        if (!Lines.back().empty() && Characters(Lines.back()) + 1 + Characters(Word) > Length)
        {
            Lines.emplace_back();
        }
        Lines.back().append(Lines.back().empty() ? "" : " ").append(Word);
        Start = Space == std::string_view::npos ? Text.size() : Space + 1;
    }
    return Lines;
}

// The same rows as the report's, with numbers as numbers.
void TXlsxResultWriter::WriteOrder(std::string_view Title, TOrderGroup Group, std::size_t& Longest)
{
    const TOwn Bold = TOwn::Bold;
    ++FRow;
    FWriter.BeginRow(++FRow);
    FWriter.Text(0, Title, FStyles.Own(Bold));
    FWriter.EndRow();
    FWriter.BeginRow(++FRow);
    FWriter.Text(0, Group == TOrderGroup::Unbranded ? "Изоляция, температура жилы" : "Марка",
                 FStyles.Own(Bold));
    FWriter.Text(1, Group == TOrderGroup::CoresNotGiven ? "Сечение, мм2" : "Жилы × сечение, мм2",
                 FStyles.Own(Bold));
    FWriter.Text(2, "Длина к заказу, м", FStyles.Own(Bold));
    FWriter.Text(3, "Линий", FStyles.Own(Bold));
    FWriter.Text(4, "В т. ч. взамен не прошедших, м", FStyles.Own(Bold));
    FWriter.EndRow();
    const auto Metres = [this](std::size_t Column, double Length, TOwn Style)
    {
        FText.clear();
        AppendFixed(FOrder.Ordered(Length), 1, '.', FText);
        FWriter.Number(Column, FText, FStyles.Own(Style));
    };
    const TOrderItems& Items = FOrder.Items(Group);
    const std::vector<TOrderTotal> Totals = FOrder.Totals(Group);
    auto Total = Totals.begin();
    for (auto Entry = Items.begin(); Entry != Items.end(); ++Entry)
    {
        const auto& [Key, Item] = *Entry;
        FWriter.BeginRow(++FRow);
        FWriter.Text(0, Key.Cable);
        FWriter.Text(1, OrderSizeText(Key.Cores, Key.Section, ','));
        Metres(2, Item.Length, TOwn::Fixed1);
        FWriter.Number(3, std::to_string(Item.Lines));
        if (Item.Replacing > 0.0)
        {
            Metres(4, Item.Replacing, TOwn::Fixed1);
        }
        FWriter.EndRow();
        Longest = std::max(Longest, Characters(Key.Cable) + 2);
        const auto Next = std::next(Entry);
        if (Next != Items.end() && Next->first.Cable == Key.Cable)
        {
            continue;
        }
        // A cable of more than one size gets its total after its last size.
        if (Total != Totals.end() && Total->Sum.Lines > Item.Lines)
        {
            FWriter.BeginRow(++FRow);
            FWriter.Text(0, Key.Cable + ", всего", FStyles.Own(Bold));
            Metres(2, Total->Sum.Length, TOwn::Fixed1);
            FWriter.Number(3, std::to_string(Total->Sum.Lines));
            if (Total->Sum.Replacing > 0.0)
            {
                Metres(4, Total->Sum.Replacing, TOwn::Fixed1);
            }
            FWriter.EndRow();
        }
        ++Total;
    }
}

void TXlsxResultWriter::WriteSummary(const TJournalSummary& Summary)
{
    FWriter.BeginSheet(FSheetName == "Итог" ? "Итог проверки" : "Итог", 0, {false, true, 0});
    FRow = 0;
    const auto Count = [this](std::string_view Label, std::size_t Value)
    {
        FWriter.BeginRow(++FRow);
        FWriter.Text(0, Label);
        FWriter.Number(1, std::to_string(Value));
        FWriter.EndRow();
    };
    FWriter.BeginRow(++FRow);
    FWriter.Text(0, "Проверка кабельного журнала, лист «" + FSheetName + "»",
                 FStyles.Own(TOwn::Bold));
    FWriter.EndRow();
    for (const TSummaryRow& Counted : SummaryRows(Summary))
    {
        Count(Counted.Label, Counted.Value);
    }
    std::size_t Longest = 40;
    WriteOrder("Кабель к заказу", TOrderGroup::Ready, Longest);
    // A long text would run past the table and shrink the printed page: a row per line.
    for (const std::string& Line : WrappedLines(OrderNote(FOrder, ','), NoteLineLength))
    {
        FWriter.BeginRow(++FRow);
        FWriter.Text(0, Line);
        FWriter.EndRow();
    }
    if (!FOrder.Items(TOrderGroup::CoresNotGiven).empty())
    {
        WriteOrder("Число жил не указано — к заказу не готово", TOrderGroup::CoresNotGiven,
                   Longest);
    }
    if (!FOrder.Items(TOrderGroup::Unbranded).empty())
    {
        WriteOrder("Марка не указана — к заказу не готово", TOrderGroup::Unbranded, Longest);
    }
    FWriter.SetWidths({std::min(static_cast<double>(Longest), MaxWidth), 22.0, 18.0, 8.0, 30.0});
    FWriter.EndSheet();
}
