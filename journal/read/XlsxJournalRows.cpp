#include "XlsxJournalRows.h"

#include "JournalColumns.h"
#include "JournalLayout.h"
#include "CellNumberText.h"
#include "JournalComma.h"
#include "NumberText.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace
{

std::string SheetList(const std::vector<TSheetInfo>& Sheets)
{
    std::string List;
    for (const TSheetInfo& Sheet : Sheets)
    {
        List += (List.empty() ? "«" : ", «") + Sheet.Name + "»";
    }
    return List;
}

// The first and last columns and rows of a merged range «B2:D3», counted from 0.
struct TRange
{
    std::size_t FirstColumn = 0;
    std::size_t LastColumn = 0;
    std::size_t FirstRow = 0;
    std::size_t LastRow = 0;
};

bool ReadCorner(std::string_view Reference, std::size_t& Column, std::size_t& Row)
{
    const std::size_t Digits = Reference.find_first_of("0123456789");
    if (Digits == std::string_view::npos || !ColumnOfReference(Reference, Column))
    {
        return false;
    }
    Row = 0;
    for (const char C : Reference.substr(Digits))
    {
        if (C < '0' || C > '9' || Row > TSheetReader::MaxRows)
        {
            return false;
        }
        Row = Row * 10 + static_cast<std::size_t>(C - '0');
    }
    return Row >= 1 && (--Row, true);
}

std::optional<TRange> ReadRange(std::string_view Text)
{
    const std::size_t Colon = Text.find(':');
    TRange Range;
    if (Colon == std::string_view::npos ||
        !ReadCorner(Text.substr(0, Colon), Range.FirstColumn, Range.FirstRow) ||
        !ReadCorner(Text.substr(Colon + 1), Range.LastColumn, Range.LastRow))
    {
        return std::nullopt;
    }
    return Range;
}

// The text of the cell's field when it is the cell's own, which stays until the next row,
// or a boolean's; otherwise none, and the text made at the end of Texts.
std::optional<std::string_view> FieldText(const TSheetCell& Cell, std::string& Texts)
{
    switch (Cell.Kind)
    {
    case TCellKind::Number:
        if (CellNumberTextIsXml(Cell.Text))
        {
            return Cell.Text;
        }
        AppendCellNumberText(Cell.Text, Texts);
        return std::nullopt;
    case TCellKind::Boolean:
        return Cell.Text == "1" ? "ИСТИНА" : "ЛОЖЬ";
    case TCellKind::Text:
    case TCellKind::Error:
        break;
    }
    return Cell.Text;
}

} // namespace

bool IsWorkbookPath(const std::filesystem::path& File)
{
    std::string Extension = File.extension().string();
    std::transform(Extension.begin(), Extension.end(), Extension.begin(),
                   [](char C)
                   { return C >= 'A' && C <= 'Z' ? static_cast<char>(C - 'A' + 'a') : C; });
    return Extension == ".xlsx" || Extension == ".xlsm";
}

TXlsxJournalRows::TXlsxJournalRows(const std::filesystem::path& File, const std::string& Sheet)
    : FWorkbook(File), FStylesXml(FWorkbook.StylesXml())
{
    FSheet = Sheet.empty() ? &FWorkbook.Sheets().front() : FWorkbook.FindSheet(Sheet);
    if (FSheet == nullptr)
    {
        throw TJournalFormatError("в книге нет листа «" + Sheet +
                                  "»; листы книги: " + SheetList(FWorkbook.Sheets()));
    }
    Restart();
}

void TXlsxJournalRows::Restart()
{
    FOpen.reset();
    FOpen = std::make_unique<TSheetRowsAhead>(FWorkbook.Open(*FSheet));
    FRow = 0;
    FSheetRow = 0;
    FHasSheetRow = false;
    FSheetEnded = false;
    FCells.clear();
    FCellsOfRecord.clear();
}

TJournalFormat TXlsxJournalRows::DetectFormat()
{
    TCsvRecord Record;
    THeaderCells Rows;
    while (FRow < HeaderSearchRows && Next(Record))
    {
        Rows.push_back(HeaderTexts(Record, TEncoding::Utf8));
    }
    TJournalFormat Format;
    if (!SetHeader(Rows, Format))
    {
        throw TJournalFormatError("на листе «" + FSheet->Name +
                                  "» нет строки заголовка: ни в одной из первых " +
                                  std::to_string(HeaderSearchRows) + " строк нет столбца «" +
                                  std::string(ColumnInfo(TColumn::Power).Name) + "» или «" +
                                  std::string(ColumnInfo(TColumn::Current).Name) + "»");
    }
    if (Format.Header.size() > 1)
    {
        WidenByMerges(Format);
    }
    Restart();
    Format.Dialect.Encoding = TEncoding::Utf8WithBom;
    Format.Dialect.Separator = ';';
    Format.Dialect.LineEnd = "\r\n";
    Format.Dialect.DecimalMark = JournalComma().Text().front();
    return Format;
}

