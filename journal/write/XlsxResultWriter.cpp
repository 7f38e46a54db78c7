#include "XlsxResultWriter.h"

#include "JournalColumns.h"
#include "JournalValues.h"
#include "JournalComma.h"
#include "NumberText.h"
#include "ResultFields.h"
#include "XlsxJournalRows.h"

#include <algorithm>
#include <utility>

namespace
{

// The rows whose texts the column widths are fitted to; a journal's first thousand
// lines show what its columns hold.
constexpr std::size_t FittedRows = 1000;
constexpr double MinWidth = 6.0;
constexpr double MaxWidth = 60.0;

using TOwn = TStyleSheet::TOwn;

TOwn FixedStyle(int Digits, bool Failed)
{
    switch (Digits)
    {
    case 3:
        return Failed ? TOwn::Failed3 : TOwn::Fixed3;
    case 2:
        return Failed ? TOwn::Failed2 : TOwn::Fixed2;
    case 1:
        return Failed ? TOwn::Failed1 : TOwn::Fixed1;
    default:
        return Failed ? TOwn::Failed : TOwn::Plain;
    }
}

constexpr std::size_t ToIndex(TResultColumn Column)
{
    return static_cast<std::size_t>(Column);
}

std::size_t Characters(std::string_view Utf8)
{
    return static_cast<std::size_t>(
        std::count_if(Utf8.begin(), Utf8.end(), [](char C) { return (C & 0xC0) != 0x80; }));
}

// A CSV field that a spreadsheet opens as a number: an optional minus, digits, and at
// most one decimal mark followed by digits; no leading zero before other digits, so that
// codes such as "007" stay texts. Gives the number as XML writes it.
bool PlainNumber(std::string_view Text, std::string& Xml)
{
    Xml.clear();
    std::size_t Pos = 0;
    if (Pos < Text.size() && Text[Pos] == '-')
    {
        Xml += '-';
        ++Pos;
    }
    const std::size_t Start = Pos;
    while (Pos < Text.size() && Text[Pos] >= '0' && Text[Pos] <= '9')
    {
        Xml += Text[Pos++];
    }
    const std::size_t Whole = Pos - Start;
    if (Whole == 0 || Whole > 15 || (Whole > 1 && Text[Start] == '0'))
    {
        return false;
    }
    if (Pos < Text.size() && (Text[Pos] == ',' || Text[Pos] == '.'))
    {
        Xml += '.';
        const std::size_t Fraction = ++Pos;
        while (Pos < Text.size() && Text[Pos] >= '0' && Text[Pos] <= '9')
        {
            Xml += Text[Pos++];
        }
        if (Pos == Fraction || Pos - Fraction > 15)
        {
            return false;
        }
    }
    return Pos == Text.size();
}

} // namespace

TXlsxResultWriter::TXlsxResultWriter(std::ostream& Stream, std::string SheetName,
                                     std::size_t HeaderRow, const TXlsxJournalRows* Source,
                                     TEncoding Encoding)
    : FWriter(Stream, Source != nullptr ? &Source->SharedStrings() : nullptr),
      FStyles(Source != nullptr ? std::string_view(Source->StylesXml()) : std::string_view()),
      FSheetName(std::move(SheetName)), FHeaderRow(HeaderRow), FSource(Source), FEncoding(Encoding)
{
    for (TSection Section = 0; Section < SectionCount; ++Section)
    {
        FSections[Section] = SectionText(Section);
        std::replace(FSections[Section].begin(), FSections[Section].end(), ',', '.');
    }
    // The checked sheet is wide: it prints across, fitted to the page's width, with the
    // header on every page.
    FWriter.BeginSheet(FSheetName, HeaderRow, {true, true, HeaderRow});
}

void TXlsxResultWriter::Measure(std::size_t Column, std::size_t Count)
{
    if (FRow < FHeaderRow || FRow > FHeaderRow + FittedRows)
    {
        return; // titles may be merged across columns; later rows come after the fitting
    }
    if (FLongest.size() <= Column)
    {
        FLongest.resize(Column + 1, 0);
    }
    FLongest[Column] = std::max(FLongest[Column], Count);
}

