#include "XlsxJournalRows.h"

#include "JournalColumns.h"
#include "JournalLayout.h"
#include "CellNumberText.h"
#include "JournalComma.h"
#include "NumberText.h"

#include <algorithm>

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
    FOpen = FWorkbook.Open(*FSheet);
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
    std::size_t HeaderRow = 0;
    while (HeaderRow == 0 && FRow < HeaderSearchRows && Next(Record))
    {
        if (IsHeaderRecord(Record, TEncoding::Utf8))
        {
            HeaderRow = FRow;
        }
    }
    if (HeaderRow == 0)
    {
        throw TJournalFormatError("на листе «" + FSheet->Name +
                                  "» нет строки заголовка: ни в одной из первых " +
                                  std::to_string(HeaderSearchRows) + " строк нет столбца «" +
                                  std::string(ColumnInfo(TColumn::Power).Name) + "» или «" +
                                  std::string(ColumnInfo(TColumn::Current).Name) + "»");
    }
    Restart();
    TJournalFormat Format;
    Format.Dialect.Encoding = TEncoding::Utf8WithBom;
    Format.Dialect.Separator = ';';
    Format.Dialect.LineEnd = "\r\n";
    Format.Dialect.DecimalMark = JournalComma().Text().front();
    Format.HeaderRow = HeaderRow;
    return Format;
}

void TXlsxJournalRows::FillRecord(TCsvRecord& Record)
{
    Record.Fields.clear();
    Record.Raw = {};
    Record.LineEnd = "\r\n";
    Record.UnclosedQuote = false;
    FTexts.clear();
    std::size_t Columns = 0;
    for (const TSheetCell& Cell : FCellsOfRecord)
    {
        Columns = std::max(Columns, Cell.Column + 1);
    }
    // Offsets first: the views are made once every text is in place.
    std::vector<std::pair<std::size_t, std::size_t>>& Spans = FSpans;
    Spans.assign(Columns, {0, 0});
    for (const TSheetCell& Cell : FCellsOfRecord)
    {
        const std::size_t Start = FTexts.size();
        switch (Cell.Kind)
        {
        case TCellKind::Number:
            AppendCellNumberText(Cell.Text, FTexts);
            break;
        case TCellKind::Boolean:
            FTexts += Cell.Text == "1" ? "ИСТИНА" : "ЛОЖЬ";
            break;
        case TCellKind::Text:
        case TCellKind::Error:
            FTexts.append(Cell.Text);
            break;
        }
        Spans[Cell.Column] = {Start, FTexts.size() - Start};
    }
    Record.Fields.resize(Columns);
    for (std::size_t Column = 0; Column < Columns; ++Column)
    {
        const std::string_view Text =
            std::string_view(FTexts).substr(Spans[Column].first, Spans[Column].second);
        Record.Fields[Column] = {Text, Text};
    }
}

bool TXlsxJournalRows::Next(TCsvRecord& Record)
{
    if (!FHasSheetRow && !FSheetEnded)
    {
        FHasSheetRow = FOpen->Rows().NextRow(FSheetRow, FCells);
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
