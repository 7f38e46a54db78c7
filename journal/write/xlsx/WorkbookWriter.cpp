/*
 * Writes a workbook straight into a zip stream, one part after another. A sheet goes through
 * BeginSheet, SetWidths, then BeginRow, cells and EndRow for its rows, and EndSheet; its XML
 * gathers in FXml and is handed to the zip in chunks. Sheet names, print settings and repeated
 * texts are remembered across sheets, because the workbook part and the string table can be
 * written only once the sheets are done. Finish writes those parts and closes the archive, so it
 * comes last.
 */
#include "WorkbookWriter.h"

#include "xlsx/SheetReader.h"
#include "xlsx/XlsxText.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace
{

// The XML handed to the zip's deflating thread at a time: a few of these stand in its
// queue, so they are kept small.
constexpr std::size_t FlushSize = std::size_t{256} << 10;
// Styles whose attribute is made once; Excel's own limit of cell formats is 64,000.

constexpr std::string_view SheetHead =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
    "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">";

std::string Whole(std::size_t Number)
{
    return std::to_string(Number);
}

// Texts up to this many bytes are escaped into room asked for at once.
constexpr std::size_t ShortText = 2048;

bool IsBlank(char C)
{
    return C == ' ' || C == '\t' || C == '\n' || C == '\r';
}

// A text element's start tag: its blanks at either end kept.
char* PutTextStart(char* At, std::string_view Utf8)
{
    // Without the attribute Excel may drop blanks at the ends of a text. The test for an empty
    // text comes first, as front() and back() need at least one character.
    return !Utf8.empty() && (IsBlank(Utf8.front()) || IsBlank(Utf8.back()))
               ? TXmlBuffer::Put(At, "<t xml:space=\"preserve\">")
               : TXmlBuffer::Put(At, "<t>");
}

// A text element.
void AppendTextElement(std::string_view Utf8, TXmlBuffer& Out)
{
    // A short text gets room for its worst case, with every byte escaped, so the start tag, text
    // and end tag are written with one request. For a long one that would ask for far more than is
    // mostly needed, so its pieces are appended one by one.
    if (Utf8.size() <= ShortText)
    {
        char* At = PutTextStart(
            Out.Room(TWorkbookWriter::CellRoom + Utf8.size() * TXmlBuffer::EscapeGrowth), Utf8);
        Out.Commit(TXmlBuffer::Put(TXmlBuffer::PutText(At, Utf8), "</t>"));
        return;
    }
    Out.Commit(PutTextStart(Out.Room(TWorkbookWriter::CellRoom), Utf8));
    Out.AppendText(Utf8);
    Out.Append("</t>");
}

std::string WidthText(double Width)
{
    // to_chars ignores the locale, so the decimal separator is a point, as XML needs: 0.4 gives
    // 0.40.
    std::array<char, 32> Buffer{};
    const auto Result = std::to_chars(Buffer.data(), Buffer.data() + Buffer.size(), Width,
                                      std::chars_format::fixed, 2);
    return std::string(Buffer.data(), Result.ptr);
}

} // namespace

// Base is read again when Finish writes the string table, so it has to stay alive and unchanged
// until then.
TWorkbookWriter::TWorkbookWriter(std::ostream& Stream, const TSharedStrings* Base)
    : FZip(Stream), FBase(Base)
{
}

// Opens and closes an entry of its own, so it must not be called between BeginSheet and EndSheet,
// while the sheet's entry is open.
void TWorkbookWriter::WritePart(std::string_view Name, std::string_view Xml)
{
    FZip.BeginEntry(Name);
    FZip.Write(Xml);
    FZip.EndEntry();
}

void TWorkbookWriter::BeginSheet(std::string_view Name, std::size_t FrozenRows,
                                 const TSheetPrinting& Printing)
{
    // The name is added first, so the list's size is the sheet's number, from 1. Finish derives
    // the same part names from the same list, and FPrintings runs parallel to it.
    FSheetNames.emplace_back(Name);
    FPrintings.push_back(Printing);
    FZip.BeginEntry("xl/worksheets/sheet" + Whole(FSheetNames.size()) + ".xml");
    FFrozenRows = FrozenRows;
    FHeadWritten = false;
    FXml.Clear();
    FRow = 0;
}