void TXlsxResultWriter::FitWidths()
{
    std::vector<double> Widths(FLongest.size(), 0.0);
    for (std::size_t Column = 0; Column < FLongest.size(); ++Column)
    {
        if (FLongest[Column] > 0)
        {
            Widths[Column] =
                std::clamp(static_cast<double>(FLongest[Column]) * 1.1 + 2.0, MinWidth, MaxWidth);
        }
    }
    // The sheet's own widths stand where its columns keep their places.
    if (FSource != nullptr && FKeepsAll)
    {
        for (const TColumnWidth& Declared : FSource->Widths())
        {
            for (std::size_t Column = Declared.First;
                 Column <= Declared.Last && Column < Widths.size(); ++Column)
            {
                Widths[Column] = Declared.Width;
            }
        }
    }
    FWriter.SetWidths(Widths);
}

void TXlsxResultWriter::BeginRow()
{
    ++FRow;
    FWriter.BeginRow(FRow);
    if (FSource == nullptr)
    {
        return;
    }
    FCellOfField.clear();
    const std::vector<TSheetCell>& Cells = FSource->Cells();
    for (std::size_t Index = 0; Index < Cells.size(); ++Index)
    {
        if (FCellOfField.size() <= Cells[Index].Column)
        {
            FCellOfField.resize(Cells[Index].Column + 1, -1);
        }
        FCellOfField[Cells[Index].Column] = static_cast<int>(Index);
    }
}

void TXlsxResultWriter::EndRow()
{
    FWriter.EndRow();
    if (FRow == FHeaderRow + FittedRows)
    {
        FitWidths();
    }
}

void TXlsxResultWriter::InputCell(const TCsvRecord& Record, std::size_t Field, std::size_t Column,
                                  TOwn Row)
{
    // A failing row is filled across, its empty cells too.
    const auto Empty = [this, Column, Row]
    {
        if (Row == TOwn::Failed)
        {
            FWriter.Blank(Column, FStyles.Own(Row));
        }
    };
    if (Field >= Record.Fields.size())
    {
        Empty();
        return;
    }
    if (FSource != nullptr)
    {
        if (Field >= FCellOfField.size() || FCellOfField[Field] < 0)
        {
            Empty();
            return;
        }
        const TSheetCell& Cell = FSource->Cells()[static_cast<std::size_t>(FCellOfField[Field])];
        const std::string_view Shown = Record.Fields[Field].Value;
        Measure(Column, Characters(Shown));
        const std::uint32_t Style = InputStyle(Cell.Style, Row);
        switch (Cell.Kind)
        {
        case TCellKind::Number:
            FWriter.Number(Column, Cell.Text, Style);
            return;
        case TCellKind::Boolean:
            FWriter.Boolean(Column, Cell.Text == "1", Style);
            return;
        case TCellKind::Error:
            FWriter.Error(Column, Cell.Text, Style);
            return;
        case TCellKind::Text:
            if (Cell.SharedIndex != TSheetCell::NotShared)
            {
                FWriter.SharedText(Column, Cell.SharedIndex, Style);
            }
            else
            {
                FWriter.Text(Column, Cell.Text, Style);
            }
            return;
        }
        return;
    }
    const std::string Utf8 = ToUtf8(Record.Fields[Field].Value, FEncoding);
    if (Utf8.empty())
    {
        Empty();
        return;
    }
    Measure(Column, Characters(Utf8));
    const std::uint32_t Style = FStyles.Own(Row);
    if (PlainNumber(TrimmedCell(Utf8), FText))
    {
        FWriter.Number(Column, FText, Style);
    }
    else
    {
        FWriter.Text(Column, Utf8, Style);
    }
}

std::uint32_t TXlsxResultWriter::InputStyle(std::uint32_t Own, TOwn Row)
{
    switch (Row)
    {
    case TOwn::Failed:
        return FStyles.InputFailed(Own);
    case TOwn::Bold: // a header cell of the input's own style keeps it
        return FStyles.Input(Own) != 0 ? FStyles.Input(Own) : FStyles.Own(TOwn::Bold);
    default:
        return FStyles.Input(Own);
    }
}

std::size_t TXlsxResultWriter::InputCells(const TCsvRecord& Record, const TJournalLayout& Layout,
                                          TOwn Row)
{
    std::size_t Column = 0;
    for (std::size_t Field = 0; Field < Layout.FieldCount(); ++Field)
    {
        if (Layout.Kept[Field])
        {
            InputCell(Record, Field, Column++, Row);
        }
    }
    return Column;
}

void TXlsxResultWriter::ExtraCells(const TCsvRecord& Record, const TJournalLayout& Layout,
                                   std::size_t Column, TOwn Row)
{
    if (!HasExtraFields(Record, Layout))
    {
        return;
    }
    for (std::size_t Field = Layout.FieldCount(); Field < Record.Fields.size(); ++Field)
    {
        InputCell(Record, Field, Column++, Row);
    }
}

