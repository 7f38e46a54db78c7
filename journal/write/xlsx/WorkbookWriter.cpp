#include "WorkbookWriter.h"

#include "xlsx/SheetReader.h"
#include "xlsx/XlsxText.h"

#include <array>
#include <charconv>

namespace
{

// The XML handed to the zip's deflating thread at a time: a few of these stand in its
// queue, so they are kept small.
constexpr std::size_t FlushSize = std::size_t{256} << 10;
// The writer's own shared strings are the few texts that recur in every row; a bound
// keeps a caller that asks for more from growing the table without end.
constexpr std::size_t MaxOwnStrings = 4096;
constexpr std::size_t MaxOwnStringSize = 256;
// Styles whose attribute is made once; Excel's own limit of cell formats is 64,000.
constexpr std::uint32_t MadeStyleAttributes = 65536;

constexpr std::string_view SheetHead =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
    "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">";

std::string Whole(std::size_t Number)
{
    return std::to_string(Number);
}

// A text element, its blanks at either end kept.
void AppendTextElement(std::string_view Utf8, std::string& Out)
{
    const auto Blank = [](char C) { return C == ' ' || C == '\t' || C == '\n' || C == '\r'; };
    Out += !Utf8.empty() && (Blank(Utf8.front()) || Blank(Utf8.back()))
               ? "<t xml:space=\"preserve\">"
               : "<t>";
    AppendXmlText(Utf8, Out);
    Out += "</t>";
}

std::string WidthText(double Width)
{
    std::array<char, 32> Buffer{};
    const auto Result = std::to_chars(Buffer.data(), Buffer.data() + Buffer.size(), Width,
                                      std::chars_format::fixed, 2);
    return std::string(Buffer.data(), Result.ptr);
}

} // namespace

TWorkbookWriter::TWorkbookWriter(std::ostream& Stream, const TSharedStrings* Base)
    : FZip(Stream), FBase(Base)
{
}

void TWorkbookWriter::AppendWhole(std::size_t Number)
{
    std::array<char, 24> Digits{};
    FXml.append(Digits.data(),
                std::to_chars(Digits.data(), Digits.data() + Digits.size(), Number).ptr);
}

void TWorkbookWriter::WritePart(std::string_view Name, std::string_view Xml)
{
    FZip.BeginEntry(Name);
    FZip.Write(Xml);
    FZip.EndEntry();
}

void TWorkbookWriter::BeginSheet(std::string_view Name, std::size_t FrozenRows,
                                 const TSheetPrinting& Printing)
{
    FSheetNames.emplace_back(Name);
    FPrintings.push_back(Printing);
    FZip.BeginEntry("xl/worksheets/sheet" + Whole(FSheetNames.size()) + ".xml");
    FFrozenRows = FrozenRows;
    FHeadWritten = false;
    FXml.clear();
    FRow = 0;
}

void TWorkbookWriter::SetWidths(const std::vector<double>& Widths)
{
    if (FHeadWritten)
    {
        return;
    }
    FHeadWritten = true;
    std::string Body;
    Body.swap(FXml);
    FXml.assign(SheetHead);
    const TSheetPrinting& Printing = FPrintings.back();
    if (Printing.Wide)
    {
        FPagePlan = WideSheetPagePlan(Widths);
    }
    if (Printing.Wide ? FPagePlan.FitToWidth : Printing.FitToWidth)
    {
        FXml += "<sheetPr><pageSetUpPr fitToPage=\"1\"/></sheetPr>";
    }
    FXml += "<sheetViews><sheetView workbookViewId=\"0\"";
    FXml += FSheetNames.size() == 1 ? " tabSelected=\"1\">" : ">";
    if (FFrozenRows > 0)
    {
        FXml += "<pane ySplit=\"" + Whole(FFrozenRows) + "\" topLeftCell=\"A" +
                Whole(FFrozenRows + 1) + "\" activePane=\"bottomLeft\" state=\"frozen\"/>";
    }
    FXml += "</sheetView></sheetViews><sheetFormatPr defaultRowHeight=\"15\"/>";
    bool AnyWidth = false;
    for (std::size_t Column = 0; Column < Widths.size(); ++Column)
    {
        if (Widths[Column] > 0.0)
        {
            FXml += AnyWidth ? "" : "<cols>";
            AnyWidth = true;
            FXml += "<col min=\"" + Whole(Column + 1) + "\" max=\"" + Whole(Column + 1) +
                    "\" width=\"" + WidthText(Widths[Column]) + "\" customWidth=\"1\"/>";
        }
    }
    FXml += AnyWidth ? "</cols>" : "";
    FXml += "<sheetData>";
    FXml += Body;
    FlushSheet(false);
}