// Writes what stands before the rows. It may be called after rows have been added, for instance
// when widths are known only from their content: those rows wait in FXml and are placed behind the
// head here. Only the first call for a sheet has an effect.
void TWorkbookWriter::SetWidths(const std::vector<double>& Widths)
{
    if (FHeadWritten)
    {
        return;
    }
    FHeadWritten = true;
    std::string Head(SheetHead);
    const TSheetPrinting& Printing = FPrintings.back();
    // The plan depends on the widths, so it is made here and kept for AppendPageSetup, which
    // writes the paper and scale after the rows.
    if (Printing.Wide)
    {
        FPagePlan = WideSheetPagePlan(Widths);
    }
    // Fitting to a page takes two settings: this flag ahead of the rows and the page counts in the
    // page setup behind them. Both have to follow the same condition.
    if (Printing.Wide ? FPagePlan.FitToWidth : Printing.FitToWidth)
    {
        Head += "<sheetPr><pageSetUpPr fitToPage=\"1\"/></sheetPr>";
    }
    Head += "<sheetViews><sheetView workbookViewId=\"0\"";
    // Only the first sheet is marked as selected, in line with the active tab 0 that Finish
    // writes.
    Head += FSheetNames.size() == 1 ? " tabSelected=\"1\">" : ">";
    // With two frozen rows the split is 2 and the scrolling part starts at A3.
    if (FFrozenRows > 0)
    {
        Head += "<pane ySplit=\"" + Whole(FFrozenRows) + "\" topLeftCell=\"A" +
                Whole(FFrozenRows + 1) + "\" activePane=\"bottomLeft\" state=\"frozen\"/>";
    }
    Head += "</sheetView></sheetViews><sheetFormatPr defaultRowHeight=\"15\"/>";
    bool AnyWidth = false;
    for (std::size_t Column = 0; Column < Widths.size(); ++Column)
    {
        // Columns without a width keep the default and get no entry. The list is opened at the
        // first column that has one, because the schema does not allow it to be empty. Column
        // numbers in the file start at 1.
        if (Widths[Column] > 0.0)
        {
            Head += AnyWidth ? "" : "<cols>";
            AnyWidth = true;
            Head += "<col min=\"" + Whole(Column + 1) + "\" max=\"" + Whole(Column + 1) +
                    "\" width=\"" + WidthText(Widths[Column]) + "\" customWidth=\"1\"/>";
        }
    }
    Head += AnyWidth ? "</cols>" : "";
    Head += "<sheetData>";
    // The rows held so far follow the head.
    Head += FXml.View();
    // Head already holds a copy of the waiting rows, so the buffer can be emptied and refilled in
    // the right order.
    FXml.Clear();
    FXml.Append(Head);
    FlushSheet(false);
}

// Row is the number as the file shows it, from 1. Its digits are kept in FRowText, so that the
// row's cell references copy them instead of converting the number again.
void TWorkbookWriter::BeginRow(std::size_t Row)
{
    FRow = Row;
    FNextColumn = 0;
    FRowDigits =
        static_cast<std::size_t>(TXmlBuffer::PutWhole(FRowText.data(), Row) - FRowText.data());
    char* At = TXmlBuffer::Put(FXml.Room(CellRoom), "<row r=\"");
    At = TXmlBuffer::Put(At, {FRowText.data(), FRowDigits});
    FXml.Commit(TXmlBuffer::Put(At, "\">"));
}

// What a cell's start tag needs made first: its column's letters, its style's attribute.
void TWorkbookWriter::MakeCellParts(std::size_t Column, std::uint32_t Style)
{
    // Fills the tables up to and including Column, which counts from 0: a first call with 27 makes
    // 28 entries, the last for AB. FReferences grows in step with FColumnLetters and holds the
    // start of the cell's tag up to the letters.
    while (FColumnLetters.size() <= Column)
    {
        FColumnLetters.push_back(ColumnLetters(FColumnLetters.size()));
        TReferenceHead Reference{};
        char* const End = TXmlBuffer::Put(TXmlBuffer::Put(Reference.Bytes.data(), "<c r=\""),
                                          FColumnLetters.back());
        Reference.Size = static_cast<std::uint8_t>(End - Reference.Bytes.data());
        FReferences.push_back(Reference);
    }
    // Attributes are kept only for styles below MadeStyleAttributes, which bounds these tables.
    // PutLargeStyle writes the attribute of a larger style directly.
    while (Style < MadeStyleAttributes && FStyleAttributes.size() <= Style)
    {
        MakeStyleAttribute(static_cast<std::uint32_t>(FStyleAttributes.size()));
    }
}