void TXlsxResultWriter::PadTo(std::size_t Column)
{
    for (; FPadding && FNextColumn < Column; ++FNextColumn)
    {
        FWriter.Blank(FNextColumn, FStyles.Own(TOwn::Failed));
    }
    FNextColumn = std::max(FNextColumn, Column + 1);
}

void TXlsxResultWriter::ResultNumber(std::size_t Column, double Value, int Digits, bool Failed)
{
    PadTo(Column);
    FText.clear();
    AppendFixed(Value, Digits, '.', FText);
    Measure(Column, FText.size());
    FWriter.Number(Column, FText, FStyles.Own(FixedStyle(Digits, Failed)));
}

void TXlsxResultWriter::ResultText(std::size_t Column, std::string_view Text, TOwn Style,
                                   bool Recurring)
{
    if (!Text.empty())
    {
        PadTo(Column);
        Measure(Column, Characters(Text));
        if (Recurring)
        {
            FWriter.RepeatedText(Column, Text, FStyles.Own(Style));
        }
        else
        {
            FWriter.Text(Column, Text, FStyles.Own(Style));
        }
    }
}

void TXlsxResultWriter::ResultSection(std::size_t Column, const std::optional<TSection>& Section,
                                      TOwn Style)
{
    if (Section)
    {
        PadTo(Column);
        Measure(Column, FSections[*Section].size());
        FWriter.Number(Column, FSections[*Section], FStyles.Own(Style));
    }
}

void TXlsxResultWriter::FaultCells(std::size_t First, const TLineResult& Result, bool Failed)
{
    const TOwn Base = Failed ? TOwn::Failed : TOwn::Plain;
    if (Result.K)
    {
        ResultNumber(First + ToIndex(TResultColumn::K), *Result.K, 2, Failed);
    }
    ResultSection(First + ToIndex(TResultColumn::ShortCircuitSection), Result.ShortCircuitSection,
                  Base);
    if (Result.ProtectionRating)
    {
        PadTo(First + ToIndex(TResultColumn::ProtectionRating));
        FText = NumberToGeneralText(*Result.ProtectionRating, JournalComma());
        std::replace(FText.begin(), FText.end(), JournalComma().Text().front(), '.');
        Measure(First + ToIndex(TResultColumn::ProtectionRating), FText.size());
        FWriter.Number(First + ToIndex(TResultColumn::ProtectionRating), FText, FStyles.Own(Base));
    }
    if (Result.FinalPermissibleCurrent)
    {
        ResultNumber(First + ToIndex(TResultColumn::FinalPermissibleCurrent),
                     *Result.FinalPermissibleCurrent, 2, Failed);
    }
}

// The drop from the source, its path and a feeder's board load, from First on.
void TXlsxResultWriter::NetworkCells(std::size_t First, const TLineResult& Result, bool Failed)
{
    if (Result.SourceDrop)
    {
        ResultNumber(First, *Result.SourceDrop, 2, Failed);
    }
    ResultText(First + 1, Result.SourcePath, Failed ? TOwn::Failed : TOwn::Plain, false);
    if (Result.BoardLoad)
    {
        ResultNumber(First + 2, *Result.BoardLoad, Result.Digits, Failed);
    }
}

void TXlsxResultWriter::Title(const TCsvRecord& Record)
{
    BeginRow();
    for (std::size_t Field = 0; Field < Record.Fields.size(); ++Field)
    {
        InputCell(Record, Field, Field, TOwn::Plain);
    }
    EndRow();
}

void TXlsxResultWriter::Header(const TCsvRecord& Record, const TJournalLayout& Layout)
{
    FKeepsAll = Layout.KeepsAll;
    FResultColumns = (Layout.HasFaultColumns() ? ResultColumnCount : BasicResultColumnCount) +
                     (Layout.Network ? NetworkResultColumnCount : 0);
    FNetwork = Layout.Network;
    BeginRow();
    std::size_t Column = InputCells(Record, Layout, TOwn::Bold);
    for (std::size_t Result = 0; Result < FResultColumns; ++Result)
    {
        ResultText(Column++, TResultFields::ColumnName(Result, FResultColumns), TOwn::Bold);
    }
    ExtraCells(Record, Layout, Column, TOwn::Bold);
    EndRow();
}

void TXlsxResultWriter::Blank(const TCsvRecord& Record, const TJournalLayout& Layout)
{
    BeginRow();
    InputCells(Record, Layout, TOwn::Plain);
    EndRow();
}