void TWorkbookWriter::BeginRow(std::size_t Row)
{
    FRow = Row;
    FNextColumn = 0;
    FXml += "<row r=\"";
    AppendWhole(Row);
    FXml += "\">";
}

// A cell's start tag. Its style's attribute is made once per style: most rows repeat the
// same few styles, and a sheet has millions of cells.
void TWorkbookWriter::Cell(std::size_t Column, std::uint32_t Style, std::string_view Type)
{
    using namespace std::string_view_literals;
    FXml += "<c"sv;
    if (Column != FNextColumn)
    {
        while (FColumnLetters.size() <= Column)
        {
            FColumnLetters.push_back(ColumnLetters(FColumnLetters.size()));
        }
        FXml += " r=\""sv;
        FXml += FColumnLetters[Column];
        AppendWhole(FRow);
        FXml += '"';
    }
    FNextColumn = Column + 1;
    if (Style >= MadeStyleAttributes)
    {
        FXml += " s=\""sv;
        AppendWhole(Style);
        FXml += '"';
    }
    else if (Style != 0)
    {
        while (FStyleAttributes.size() <= Style)
        {
            FStyleAttributes.push_back(" s=\"" + Whole(FStyleAttributes.size()) + "\"");
        }
        FXml += FStyleAttributes[Style];
    }
    if (!Type.empty())
    {
        FXml += " t=\""sv;
        FXml += Type;
        FXml += '"';
    }
    FXml += '>';
}

void TWorkbookWriter::Text(std::size_t Column, std::string_view Utf8, std::uint32_t Style)
{
    Cell(Column, Style, "inlineStr");
    FXml += "<is>";
    AppendTextElement(Utf8, FXml);
    FXml += "</is></c>";
}

void TWorkbookWriter::SharedText(std::size_t Column, std::size_t Index, std::uint32_t Style)
{
    Cell(Column, Style, "s");
    FXml += "<v>";
    AppendWhole(Index);
    FXml += "</v></c>";
}

void TWorkbookWriter::RepeatedText(std::size_t Column, std::string_view Utf8, std::uint32_t Style)
{
    const std::string Key(Utf8);
    auto Found = FOwnIndex.find(Key);
    if (Found == FOwnIndex.end())
    {
        if (FOwnStrings.size() >= MaxOwnStrings || Utf8.size() > MaxOwnStringSize)
        {
            Text(Column, Utf8, Style);
            return;
        }
        Found = FOwnIndex.emplace(Key, FOwnStrings.size()).first;
        FOwnStrings.push_back(Key);
    }
    SharedText(Column, (FBase != nullptr ? FBase->Size() : 0) + Found->second, Style);
}

void TWorkbookWriter::Number(std::size_t Column, std::string_view Value, std::uint32_t Style)
{
    Cell(Column, Style, "");
    FXml += "<v>";
    FXml += Value;
    FXml += "</v></c>";
}

void TWorkbookWriter::Blank(std::size_t Column, std::uint32_t Style)
{
    Cell(Column, Style, "");
    FXml.back() = '/';
    FXml += '>';
}

void TWorkbookWriter::Boolean(std::size_t Column, bool Value, std::uint32_t Style)
{
    Cell(Column, Style, "b");
    FXml += Value ? "<v>1</v></c>" : "<v>0</v></c>";
}

void TWorkbookWriter::Error(std::size_t Column, std::string_view Value, std::uint32_t Style)
{
    Cell(Column, Style, "e");
    FXml += "<v>";
    AppendXmlText(Value, FXml);
    FXml += "</v></c>";
}

void TWorkbookWriter::EndRow()
{
    FXml += "</row>";
    FlushSheet(false);
}

void TWorkbookWriter::FlushSheet(bool Force)
{
    if (FHeadWritten && (Force || FXml.size() >= FlushSize))
    {
        FZip.Take(FXml);
    }
}