// Column's letters have to be made already by MakeCellParts, and the row's digits by BeginRow.
// Column 27 in row 12 gives AB12.
char* TWorkbookWriter::PutReference(char* At, std::size_t Column) const
{
    At = TXmlBuffer::Put(At, " r=\"");
    At = TXmlBuffer::Put(At, FColumnLetters[Column]);
    At = TXmlBuffer::Put(At, {FRowText.data(), FRowDigits});
    *At++ = '"';
    return At;
}

char* TWorkbookWriter::PutLargeStyle(char* At, std::uint32_t Style)
{
    At = TXmlBuffer::Put(At, " s=\"");
    At = TXmlBuffer::PutWhole(At, Style);
    *At++ = '"';
    return At;
}

// Appends to FStyleAttributes and FCellHeads, both looked up by style number, so styles have to be
// made in order from 0 without gaps. Style 0 is the default, and its attribute stays empty.
void TWorkbookWriter::MakeStyleAttribute(std::uint32_t Style)
{
    TStyleAttribute Attribute{};
    if (Style != 0)
    {
        char* At = TXmlBuffer::Put(Attribute.Bytes.data(), " s=\"");
        At = TXmlBuffer::PutWhole(At, Style);
        *At++ = '"';
        Attribute.Size = static_cast<std::uint8_t>(At - Attribute.Bytes.data());
    }
    FStyleAttributes.push_back(Attribute);
    // Ready-made cell starts without a reference, for a shared string, a number and a blank cell.
    // The blank one is already a complete cell.
    TCellHeads Heads{};
    const auto Head = [&Attribute](TCellHead& Made, std::string_view Rest)
    {
        char* At = TXmlBuffer::Put(Made.Bytes.data(), "<c");
        At = TXmlBuffer::Put(At, {Attribute.Bytes.data(), Attribute.Size});
        At = TXmlBuffer::Put(At, Rest);
        Made.Size = static_cast<std::uint8_t>(At - Made.Bytes.data());
    };
    Head(Heads.Shared, " t=\"s\"><v>");
    Head(Heads.Number, "><v>");
    Head(Heads.Blank, "/>");
    FCellHeads.push_back(Heads);
}

// Stores the text inside the cell itself, so it takes no place in the string table.
void TWorkbookWriter::Text(std::size_t Column, std::string_view Utf8, std::uint32_t Style)
{
    FXml.Commit(TXmlBuffer::Put(CellStart(Column, Style, 0), " t=\"inlineStr\"><is>"));
    AppendTextElement(Utf8, FXml);
    FXml.Append("</is></c>");
}