void TXlsxResultWriter::Line(const TCsvRecord& Record, const TJournalLayout& Layout,
                             const TLineResult& Result, std::string_view Error,
                             const std::string& Cable)
{
    if (Error.empty() && Result.Computed && Result.FinalSection)
    {
        auto& [Metres, Lines] = FOrder[{Cable, *Result.FinalSection}];
        Metres += Result.CableLength;
        ++Lines;
    }
    const bool Failed = !Error.empty();
    const TOwn Base = Failed ? TOwn::Failed : TOwn::Plain;
    BeginRow();
    const std::size_t First = InputCells(Record, Layout, Base);
    // A failing row's empty result cells are filled too, so that the whole row shows red.
    FPadding = Failed;
    FNextColumn = First;
    const auto At = [First](TResultColumn Column)
    { return First + static_cast<std::size_t>(Column); };
    if (Result.LoadComputed)
    {
        ResultNumber(At(TResultColumn::Current), Result.Current, Result.Digits, Failed);
        ResultNumber(At(TResultColumn::Power), Result.Power, Result.Digits, Failed);
    }
    if (Result.Computed)
    {
        ResultSection(At(TResultColumn::HeatingSection), Result.HeatingSection, Base);
        if (Result.CheckedSection)
        {
            ResultNumber(At(TResultColumn::PermissibleCurrent), Result.PermissibleCurrent, 2,
                         Failed);
        }
        if (Result.LoadPercent)
        {
            ResultNumber(At(TResultColumn::Load), *Result.LoadPercent, 1, Failed);
        }
        if (Result.Drop)
        {
            ResultNumber(At(TResultColumn::DropPercent), Result.Drop->Percent, 2, Failed);
            ResultNumber(At(TResultColumn::DropVolts), Result.Drop->Volts, 2, Failed);
        }
        ResultSection(At(TResultColumn::FinalSection), Result.FinalSection, Base);
        ResultText(At(TResultColumn::Governing), GoverningText(Result.Governing), Base);
    }
    // A message names its line's own values, so it is no text that recurs.
    ResultText(At(TResultColumn::Error), Error, TOwn::FailedError, false);
    const std::size_t NetworkColumns = FNetwork ? NetworkResultColumnCount : 0;
    if (FResultColumns - NetworkColumns > BasicResultColumnCount && Result.Computed)
    {
        FaultCells(First, Result, Failed);
    }
    if (FNetwork)
    {
        NetworkCells(First + FResultColumns - NetworkColumns, Result, Failed);
    }
    PadTo(First + FResultColumns);
    FPadding = false;
    ExtraCells(Record, Layout, First + FResultColumns, Base);
    EndRow();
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
    ++FRow;
    FWriter.BeginRow(++FRow);
    FWriter.Text(0, "Кабель к заказу", FStyles.Own(TOwn::Bold));
    FWriter.EndRow();
    FWriter.BeginRow(++FRow);
    FWriter.Text(0, "Марка кабеля", FStyles.Own(TOwn::Bold));
    FWriter.Text(1, "Сечение, мм2", FStyles.Own(TOwn::Bold));
    FWriter.Text(2, "Длина к заказу, м", FStyles.Own(TOwn::Bold));
    FWriter.Text(3, "Строк", FStyles.Own(TOwn::Bold));
    FWriter.EndRow();
    std::size_t Longest = 40;
    for (const auto& [Key, Total] : FOrder)
    {
        FWriter.BeginRow(++FRow);
        FWriter.Text(0, Key.first);
        FWriter.Number(1, FSections[Key.second]);
        FText.clear();
        AppendFixed(Total.first, 1, '.', FText);
        FWriter.Number(2, FText, FStyles.Own(TOwn::Fixed1));
        FWriter.Number(3, std::to_string(Total.second));
        FWriter.EndRow();
        Longest = std::max(Longest, Characters(Key.first) + 2);
    }
    FWriter.BeginRow(++FRow);
    FWriter.Text(0, "Длина к заказу — сумма длин линий, умноженных на число кабелей в фидере; "
                    "строки с ошибками не учтены.");
    FWriter.EndRow();
    FWriter.SetWidths({std::min(static_cast<double>(Longest), MaxWidth), 14.0, 18.0, 8.0});
    FWriter.EndSheet();
}

void TXlsxResultWriter::Finish(const TJournalSummary& Summary)
{
    FitWidths();
    FWriter.EndSheet(FSource != nullptr && FKeepsAll ? FSource->Merged()
                                                     : std::vector<std::string>());
    WriteSummary(Summary);
    FWriter.Finish(FStyles.Xml());
}