void TWorkbookWriter::EndSheet(const std::vector<std::string>& Merged)
{
    SetWidths({});
    FXml += "</sheetData>";
    if (!Merged.empty())
    {
        FXml += "<mergeCells count=\"" + Whole(Merged.size()) + "\">";
        for (const std::string& Range : Merged)
        {
            FXml += "<mergeCell ref=\"";
            AppendXmlText(Range, FXml);
            FXml += "\"/>";
        }
        FXml += "</mergeCells>";
    }
    AppendPageSetup();
    FXml += "</worksheet>";
    FlushSheet(true);
    FZip.EndEntry();
}

void TWorkbookWriter::AppendPageSetup()
{
    const TSheetPrinting& Printing = FPrintings.back();
    if (!Printing.Wide)
    {
        FXml += "<pageMargins left=\"0.7\" right=\"0.7\" top=\"0.75\" bottom=\"0.75\" "
                "header=\"0.3\" footer=\"0.3\"/>";
        if (Printing.Landscape || Printing.FitToWidth)
        {
            FXml += "<pageSetup paperSize=\"9\"";
            FXml += Printing.FitToWidth ? " fitToWidth=\"1\" fitToHeight=\"0\"" : "";
            FXml += Printing.Landscape ? " orientation=\"landscape\"/>" : "/>";
        }
        return;
    }
    FXml += "<pageMargins left=\"" + WidthText(WideSheetSideMargin) + "\" right=\"" +
            WidthText(WideSheetSideMargin) +
            "\" top=\"0.6\" bottom=\"0.6\" header=\"0.3\" footer=\"0.3\"/>";
    FXml += "<pageSetup paperSize=\"" + Whole(FPagePlan.PaperSize) + "\" scale=\"" +
            Whole(FPagePlan.Scale) + "\"";
    // Pages across read on: the right part of the same rows comes next.
    FXml += FPagePlan.FitToWidth ? " fitToWidth=\"1\" fitToHeight=\"0\""
                                 : " pageOrder=\"overThenDown\"";
    FXml += " orientation=\"landscape\"/>";
    FXml += "<headerFooter><oddFooter>&amp;L&amp;A&amp;RЛист &amp;P из &amp;N</oddFooter>"
            "</headerFooter>";
}

void TWorkbookWriter::WriteSharedStrings()
{
    const std::size_t BaseSize = FBase != nullptr ? FBase->Size() : 0;
    FZip.BeginEntry("xl/sharedStrings.xml");
    FXml.assign("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                "uniqueCount=\"");
    AppendWhole(BaseSize + FOwnStrings.size());
    FXml += "\">";
    const auto Add = [this](std::string_view Utf8)
    {
        FXml += "<si>";
        AppendTextElement(Utf8, FXml);
        FXml += "</si>";
        if (FXml.size() >= FlushSize)
        {
            FZip.Take(FXml);
        }
    };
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
    FXml += "</sst>";
    FZip.Take(FXml);
    FZip.EndEntry();
}

void TWorkbookWriter::AppendPrintTitles(std::string& Workbook) const
{
    bool Any = false;
    for (std::size_t Index = 0; Index < FSheetNames.size(); ++Index)
    {
        const std::size_t Row = FPrintings[Index].TitleRow;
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
            Reference = Sheet + "$A:$" + ColumnLetters(Columns - 1);
        }
        if (Row > 0)
        {
            Reference +=
                (Reference.empty() ? "" : ",") + Sheet + "$" + Whole(Top) + ":$" + Whole(Row);
        }
        Workbook +=
            "<definedName name=\"_xlnm.Print_Titles\" localSheetId=\"" + Whole(Index) + "\">";
        AppendXmlText(Reference, Workbook);
        Workbook += "</definedName>";
    }
    Workbook += Any ? "</definedNames>" : "";
}

void TWorkbookWriter::Finish(std::string_view StylesXml)
{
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
    if (HasSharedStrings)
    {
        WriteSharedStrings();
    }
    WritePart("xl/styles.xml", StylesXml);
    WritePart("xl/workbook.xml", Workbook);
    WritePart("xl/_rels/workbook.xml.rels", Relationships);
    WritePart("[Content_Types].xml", Types);
    WritePart("_rels/.rels",
              "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
              "<Relationships "
              "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
              "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/"
              "officeDocument/2006/relationships/officeDocument\" Target=\"xl/workbook.xml\"/>"
              "</Relationships>");
    FZip.Finish();
}