// Writes a text as a reference into the string table. The result's own texts are numbered after
// those of FBase: with 500 base strings, own text 3 is number 503.
void TWorkbookWriter::RepeatedText(std::size_t Column, std::string_view Utf8, std::uint32_t Style)
{
    const std::size_t Base = FBase != nullptr ? FBase->Size() : 0;
    // A column mostly repeats one of the few texts of the rows above: those are looked at
    // first.
    if (Column < FRecent.size())
    {
        for (const std::size_t Own : FRecent[Column].Own)
        {
            // The bound keeps a slot from reaching past the list, and the comparison decides the
            // match, so a slot with an unrelated number does no harm.
            if (Own < FOwnViews.size() && FOwnViews[Own] == Utf8)
            {
                SharedText(Column, Base + Own, Style);
                return;
            }
        }
    }
    auto Found = FOwnIndex.find(Utf8);
    if (Found == FOwnIndex.end())
    {
        // When the table is full or the text too long, the text goes into the cell instead. Texts
        // already in the table are still shared, since the lookup comes before this test.
        if (FOwnStrings.size() >= MaxOwnStrings || Utf8.size() > MaxOwnStringSize)
        {
            Text(Column, Utf8, Style);
            return;
        }
        // The three containers grow together: a text's place in FOwnStrings is its place in
        // FOwnViews and the number stored in FOwnIndex.
        FOwnStrings.emplace_back(Utf8);
        FOwnViews.emplace_back(FOwnStrings.back());
        Found = FOwnIndex.emplace(FOwnViews.back(), FOwnViews.size() - 1).first;
    }
    if (FRecent.size() <= Column)
    {
        FRecent.resize(Column + 1);
    }
    // The slots form a ring: once they are full, the next text found through the index replaces
    // the oldest. A hit in the slots themselves leaves them as they are.
    TRecentTexts& Recent = FRecent[Column];
    Recent.Own[Recent.Next] = Found->second;
    Recent.Next = (Recent.Next + 1) % Recent.Own.size();
    SharedText(Column, Base + Found->second, Style);
}

// A cell without a value still carries its style, so a row's fill also shows where there is no
// data.
void TWorkbookWriter::Blank(std::size_t Column, std::uint32_t Style)
{
    FXml.Commit(TXmlBuffer::Put(CellStart(Column, Style, 0), "/>"));
}

void TWorkbookWriter::Boolean(std::size_t Column, bool Value, std::uint32_t Style)
{
    char* At = CellStart(Column, Style, 0);
    FXml.Commit(Value ? TXmlBuffer::Put(At, " t=\"b\"><v>1</v></c>")
                      : TXmlBuffer::Put(At, " t=\"b\"><v>0</v></c>"));
}

void TWorkbookWriter::Error(std::size_t Column, std::string_view Value, std::uint32_t Style)
{
    FXml.Commit(TXmlBuffer::Put(CellStart(Column, Style, 0), " t=\"e\"><v>"));
    FXml.AppendText(Value);
    FXml.Append("</v></c>");
}

void TWorkbookWriter::EndRow()
{
    FXml.Append("</row>");
    FlushSheet(false);
}

void TWorkbookWriter::FlushSheet(bool Force)
{
    // Until the head is written nothing may leave the buffer, whatever its size, as rows cannot be
    // put behind a head that comes later. A sheet whose widths are never set is therefore held in
    // memory up to EndSheet.
    if (FHeadWritten && (Force || FXml.Size() >= FlushSize))
    {
        FXml.Hand(FZip);
    }
}

void TWorkbookWriter::EndSheet(const std::vector<std::string>& Merged)
{
    // Writes the head for a sheet that never got its widths; otherwise it does nothing.
    SetWidths({});
    std::string Tail = "</sheetData>";
    // Merged ranges, then margins, page setup and footer follow the rows in the order the schema
    // asks for. The merge list may not be empty, so it is left out without ranges.
    if (!Merged.empty())
    {
        Tail += "<mergeCells count=\"" + Whole(Merged.size()) + "\">";
        for (const std::string& Range : Merged)
        {
            Tail += "<mergeCell ref=\"";
            AppendXmlText(Range, Tail);
            Tail += "\"/>";
        }
        Tail += "</mergeCells>";
    }
    AppendPageSetup(Tail);
    Tail += "</worksheet>";
    FXml.Append(Tail);
    // Forced, so that the remainder below the flush size also reaches the entry before it is
    // closed.
    FlushSheet(true);
    FZip.EndEntry();
}

