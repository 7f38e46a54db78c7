#include "XlsxResultWriter.h"

#include "JournalColumns.h"
#include "JournalValues.h"
#include "JournalComma.h"
#include "NumberText.h"
#include "ResultFields.h"
#include "XlsxJournalRows.h"
#include "xlsx/SheetReader.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>

namespace
{

// The rows whose texts the column widths are fitted to; a journal's first thousand
// lines show what its columns hold.
constexpr std::size_t FittedRows = 1000;
constexpr double MinWidth = 6.0;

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

// The columns that name a line, position and consumer, when they lead the sheet: printed at
// the left of every page across, so that each page says whose figures it shows. Only the
// first few: a block of repeated columns wider than that would leave no room for the rest.
std::size_t NamingColumns(const TJournalLayout& Layout)
{
    constexpr std::size_t MostRepeated = 3;
    std::size_t Count = 0;
    for (const TColumn Naming : {TColumn::Position, TColumn::Consumer})
    {
        if (!Layout.Has(Naming) || !Layout.Kept[Layout.At(Naming)])
        {
            continue;
        }
        // Its place in the result: the kept fields before it.
        const auto Kept = static_cast<std::size_t>(
            std::count(Layout.Kept.begin(),
                       Layout.Kept.begin() + static_cast<std::ptrdiff_t>(Layout.At(Naming)), true));
        if (Kept < MostRepeated)
        {
            Count = std::max(Count, Kept + 1);
        }
    }
    return Count;
}

} // namespace

std::size_t TXlsxResultWriter::Characters(std::string_view Utf8)
{
    return static_cast<std::size_t>(
        std::count_if(Utf8.begin(), Utf8.end(), [](char C) { return (C & 0xC0) != 0x80; }));
}

TXlsxResultWriter::TXlsxResultWriter(std::ostream& Stream, std::string SheetName,
                                     std::size_t HeaderRow, std::size_t HeaderTop,
                                     const TXlsxJournalRows* Source, TEncoding Encoding,
                                     double Allowance)
    : FWriter(Stream, Source != nullptr ? &Source->SharedStrings() : nullptr),
      FStyles(Source != nullptr ? std::string_view(Source->StylesXml()) : std::string_view()),
      FSheetName(std::move(SheetName)), FHeaderRow(HeaderRow),
      FHeaderTop(std::min(HeaderTop, HeaderRow)), FSource(Source), FEncoding(Encoding),
      FOrder(Allowance)
{
    for (TSection Section = 0; Section < SectionCount; ++Section)
    {
        FSections[Section] = SectionText(Section);
        std::replace(FSections[Section].begin(), FSections[Section].end(), ',', '.');
    }
    // The checked sheet is wide: it prints across, on the paper and at the scale its
    // columns need, with the header, all its rows, on every page.
    TSheetPrinting Printing;
    Printing.TitleRow = HeaderRow;
    Printing.TitleTop = FHeaderTop;
    Printing.Wide = true;
    FWriter.BeginSheet(FSheetName, HeaderRow, Printing);
}

void TXlsxResultWriter::MeasureFitted(std::size_t Column, std::size_t Count)
{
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
    // Titles may be merged across columns; later rows come after the fitting.
    FFitting = FRow >= FHeaderRow && FRow <= FHeaderRow + FittedRows;
    FWriter.BeginRow(FRow);
}

// The fields of the rows before are told apart by their row, not cleared; marked only
// for a row whose cells are looked up field by field.
void TXlsxResultWriter::MarkSourceCells()
{
    FMarkedRow = FRow;
    const std::vector<TSheetCell>& Cells = FSource->Cells();
    for (std::size_t Index = 0; Index < Cells.size(); ++Index)
    {
        if (FCellOfField.size() <= Cells[Index].Column)
        {
            FCellOfField.resize(Cells[Index].Column + 1);
        }
        FCellOfField[Cells[Index].Column] = {FRow, Index};
    }
}

const TSheetCell* TXlsxResultWriter::SourceCell(std::size_t Field)
{
    if (FMarkedRow != FRow)
    {
        MarkSourceCells();
    }
    return Field < FCellOfField.size() && FCellOfField[Field].Row == FRow
               ? &FSource->Cells()[FCellOfField[Field].Index]
               : nullptr;
}

void TXlsxResultWriter::EndRow()
{
    FWriter.EndRow();
    if (FRow == FHeaderRow + FittedRows)
    {
        FitWidths();
    }
}

// A failing row is filled across, its empty cells too.
void TXlsxResultWriter::EmptyInputCell(std::size_t Column, TOwn Row)
{
    if (Row == TOwn::Failed)
    {
        FWriter.Blank(Column, FStyles.Own(Row));
    }
}

