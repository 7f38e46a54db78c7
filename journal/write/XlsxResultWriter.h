#pragma once

// The result as a workbook: the checked sheet with every input cell's value and the
// result columns after the last input column (numbers as numeric cells with the window's
// decimals, the header bold and frozen, failing rows filled light red with their message
// in red, column widths fitted to the first rows), then a sheet «Итог» with the summary
// and the cable to order, as the report orders it.

#include "CableOrder.h"
#include "CalcTypes.h"
#include "JournalColumns.h"
#include "JournalResultWriter.h"
#include "TextEncoding.h"
#include "xlsx/StyleSheet.h"
#include "xlsx/WorkbookWriter.h"

#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TXlsxJournalRows;
struct TSheetCell;

class TXlsxResultWriter final : public TJournalResultWriter
{
public:
    // Source, when the journal is a workbook, gives each cell's kind (number, text, …) and
    // what the sheet declares besides; without it (a CSV journal in Encoding) a field
    // that is a plain decimal number becomes a number cell. The header spans the rows
    // HeaderTop to HeaderRow, counted from 1.
    TXlsxResultWriter(std::ostream& Stream, std::string SheetName, std::size_t HeaderRow,
                      std::size_t HeaderTop, const TXlsxJournalRows* Source, TEncoding Encoding,
                      double Allowance = 0.0);

    void Title(const TCsvRecord& Record) override;
    void Header(const TCsvRecord& Record, const TJournalLayout& Layout) override;
    void Blank(const TCsvRecord& Record, const TJournalLayout& Layout) override;
    void HeaderAbove(const TCsvRecord& Record, const TJournalLayout& Layout) override;
    void Line(const TCsvRecord& Record, const TJournalLayout& Layout, const TLineOutcome& Outcome,
              const TResultCells& Cells) override;
    void Finish(const TJournalSummary& Summary) override;
    bool WantsCables() const override { return true; }

private:
    // The widest a fitted column gets, in characters.
    static constexpr double MaxWidth = 60.0;
    static std::size_t Characters(std::string_view Utf8);
    // Text broken between words into lines of at most Length characters.
    static std::vector<std::string> WrappedLines(std::string_view Text, std::size_t Length);
    void CountResultColumns(const TJournalLayout& Layout);
    void BeginRow();
    void EndRow();
    // Row: the row's own format (Plain, Bold for the header, Failed), which an input
    // cell's own format is kept within.
    void InputCell(const TCsvRecord& Record, std::size_t Field, std::size_t Column,
                   TStyleSheet::TOwn Row);
    void EmptyInputCell(std::size_t Column, TStyleSheet::TOwn Row);
    void SheetInputCell(const TSheetCell& Cell, std::size_t Column, std::uint32_t Style);
    void TextInputCell(std::string_view Field, std::size_t Column, TStyleSheet::TOwn Row);
    std::uint32_t InputStyle(std::uint32_t Own, TStyleSheet::TOwn Row);
    // The fields the result keeps, in their order; made once for a layout, which stays
    // the same from the header on.
    const std::vector<std::size_t>& KeptFields(const TJournalLayout& Layout);
    std::size_t InputCells(const TCsvRecord& Record, const TJournalLayout& Layout,
                           TStyleSheet::TOwn Row);
    void SheetRowCells(const TCsvRecord& Record, TStyleSheet::TOwn Row);
    void ExtraCells(const TCsvRecord& Record, const TJournalLayout& Layout, std::size_t Column,
                    TStyleSheet::TOwn Row);
    void ResultNumber(std::size_t Column, double Value, int Digits, bool Failed);
    // Recurring: the text recurs from row to row (a header, a word), so it goes into the
    // table of shared strings.
    void ResultText(std::size_t Column, std::string_view Text, TStyleSheet::TOwn Style,
                    bool Recurring = true);
    void ResultSection(std::size_t Column, const std::optional<TSection>& Section,
                       TStyleSheet::TOwn Style);
    void ResultCell(std::size_t Column, const TResultCell& Cell, bool Failed);
    void ResultCells(std::size_t First, const TResultCells& Cells, bool Failed);
    bool CursorNumber(TWorkbookWriter::TCellCursor& Cursor, std::size_t Column, double Value,
                      int Digits, bool Failed);
    // In a failing row, fills the result cells before Column with empty red cells.
    void PadTo(std::size_t Column);
    // The rows whose widths are measured (counting a text's characters costs, row by row).
    bool Fitting() const { return FFitting; }
    void Measure(std::size_t Column, std::size_t Characters)
    {
        if (FFitting)
        {
            MeasureFitted(Column, Characters);
        }
    }
    void MeasureFitted(std::size_t Column, std::size_t Characters);
    // The source's cell of a field in the row begun, or none.
    const TSheetCell* SourceCell(std::size_t Field);
    void MarkSourceCells();
    void FitWidths();
    void WriteOrder(std::string_view Title, TOrderGroup Group, std::size_t& Longest);
    void WriteSummary(const TJournalSummary& Summary);

    TWorkbookWriter FWriter;
    TStyleSheet FStyles;
    std::string FSheetName;
    std::size_t FHeaderRow;
    std::size_t FHeaderTop;
    std::string FResultGroup; // the merged range over the result columns, "L1:Z2"; or empty
    const TXlsxJournalRows* FSource;
    TEncoding FEncoding;
    std::size_t FRow = 0;
    bool FKeepsAll = true;
    std::size_t FResultColumns = BasicResultColumnCount;
    std::size_t FNetworkColumns = 0; // the network's, after the others
    bool FPadding = false;
    std::size_t FNextColumn = 0;
    std::vector<std::size_t> FLongest; // characters, per column, over the first rows
    bool FFitting = false;
    const TJournalLayout* FKeptOf = nullptr; // the layout FKeptFields were made for
    std::size_t FKeptCount = 0;
    std::vector<std::size_t> FKeptFields;
    // Each field's column in the result, or NotKept.
    static constexpr std::size_t NotKept = static_cast<std::size_t>(-1);
    std::vector<std::size_t> FColumnOfField;
    // The source's cell of each field: its index in the row numbered Row, or none when
    // Row is another.
    struct TCellOfField
    {
        std::size_t Row = 0;
        std::size_t Index = 0;
    };
    std::vector<TCellOfField> FCellOfField;
    std::size_t FMarkedRow = 0; // the row FCellOfField was last marked for
    std::string FText;
    std::string FUtf8; // a CSV journal's field
    std::array<std::string, SectionCount> FSections;
    TCableOrder FOrder;
};