void TWorkbookWriter::AppendPageSetup(std::string& Xml) const
{
    const TSheetPrinting& Printing = FPrintings.back();
    if (!Printing.Wide)
    {
        Xml += "<pageMargins left=\"0.7\" right=\"0.7\" top=\"0.75\" bottom=\"0.75\" "
               "header=\"0.3\" footer=\"0.3\"/>";
        // Portrait without fitting needs no page setup. A height of 0 pages means as many down as
        // the rows take.
        if (Printing.Landscape || Printing.FitToWidth)
        {
            Xml += "<pageSetup paperSize=\"9\"";
            Xml += Printing.FitToWidth ? " fitToWidth=\"1\" fitToHeight=\"0\"" : "";
            Xml += Printing.Landscape ? " orientation=\"landscape\"/>" : "/>";
        }
        return;
    }
    // The same margin that WideSheetPagePlan subtracts from the paper, so the scale matches the
    // printable width.
    Xml += "<pageMargins left=\"" + WidthText(WideSheetSideMargin) + "\" right=\"" +
           WidthText(WideSheetSideMargin) +
           "\" top=\"0.6\" bottom=\"0.6\" header=\"0.3\" footer=\"0.3\"/>";
    // A width of 1500 points comes to 52 % on A4, below its limit, so A3 is taken at 75 %. At 3000
    // points A3 would need 37 %, so the sheet is printed at 55 % on several pages across.
    Xml += "<pageSetup paperSize=\"" + Whole(FPagePlan.PaperSize) + "\" scale=\"" +
           Whole(FPagePlan.Scale) + "\"";
    // Pages across read on: the right part of the same rows comes next.
    Xml += FPagePlan.FitToWidth ? " fitToWidth=\"1\" fitToHeight=\"0\""
                                : " pageOrder=\"overThenDown\"";
    Xml += " orientation=\"landscape\"/>";
    // The footer shows the sheet's name on the left and the page number with the page count on the
    // right. Its codes start with an ampersand, which has to be escaped in XML.
    Xml += "<headerFooter><oddFooter>&amp;L&amp;A&amp;RЛист &amp;P из &amp;N</oddFooter>"
           "</headerFooter>";
}

// Reuses FXml, so no sheet may be open. Base strings come first and own ones after, the order
// RepeatedText numbers them by.
void TWorkbookWriter::WriteSharedStrings()
{
    const std::size_t BaseSize = FBase != nullptr ? FBase->Size() : 0;
    FZip.BeginEntry("xl/sharedStrings.xml");
    FXml.Clear();
    FXml.Append("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                "uniqueCount=\"");
    FXml.AppendWhole(BaseSize + FOwnStrings.size());
    FXml.Append("\">");
    const auto Add = [this](std::string_view Utf8)
    {
        // The table's items, tens of thousands, mostly short: each made in room asked for once.
        if (Utf8.size() <= ShortText)
        {
            char* const At = TXmlBuffer::Put(
                FXml.Room(CellRoom + Utf8.size() * TXmlBuffer::EscapeGrowth), "<si>");
            FXml.Commit(
                TXmlBuffer::Put(TXmlBuffer::PutText(PutTextStart(At, Utf8), Utf8), "</t></si>"));
        }
        else
        {
            FXml.Append("<si>");
            AppendTextElement(Utf8, FXml);
            FXml.Append("</si>");
        }
        if (FXml.Size() >= FlushSize)
        {
            FXml.Hand(FZip);
        }
    };
    // One item is written for each base index, used or not, because leaving one out would shift
    // the numbers of those behind it.
    for (std::size_t Index = 0; Index < BaseSize; ++Index)
    {
        std::string_view Utf8;
        FBase->Get(Index, Utf8);
        Add(Utf8);
    }
    for (const std::string& Own : FOwnStrings)
    {
        Add(Own);
    }
    FXml.Append("</sst>");
    FXml.Hand(FZip);
    FZip.EndEntry();
}