void TXlsxResultWriter::InputCell(const TCsvRecord& Record, std::size_t Field, std::size_t Column,
                                  TOwn Row)
{
    if (Field >= Record.Fields.size())
    {
        EmptyInputCell(Column, Row);
        return;
    }
    if (FSource == nullptr)
    {
        TextInputCell(Record.Fields[Field].Value, Column, Row);
        return;
    }
    const TSheetCell* const Cell = SourceCell(Field);
    if (Cell == nullptr)
    {
        EmptyInputCell(Column, Row);
        return;
    }
    if (Fitting())
    {
        Measure(Column, Characters(Record.Fields[Field].Value));
    }
    const std::uint32_t Style = InputStyle(Cell->Style, Row);
    // Most cells of a workbook's journal are texts of its table of shared strings.
    if (Cell->Kind == TCellKind::Text && Cell->SharedIndex != TSheetCell::NotShared)
    {
        FWriter.SharedText(Column, Cell->SharedIndex, Style);
        return;
    }
    SheetInputCell(*Cell, Column, Style);
}

// A cell of a workbook's journal as the sheet had it.
void TXlsxResultWriter::SheetInputCell(const TSheetCell& Cell, std::size_t Column,
                                       std::uint32_t Style)
{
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
}

// A field of a CSV journal: a number cell when it is a plain decimal number.
void TXlsxResultWriter::TextInputCell(std::string_view Field, std::size_t Column, TOwn Row)
{
    FUtf8.clear();
    AppendAsUtf8(Field, FEncoding, FUtf8);
    if (FUtf8.empty())
    {
        if (Row == TOwn::Failed)
        {
            FWriter.Blank(Column, FStyles.Own(Row));
        }
        return;
    }
    if (Fitting())
    {
        Measure(Column, Characters(FUtf8));
    }
    const std::uint32_t Style = FStyles.Own(Row);
    if (PlainNumber(TrimmedCell(FUtf8), FText))
    {
        FWriter.Number(Column, FText, Style);
    }
    else
    {
        FWriter.Text(Column, FUtf8, Style);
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

const std::vector<std::size_t>& TXlsxResultWriter::KeptFields(const TJournalLayout& Layout)
{
    if (&Layout != FKeptOf || Layout.FieldCount() != FKeptCount)
    {
        FKeptOf = &Layout;
        FKeptCount = Layout.FieldCount();
        FKeptFields.clear();
        FColumnOfField.assign(Layout.FieldCount(), NotKept);
        for (std::size_t Field = 0; Field < Layout.FieldCount(); ++Field)
        {
            if (Layout.Kept[Field])
            {
                FColumnOfField[Field] = FKeptFields.size();
                FKeptFields.push_back(Field);
            }
        }
    }
    return FKeptFields;
}

namespace
{

// Cells each in a column of its own, left to right, as a spreadsheet saves them; a sheet
// may give them otherwise (the last of a column counts then).
bool InColumnOrder(const std::vector<TSheetCell>& Cells)
{
    for (std::size_t Index = 1; Index < Cells.size(); ++Index)
    {
        if (Cells[Index].Column <= Cells[Index - 1].Column)
        {
            return false;
        }
    }
    return true;
}

} // namespace

// The row's kept cells straight from the sheet's, each in its place: what looking them up
// field by field writes, without the looking up; written through a cursor, and where
// that does not serve, by the writer's own calls.
void TXlsxResultWriter::SheetRowCells(const TCsvRecord& Record, TOwn Row)
{
    const bool Filled = Row == TOwn::Failed;
    const std::uint32_t Blank = FStyles.Own(Row);
    TWorkbookWriter::TCellCursor Cursor = FWriter.BeginCells();
    // The cell written the general way, the cursor begun again after it.
    const auto Aside = [this, &Cursor](const auto& Write)
    {
        FWriter.EndCells(Cursor);
        Write();
        Cursor = FWriter.BeginCells();
    };
    std::size_t Next = 0;
    for (const TSheetCell& Cell : FSource->Cells())
    {
        if (Cell.Column >= FColumnOfField.size())
        {
            break; // the fields after the header's, written after the results
        }
        const std::size_t Column = FColumnOfField[Cell.Column];
        if (Column == NotKept || Cell.Column >= Record.Fields.size())
        {
            continue;
        }
        for (; Filled && Next < Column; ++Next)
        {
            if (!Cursor.Blank(Next, Blank))
            {
                Aside([&] { FWriter.Blank(Next, Blank); });
            }
        }
        Next = Column + 1;
        if (Fitting())
        {
            Measure(Column, Characters(Record.Fields[Cell.Column].Value));
        }
        const std::uint32_t Style = InputStyle(Cell.Style, Row);
        if (Cell.Kind == TCellKind::Text && Cell.SharedIndex != TSheetCell::NotShared)
        {
            if (!Cursor.SharedText(Column, Cell.SharedIndex, Style))
            {
                Aside([&] { FWriter.SharedText(Column, Cell.SharedIndex, Style); });
            }
        }
        else if (Cell.Kind != TCellKind::Number || !Cursor.Number(Column, Cell.Text, Style))
        {
            Aside([&] { SheetInputCell(Cell, Column, Style); });
        }
    }
    for (; Filled && Next < FKeptFields.size(); ++Next)
    {
        if (!Cursor.Blank(Next, Blank))
        {
            Aside([&] { FWriter.Blank(Next, Blank); });
        }
    }
    FWriter.EndCells(Cursor);
}

std::size_t TXlsxResultWriter::InputCells(const TCsvRecord& Record, const TJournalLayout& Layout,
                                          TOwn Row)
{
    const std::vector<std::size_t>& Fields = KeptFields(Layout);
    if (FSource != nullptr && InColumnOrder(FSource->Cells()))
    {
        SheetRowCells(Record, Row);
        return Fields.size();
    }
    for (std::size_t Column = 0; Column < Fields.size(); ++Column)
    {
        InputCell(Record, Fields[Column], Column, Row);
    }
    return Fields.size();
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
    char* const Start =
        FWriter.BeginNumber(Column, FStyles.Own(FixedStyle(Digits, Failed)), MaxFixedSize);
    char* const End = PutFixed(Value, Digits, '.', Start);
    Measure(Column, static_cast<std::size_t>(End - Start));
    FWriter.EndNumber(End);
}

void TXlsxResultWriter::ResultText(std::size_t Column, std::string_view Text, TOwn Style,
                                   bool Recurring)
{
    if (!Text.empty())
    {
        PadTo(Column);
        if (Fitting())
        {
            Measure(Column, Characters(Text));
        }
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

void TXlsxResultWriter::ResultCell(std::size_t Column, const TResultCell& Cell, bool Failed)
{
    const TOwn Base = Failed ? TOwn::Failed : TOwn::Plain;
    switch (Cell.Kind)
    {
    case TResultCell::TKind::Empty:
        return;
    case TResultCell::TKind::Number:
        ResultNumber(Column, Cell.Value, Cell.Digits, Failed);
        return;
    case TResultCell::TKind::Section:
        ResultSection(Column, Cell.Section, Base);
        return;
    case TResultCell::TKind::Rating:
        PadTo(Column);
        FText.clear();
        AppendCellText(Cell, '.', FText);
        Measure(Column, FText.size());
        FWriter.Number(Column, FText, FStyles.Own(Base));
        return;
    case TResultCell::TKind::Text:
        ResultText(Column, Cell.Text, Base);
        return;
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

// Over the result columns, as a form puts a group's name over its columns: their name in
// the header's top row, one cell merged across them and down to the row above their own
// names, in the style of the header's first cell in that row.
// How many result columns the header's layout asks for: the fault checks' and the
// network's where the journal has their columns.
void TXlsxResultWriter::CountResultColumns(const TJournalLayout& Layout)
{
    FResultColumns = Layout.HasFaultColumns() ? ResultColumnCount : BasicResultColumnCount;
    FNetworkColumns = Layout.Network ? NetworkResultColumnCount : 0;
}

void TXlsxResultWriter::HeaderAbove(const TCsvRecord& Record, const TJournalLayout& Layout)
{
    FKeptOf = nullptr;
    CountResultColumns(Layout);
    const std::size_t Columns = FResultColumns + FNetworkColumns;
    BeginRow();
    const TSheetCell* const FirstCell = FSource != nullptr ? SourceCell(0) : nullptr;
    const std::uint32_t Style =
        FirstCell != nullptr ? InputStyle(FirstCell->Style, TOwn::Bold) : FStyles.Own(TOwn::Bold);
    const std::size_t First = InputCells(Record, Layout, TOwn::Plain);
    for (std::size_t Column = First; Column < First + Columns; ++Column)
    {
        if (FRow == FHeaderTop && Column == First)
        {
            FWriter.RepeatedText(Column, ResultGroupName, Style);
        }
        else
        {
            FWriter.Blank(Column, Style);
        }
    }
    EndRow();
    if (FRow == FHeaderTop)
    {
        FResultGroup = ColumnLetters(First) + std::to_string(FHeaderTop) + ":" +
                       ColumnLetters(First + Columns - 1) + std::to_string(FHeaderRow - 1);
    }
}

void TXlsxResultWriter::Header(const TCsvRecord& Record, const TJournalLayout& Layout)
{
    FKeepsAll = Layout.KeepsAll;
    FKeptOf = nullptr;
    CountResultColumns(Layout);
    FWriter.RepeatColumns(NamingColumns(Layout));
    BeginRow();
    std::size_t Column = InputCells(Record, Layout, TOwn::Bold);
    for (std::size_t Result = 0; Result < FResultColumns; ++Result)
    {
        ResultText(Column++, ResultColumnNames()[Result], TOwn::Bold);
    }
    for (std::size_t Result = 0; Result < FNetworkColumns; ++Result)
    {
        ResultText(Column++, NetworkResultColumnNames()[Result], TOwn::Bold);
    }
    ExtraCells(Record, Layout, Column, TOwn::Bold);
    EndRow();
}

void TXlsxResultWriter::Blank(const TCsvRecord& Record, const TJournalLayout& Layout)
{
    FKeptOf = nullptr;
    BeginRow();
    InputCells(Record, Layout, TOwn::Plain);
    EndRow();
}

void TXlsxResultWriter::Line(const TCsvRecord& Record, const TJournalLayout& Layout,
                             const TLineOutcome& Outcome, const TResultCells& Cells)
{
    FOrder.Add(Outcome);
    const bool Failed = Outcome.Failed();
    const TOwn Base = Failed ? TOwn::Failed : TOwn::Plain;
    BeginRow();
    const std::size_t First = InputCells(Record, Layout, Base);
    ResultCells(First, Cells, Failed);
    ExtraCells(Record, Layout, First + FResultColumns + FNetworkColumns, Base);
    EndRow();
}

// A line's result cells from column First on; its numbers, the most of them, through a
// cursor, the others by the writer's own calls.
void TXlsxResultWriter::ResultCells(std::size_t First, const TResultCells& Cells, bool Failed)
{
    // A failing row's empty result cells are filled too, so that the whole row shows red.
    FPadding = Failed;
    FNextColumn = First;
    TWorkbookWriter::TCellCursor Cursor = FWriter.BeginCells();
    const auto Aside = [this, &Cursor](const auto& Write)
    {
        FWriter.EndCells(Cursor);
        Write();
        Cursor = FWriter.BeginCells();
    };
    const auto Cell = [&](std::size_t Column, const TResultCell& Result)
    {
        if (Result.Kind != TResultCell::TKind::Number ||
            !CursorNumber(Cursor, Column, Result.Value, Result.Digits, Failed))
        {
            Aside([&] { ResultCell(Column, Result, Failed); });
        }
    };
    for (std::size_t Column = 0; Column < FResultColumns; ++Column)
    {
        if (Column == static_cast<std::size_t>(TResultColumn::Error))
        {
            // A message names its line's own values, so it is no text that recurs.
            if (!Cells.Error.empty())
            {
                Aside([&] { ResultText(First + Column, Cells.Error, TOwn::FailedError, false); });
            }
        }
        else if (!Cells.Cells[Column].Empty()) // an empty one is padded by the next
        {
            Cell(First + Column, Cells.Cells[Column]);
        }
    }
    for (std::size_t Column = 0; Column < FNetworkColumns; ++Column)
    {
        if (!Cells.Network[Column].Empty())
        {
            Cell(First + FResultColumns + Column, Cells.Network[Column]);
        }
    }
    FWriter.EndCells(Cursor);
    PadTo(First + FResultColumns + FNetworkColumns);
    FPadding = false;
}

// ResultNumber's cell through the cursor; false, writing nothing, where it declines.
bool TXlsxResultWriter::CursorNumber(TWorkbookWriter::TCellCursor& Cursor, std::size_t Column,
                                     double Value, int Digits, bool Failed)
{
    for (; FPadding && FNextColumn < Column; ++FNextColumn)
    {
        if (!Cursor.Blank(FNextColumn, FStyles.Own(TOwn::Failed)))
        {
            return false;
        }
    }
    char* const Start =
        Cursor.BeginNumber(Column, FStyles.Own(FixedStyle(Digits, Failed)), MaxFixedSize);
    if (Start == nullptr)
    {
        return false;
    }
    FNextColumn = std::max(FNextColumn, Column + 1);
    char* const End = PutFixed(Value, Digits, '.', Start);
    Measure(Column, static_cast<std::size_t>(End - Start));
    Cursor.EndNumber(End);
    return true;
}

void TXlsxResultWriter::Finish(const TJournalSummary& Summary)
{
    FitWidths();
    std::vector<std::string> Merged =
        FSource != nullptr && FKeepsAll ? FSource->Merged() : std::vector<std::string>();
    if (!FResultGroup.empty())
    {
        Merged.push_back(FResultGroup);
    }
    FWriter.EndSheet(Merged);
    WriteSummary(Summary);
    FWriter.Finish(FStyles.Xml());
}