void TXlsxJournalRows::FillRecord(TCsvRecord& Record)
{
    Record.Fields.clear();
    Record.Raw = {};
    Record.LineEnd = "\r\n";
    Record.UnclosedQuote = false;
    FTexts.clear();
    FFieldTexts.clear();
    // Cells come in column order, nearly always: the last one's column is then the last
    // field, and a cell's own text goes straight to its field. A text made in FTexts is
    // given its view once every one is made.
    const std::size_t Columns = FCellsOfRecord.empty() ? 0 : FCellsOfRecord.back().Column + 1;
    Record.Fields.resize(Columns);
    TCsvField* const Fields = Record.Fields.data();
    std::size_t Next = 0; // the least column of a cell in order
    for (const TSheetCell& Cell : FCellsOfRecord)
    {
        if (Cell.Column < Next || Cell.Column >= Columns)
        {
            FillOutOfOrder(Record);
            return;
        }
        Next = Cell.Column + 1;
        const std::size_t Start = FTexts.size();
        if (const std::optional<std::string_view> Own = FieldText(Cell, FTexts))
        {
            Fields[Cell.Column] = {*Own, *Own};
        }
        else
        {
            FFieldTexts.push_back({Cell.Column, {}, Start, FTexts.size() - Start, true});
        }
    }
    PlaceFieldTexts(Record);
}

// Cells out of order, two of them in a column perhaps, have all their texts placed once
// every one is made, in order, so that the later cell's is the one that stays, as it is
// for cells in order.
void TXlsxJournalRows::FillOutOfOrder(TCsvRecord& Record)
{
    FTexts.clear();
    FFieldTexts.clear();
    std::size_t Columns = 0;
    for (const TSheetCell& Cell : FCellsOfRecord)
    {
        Columns = std::max(Columns, Cell.Column + 1);
    }
    Record.Fields.assign(Columns, {});
    for (const TSheetCell& Cell : FCellsOfRecord)
    {
        const std::size_t Start = FTexts.size();
        if (const std::optional<std::string_view> Own = FieldText(Cell, FTexts))
        {
            FFieldTexts.push_back({Cell.Column, *Own, 0, 0, false});
        }
        else
        {
            FFieldTexts.push_back({Cell.Column, {}, Start, FTexts.size() - Start, true});
        }
    }
    PlaceFieldTexts(Record);
}

void TXlsxJournalRows::PlaceFieldTexts(TCsvRecord& Record) const
{
    for (const TFieldText& Field : FFieldTexts)
    {
        const std::string_view Text =
            Field.Made ? std::string_view(FTexts).substr(Field.Start, Field.Size) : Field.Own;
        Record.Fields[Field.Column] = {Text, Text};
    }
}

// A merged cell over the header's last columns holds no cell there, yet the results must
// go after it. The sheet declares its merged ranges after its rows, so a header of
// several rows — a designer's form, seldom long — is read through once to find them.
void TXlsxJournalRows::WidenByMerges(TJournalFormat& Format)
{
    const std::unique_ptr<TOpenSheet> Sheet = FWorkbook.Open(*FSheet);
    std::size_t Row = 0;
    std::vector<TSheetCell> Cells;
    while (Sheet->Rows().NextRow(Row, Cells))
    {
    }
    const std::size_t Top = Format.HeaderTop() - 1;
    const std::size_t Lowest = Format.HeaderRow - 1;
    for (const std::string& Text : Sheet->Rows().Merged())
    {
        const std::optional<TRange> Range = ReadRange(Text);
        if (!Range || Range->LastRow < Top || Range->FirstRow > Lowest ||
            Range->LastColumn >= TSheetReader::MaxColumns)
        {
            continue;
        }
        for (std::vector<std::string>& Cells : Format.Header)
        {
            if (Cells.size() <= Range->LastColumn)
            {
                Cells.resize(Range->LastColumn + 1);
            }
        }
    }
}

bool TXlsxJournalRows::Next(TCsvRecord& Record)
{
    if (!FHasSheetRow && !FSheetEnded)
    {
        FHasSheetRow = FOpen->NextRow(FSheetRow, FCells);
        FSheetEnded = !FHasSheetRow;
    }
    if (!FHasSheetRow)
    {
        return false;
    }
    ++FRow;
    if (FRow < FSheetRow)
    {
        FCellsOfRecord.clear();
    }
    else
    {
        FCellsOfRecord.swap(FCells);
        FHasSheetRow = false;
    }
    FillRecord(Record);
    return true;
}