void TWorkbookWriter::AppendPrintTitles(std::string& Workbook) const
{
    bool Any = false;
    for (std::size_t Index = 0; Index < FSheetNames.size(); ++Index)
    {
        const std::size_t Row = FPrintings[Index].TitleRow;
        // TitleTop 0 means the single row TitleRow. With TitleTop 3 and TitleRow 5 rows 3 to 5
        // repeat; the minimum keeps the range from running backwards.
        const std::size_t Top =
            FPrintings[Index].TitleTop == 0 ? Row : std::min(FPrintings[Index].TitleTop, Row);
        const std::size_t Columns = FPrintings[Index].TitleColumns;
        if (Row == 0 && Columns == 0)
        {
            continue;
        }
        Workbook += Any ? "" : "<definedNames>";
        Any = true;
        // 'Sheet name'!$A:$B,'Sheet name'!$3:$3, the name's quotes doubled.
        std::string Sheet = "'";
        for (const char C : FSheetNames[Index])
        {
            Sheet += C == '\'' ? std::string("''") : std::string(1, C);
        }
        Sheet += "'!";
        std::string Reference;
        if (Columns > 0)
        {
            // Two title columns give $A:$B, as ColumnLetters counts from 0.
            Reference = Sheet + "$A:$" + ColumnLetters(Columns - 1);
        }
        if (Row > 0)
        {
            Reference +=
                (Reference.empty() ? "" : ",") + Sheet + "$" + Whole(Top) + ":$" + Whole(Row);
        }
        // localSheetId is the sheet's position from 0, unlike the sheetId in the workbook, which
        // starts at 1.
        Workbook +=
            "<definedName name=\"_xlnm.Print_Titles\" localSheetId=\"" + Whole(Index) + "\">";
        AppendXmlText(Reference, Workbook);
        Workbook += "</definedName>";
    }
    Workbook += Any ? "</definedNames>" : "";
}

void TWorkbookWriter::Finish(std::string_view StylesXml)
{
    // Decides on the content type, the relationship and the part together; a package that declares
    // a part it does not hold is invalid.
    const bool HasSharedStrings = (FBase != nullptr && FBase->Size() > 0) || !FOwnStrings.empty();
    std::string Types =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
        "<Default Extension=\"rels\" "
        "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
        "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
        "<Override PartName=\"/xl/workbook.xml\" "
        "ContentType=\"application/"
        "vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
        "<Override PartName=\"/xl/styles.xml\" "
        "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/>";
    std::string Workbook =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
        "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
        "<bookViews><workbookView activeTab=\"0\"/></bookViews><sheets>";
    std::string Relationships =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
    // Sheets take the relationship ids 1 to n, styles n + 1 and shared strings n + 2. With three
    // sheets styles are rId4 and strings rId5.
    for (std::size_t Index = 1; Index <= FSheetNames.size(); ++Index)
    {
        const std::string Number = Whole(Index);
        Types.append("<Override PartName=\"/xl/worksheets/sheet")
            .append(Number)
            .append(".xml\" ContentType=\"application/"
                    "vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>");
        Workbook += "<sheet name=\"";
        AppendXmlText(FSheetNames[Index - 1], Workbook);
        Workbook.append("\" sheetId=\"")
            .append(Number)
            .append("\" r:id=\"rId")
            .append(Number)
            .append("\"/>");
        Relationships.append("<Relationship Id=\"rId")
            .append(Number)
            .append("\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                    "relationships/worksheet\" Target=\"worksheets/sheet")
            .append(Number)
            .append(".xml\"/>");
    }
    if (HasSharedStrings)
    {
        Types += "<Override PartName=\"/xl/sharedStrings.xml\" "
                 "ContentType=\"application/"
                 "vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml\"/>";
        Relationships += "<Relationship Id=\"rId" + Whole(FSheetNames.size() + 2) +
                         "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                         "relationships/sharedStrings\" Target=\"sharedStrings.xml\"/>";
    }
    Types += "</Types>";
    Workbook += "</sheets>";
    AppendPrintTitles(Workbook);
    Workbook += "</workbook>";
    Relationships += "<Relationship Id=\"rId" + Whole(FSheetNames.size() + 1) +
                     "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                     "relationships/styles\" Target=\"styles.xml\"/></Relationships>";
    // Own texts can be added up to the last cell, so the table is written only now.
    if (HasSharedStrings)
    {
        WriteSharedStrings();
    }
    WritePart("xl/styles.xml", StylesXml);
    WritePart("xl/workbook.xml", Workbook);
    WritePart("xl/_rels/workbook.xml.rels", Relationships);
    WritePart("[Content_Types].xml", Types);
    // The package's entry point: it leads a reader to the workbook part, whose relationships lead
    // on to the rest.
    WritePart("_rels/.rels",
              "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
              "<Relationships "
              "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
              "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/"
              "officeDocument/2006/relationships/officeDocument\" Target=\"xl/workbook.xml\"/>"
              "</Relationships>");
    FZip.Finish();
}
