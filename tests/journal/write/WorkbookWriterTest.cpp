// The sheet's XML as the workbook writer makes it, cell by cell, for the values whose
// writing takes other ways than the plain one: texts that need escapes or blanks kept,
// characters at the edges of the encodings, long texts, cells that skip columns, styles
// beyond the ones made in advance; and the result's numbers at the edges of their range.

#include "ResultFields.h"
#include "xlsx/WorkbookWriter.h"
#include "xlsx/SharedStrings.h"
#include "zip/ZipReader.h"

#include "JournalTestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace
{

// The rows of the first sheet of Book, between <sheetData> and </sheetData>.
std::string SheetRows(const std::string& Book)
{
    const TJournalFolder Folder;
    TZipReader Reader(Folder.Write("Book.xlsx", Book));
    const TZipEntry* Entry = Reader.Find("xl/worksheets/sheet1.xml");
    if (Entry == nullptr)
    {
        return "no sheet";
    }
    const std::string Xml = Reader.ReadWhole(*Entry, std::size_t{1} << 30);
    const std::size_t Start = Xml.find("<sheetData>") + 11;
    return Xml.substr(Start, Xml.find("</sheetData>") - Start);
}

// One text cell's XML.
std::string TextCell(std::string_view Utf8)
{
    std::ostringstream Stream;
    TWorkbookWriter Writer(Stream);
    Writer.BeginSheet("Лист", 0);
    Writer.BeginRow(1);
    Writer.Text(0, Utf8);
    Writer.EndRow();
    Writer.EndSheet();
    Writer.Finish("<styleSheet/>");
    const std::string Rows = SheetRows(Stream.str());
    return Rows.substr(11, Rows.size() - 11 - 6); // within <row r="1"> and </row>
}

struct TTextCase
{
    const char* Name;
    std::string Utf8;
    std::string Xml;
};

TEST(WorkbookWriter, WritesTextsAsExcelReadsThemBack)
{
    const std::string Long = std::string(5000, 'x') + "&" + std::string(3000, 'y') + "\x01";
    const std::vector<TTextCase> Cases = {
        {"empty", "", "<c t=\"inlineStr\"><is><t></t></is></c>"},
        {"plain", "Насос 12", "<c t=\"inlineStr\"><is><t>Насос 12</t></is></c>"},
        {"markup characters", "a & b < c > d \"e\" 'f'",
         "<c t=\"inlineStr\"><is><t>a &amp; b &lt; c &gt; d &quot;e&quot; 'f'</t></is></c>"},
        {"markup at the edges", "&x<", "<c t=\"inlineStr\"><is><t>&amp;x&lt;</t></is></c>"},
        {"control characters", std::string("a\x01") + "b\x1F\r\x7F" + std::string(1, '\0'),
         "<c t=\"inlineStr\"><is><t>a_x0001_b_x001F__x000D_\x7F_x0000_</t></is></c>"},
        {"tab and line break inside", "a\tb\nc", "<c t=\"inlineStr\"><is><t>a\tb\nc</t></is></c>"},
        {"leading blank", " x", "<c t=\"inlineStr\"><is><t xml:space=\"preserve\"> x</t></is></c>"},
        {"trailing tab", "x\t",
         "<c t=\"inlineStr\"><is><t xml:space=\"preserve\">x\t</t></is></c>"},
        {"leading line break", "\nx",
         "<c t=\"inlineStr\"><is><t xml:space=\"preserve\">\nx</t></is></c>"},
        {"trailing carriage return", "x\r",
         "<c t=\"inlineStr\"><is><t xml:space=\"preserve\">x_x000D_</t></is></c>"},
        {"a blank alone", " ", "<c t=\"inlineStr\"><is><t xml:space=\"preserve\"> </t></is></c>"},
        {"no-break space at an edge", "\u00A0x\u00A0",
         "<c t=\"inlineStr\"><is><t>\u00A0x\u00A0</t></is></c>"},
        {"a literal escape", "_x0041_ and _x00e9_",
         "<c t=\"inlineStr\"><is><t>_x005F_x0041_ and _x005F_x00e9_</t></is></c>"},
        {"underscores that are no escape", "_x00G1_ _x12345 a_b _",
         "<c t=\"inlineStr\"><is><t>_x00G1_ _x12345 a_b _</t></is></c>"},
        {"Windows-1251 letters and signs", "Ёё№ – «»€ …",
         "<c t=\"inlineStr\"><is><t>Ёё№ – «»€ …</t></is></c>"},
        {"characters of two to four bytes", "\u00B5\u0416\u20AC\U0001F50C",
         "<c t=\"inlineStr\"><is><t>\u00B5\u0416\u20AC\U0001F50C</t></is></c>"},
        {"long", Long,
         "<c t=\"inlineStr\"><is><t>" + std::string(5000, 'x') + "&amp;" + std::string(3000, 'y') +
             "_x0001_</t></is></c>"},
    };
    for (const TTextCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        EXPECT_EQ(TextCell(Case.Utf8), Case.Xml);
    }
}

// Plain runs are passed over several bytes at a time: a character to escape is found
// wherever it stands among them.
TEST(WorkbookWriter, EscapesACharacterWhereverItStandsInALongerText)
{
    const std::vector<std::pair<char, std::string>> Escapes = {
        {'&', "&amp;"}, {'<', "&lt;"}, {'>', "&gt;"}, {'"', "&quot;"}, {'\x02', "_x0002_"}};
    for (const auto& [Character, Escape] : Escapes)
    {
        for (std::size_t Place = 0; Place < 20; ++Place)
        {
            SCOPED_TRACE(Escape + " at " + std::to_string(Place));
            const std::string_view Plain = "ЖилаЖилаЖила\tЖила";
            std::string Text(Plain.substr(0, Place));
            Text.append(1, Character).append(Plain.substr(Place));
            std::string Expected(Plain.substr(0, Place));
            Expected.append(Escape).append(Plain.substr(Place));
            EXPECT_EQ(TextCell(Text), "<c t=\"inlineStr\"><is><t>" + Expected + "</t></is></c>");
        }
    }
}

TEST(WorkbookWriter, WritesEveryKindOfCellWithItsReferenceAndStyleWhereNeeded)
{
    std::ostringstream Stream;
    TWorkbookWriter Writer(Stream);
    Writer.BeginSheet("Лист", 1);
    Writer.BeginRow(1);
    Writer.RepeatedText(0, "Марка", 1);
    Writer.RepeatedText(1, "Сечение", 1);
    Writer.Blank(2, 9);
    Writer.EndRow();
    Writer.BeginRow(3); // a row skipped
    Writer.RepeatedText(0, "Сечение");
    Writer.Number(1, "0.85", 2);
    Writer.Number(4, "-1E-3", 70000); // a column skipped, a style beyond those made ahead
    Writer.Boolean(5, true);
    Writer.Boolean(6, false, 3);
    Writer.Error(27, "#N/A", 12);
    Writer.Error(28, "#<&>");
    Writer.Text(702, "AAA");
    Writer.Text(16383, "XFD", 65535);
    Writer.EndRow();
    Writer.BeginRow(1048576);
    Writer.RepeatedText(3, "Марка", 65536);
    Writer.RepeatedText(4, std::string(300, 'z')); // too long to be kept
    Writer.EndRow();
    Writer.EndSheet();
    Writer.Finish("<styleSheet/>");
    EXPECT_EQ(SheetRows(Stream.str()),
              "<row r=\"1\"><c s=\"1\" t=\"s\"><v>0</v></c><c s=\"1\" t=\"s\"><v>1</v></c>"
              "<c s=\"9\"/></row>"
              "<row r=\"3\"><c t=\"s\"><v>1</v></c><c s=\"2\"><v>0.85</v></c>"
              "<c r=\"E3\" s=\"70000\"><v>-1E-3</v></c><c t=\"b\"><v>1</v></c>"
              "<c s=\"3\" t=\"b\"><v>0</v></c><c r=\"AB3\" s=\"12\" t=\"e\"><v>#N/A</v></c>"
              "<c t=\"e\"><v>#&lt;&amp;&gt;</v></c>"
              "<c r=\"AAA3\" t=\"inlineStr\"><is><t>AAA</t></is></c>"
              "<c r=\"XFD3\" s=\"65535\" t=\"inlineStr\"><is><t>XFD</t></is></c></row>"
              "<row r=\"1048576\"><c r=\"D1048576\" s=\"65536\" t=\"s\"><v>0</v></c>"
              "<c t=\"inlineStr\"><is><t>" +
                  std::string(300, 'z') + "</t></is></c></row>");
}

// Escapes next to each other and a literal "_xHHHH_" at each place of a run of plain bytes,
// as the escaping looks a few bytes ahead at a time.
TEST(WorkbookWriter, EscapesNeighbouringSpecialsAndLiteralEscapesAnywhere)
{
    for (std::size_t Place = 0; Place < 9; ++Place)
    {
        SCOPED_TRACE(Place);
        const std::string Lead(Place, 'a');
        EXPECT_EQ(TextCell(Lead + "<&>_x0041_b_"), "<c t=\"inlineStr\"><is><t>" + Lead +
                                                       "&lt;&amp;&gt;_x005F_x0041_b_</t></is></c>");
        EXPECT_EQ(TextCell(Lead + "_x00_\x01"),
                  "<c t=\"inlineStr\"><is><t>" + Lead + "_x00__x0001_</t></is></c>");
    }
}

// A cell right after the one before begins with its style's start made once: the same
// XML as a cell begun part by part, for the default style, a style first met there, the
// largest style made ahead and one beyond, after a skipped column too.
TEST(WorkbookWriter, WritesSharedTextsAndNumbersAfterEachOtherInEveryStyle)
{
    TSharedStrings Base;
    std::ostringstream Stream;
    TWorkbookWriter Writer(Stream, &Base);
    Writer.BeginSheet("Лист", 0);
    Writer.BeginRow(2);
    Writer.SharedText(0, 7);
    Writer.SharedText(1, 12345, 4);
    Writer.Number(2, "1.5", 4);
    Writer.SharedText(3, 0, 65535);
    Writer.Number(4, "2", 65535);
    Writer.SharedText(5, 3, 65536);
    Writer.Number(6, "-3", 65536);
    Writer.Number(8, "4", 4); // a column skipped: with its reference
    Writer.SharedText(9, 99999, 0);
    char* const At = Writer.BeginNumber(10, 2, 8);
    Writer.EndNumber(std::copy_n("0.25", 4, At));
    Writer.EndRow();
    Writer.EndSheet();
    Writer.Finish("<styleSheet/>");
    EXPECT_EQ(SheetRows(Stream.str()),
              "<row r=\"2\"><c t=\"s\"><v>7</v></c><c s=\"4\" t=\"s\"><v>12345</v></c>"
              "<c s=\"4\"><v>1.5</v></c><c s=\"65535\" t=\"s\"><v>0</v></c>"
              "<c s=\"65535\"><v>2</v></c><c s=\"65536\" t=\"s\"><v>3</v></c>"
              "<c s=\"65536\"><v>-3</v></c><c r=\"I2\" s=\"4\"><v>4</v></c>"
              "<c t=\"s\"><v>99999</v></c><c s=\"2\"><v>0.25</v></c></row>");
}

// Texts escaped as a byte-by-byte escaper does, whichever special byte stands at whichever
// place among plain ones (Cyrillic, blanks kept, bytes above 0x7F that a signed compare
// would take for controls), as the escaping looks at many bytes at a time.
TEST(WorkbookWriter, EscapesEveryByteAsOneByOneWhereverItStands)
{
    const auto Escaped = [](std::string_view Text)
    {
        std::string Xml;
        for (std::size_t Index = 0; Index < Text.size(); ++Index)
        {
            const auto Byte = static_cast<unsigned char>(Text[Index]);
            const bool Escape = Text.substr(Index, 2) == "_x" && Text.size() - Index >= 7 &&
                                std::all_of(Text.begin() + static_cast<std::ptrdiff_t>(Index) + 2,
                                            Text.begin() + static_cast<std::ptrdiff_t>(Index) + 6,
                                            [](char C) { return std::isxdigit(C) != 0; }) &&
                                Text[Index + 6] == '_';
            if (Byte == '&' || Byte == '<' || Byte == '>' || Byte == '"')
            {
                Xml += Byte == '&'   ? "&amp;"
                       : Byte == '<' ? "&lt;"
                       : Byte == '>' ? "&gt;"
                                     : "&quot;";
            }
            else if ((Byte < 0x20 && Byte != '\t' && Byte != '\n') || Escape)
            {
                constexpr std::string_view Hex = "0123456789ABCDEF";
                Xml.append("_x00").append(1, Hex[Byte >> 4]).append(1, Hex[Byte & 0xF]) += '_';
            }
            else
            {
                Xml += static_cast<char>(Byte);
            }
        }
        return Xml;
    };
    const std::string Plain = "Кабель\tНРШМ\n3x2,5 \x7F\xC3\xBF";
    const std::vector<std::string> Specials = {"&",       "<",       ">",       "\"", "_",
                                               "\x01",    "\x1F",    "\x0D",    "\t", "\n",
                                               "_x00A0_", "_x00G0_", "\xE0\x9F"};
    for (const std::string& Special : Specials)
    {
        for (std::size_t Place = 0; Place < 40; ++Place)
        {
            SCOPED_TRACE(Special + " at " + std::to_string(Place));
            std::string Text;
            while (Text.size() < Place)
            {
                Text += Plain;
            }
            Text.resize(Place);
            Text.append(Special).append(Plain).append(Special);
            std::string Xml(Text.size() * TXmlBuffer::EscapeGrowth, '\0');
            Xml.resize(
                static_cast<std::size_t>(TXmlBuffer::PutText(Xml.data(), Text) - Xml.data()));
            EXPECT_EQ(Xml, Escaped(Text));
        }
    }
}

// A row's cells written through a cursor, falling back to the writer's own call where the
// cursor declines: the same XML as the writer's own calls alone, for cells that follow and
// skip columns, a column and a style met for the first time, a style beyond those made,
// long numbers that use the room up, and rows whose numbers have many digits.
TEST(WorkbookWriter, WritesThroughACursorAsByItsOwnCalls)
{
    enum class TKind
    {
        Shared,
        Number,
        Blank
    };
    struct TCell
    {
        std::size_t Column;
        std::uint32_t Style;
        TKind Kind;
        std::size_t Index;
        std::string Text;
    };
    const std::vector<TCell> Cells = {
        {0, 0, TKind::Shared, 7, ""},
        {1, 4, TKind::Shared, 12345, ""},
        {2, 4, TKind::Number, 0, "1.5"},
        {3, 9, TKind::Blank, 0, ""},
        {5, 9, TKind::Blank, 0, ""},        // a column skipped
        {6, 65535, TKind::Shared, 0, ""},   // the largest style made ahead
        {7, 65536, TKind::Number, 0, "-3"}, // beyond it
        {30, 4, TKind::Shared, 99999999999, ""},
        {31, 0, TKind::Number, 0, std::string(200, '9')},
        {702, 2, TKind::Number, 0, "0.25"}, // a column first met with its reference
        {703, 2, TKind::Blank, 0, ""},
    };
    const std::vector<std::size_t> Rows = {1, 2, 99, 1000000, 1048576, 123456789};
    const auto Written = [&](bool ThroughCursor)
    {
        TSharedStrings Base;
        std::ostringstream Stream;
        TWorkbookWriter Writer(Stream, &Base);
        Writer.BeginSheet("Лист", 0);
        for (const std::size_t Row : Rows)
        {
            Writer.BeginRow(Row);
            TWorkbookWriter::TCellCursor Cursor = Writer.BeginCells();
            for (std::size_t Repeat = 0; Repeat < 20; ++Repeat) // the room used up too
            {
                for (const TCell& Cell : Cells)
                {
                    const std::size_t Column = Cell.Column + Repeat * 800;
                    bool Done = false;
                    if (ThroughCursor)
                    {
                        Done = Cell.Kind == TKind::Shared
                                   ? Cursor.SharedText(Column, Cell.Index, Cell.Style)
                               : Cell.Kind == TKind::Number
                                   ? Cursor.Number(Column, Cell.Text, Cell.Style)
                                   : Cursor.Blank(Column, Cell.Style);
                    }
                    if (Done)
                    {
                        continue;
                    }
                    Writer.EndCells(Cursor);
                    if (Cell.Kind == TKind::Shared)
                    {
                        Writer.SharedText(Column, Cell.Index, Cell.Style);
                    }
                    else if (Cell.Kind == TKind::Number)
                    {
                        Writer.Number(Column, Cell.Text, Cell.Style);
                    }
                    else
                    {
                        Writer.Blank(Column, Cell.Style);
                    }
                    Cursor = Writer.BeginCells();
                }
            }
            Writer.EndCells(Cursor);
            Writer.EndRow();
        }
        Writer.EndSheet();
        Writer.Finish("<styleSheet/>");
        return SheetRows(Stream.str());
    };
    const std::string Expected = Written(false);
    EXPECT_NE(Expected.find("<c r=\"AAA1048576\" s=\"2\"><v>0.25</v></c><c s=\"2\"/>"),
              std::string::npos);
    EXPECT_EQ(Written(true), Expected);
}

// A column's recurring texts are remembered a few at a time: whatever the order they come
// in, each keeps the number it got first, in whichever column it recurs.
TEST(WorkbookWriter, GivesARecurringTextTheSameNumberWhateverItsOrder)
{
    const std::vector<std::string> Words = {"нагрев",
                                            "падение напряжения",
                                            "задано",
                                            "ток КЗ",
                                            "защита",
                                            "нагрев",
                                            "чувствительность защиты",
                                            "задано",
                                            "нагрев",
                                            "ток КЗ",
                                            "падение напряжения"};
    std::ostringstream Stream;
    TWorkbookWriter Writer(Stream);
    Writer.BeginSheet("Лист", 0);
    std::string Expected;
    // The number a text gets is its place among the texts in the order first written.
    std::vector<std::string> Seen;
    const auto Number = [&Seen](const std::string& Word)
    {
        if (std::find(Seen.begin(), Seen.end(), Word) == Seen.end())
        {
            Seen.push_back(Word);
        }
        return std::to_string(std::find(Seen.begin(), Seen.end(), Word) - Seen.begin());
    };
    for (std::size_t Row = 0; Row < Words.size(); ++Row)
    {
        Writer.BeginRow(Row + 1);
        Writer.RepeatedText(0, Words[Row]);
        Writer.RepeatedText(1, Words[Words.size() - 1 - Row]);
        Writer.EndRow();
        const std::string First = Number(Words[Row]);
        const std::string Second = Number(Words[Words.size() - 1 - Row]);
        Expected.append("<row r=\"")
            .append(std::to_string(Row + 1))
            .append("\"><c t=\"s\"><v>")
            .append(First)
            .append("</v></c><c t=\"s\"><v>")
            .append(Second)
            .append("</v></c></row>");
    }
    Writer.EndSheet();
    Writer.Finish("<styleSheet/>");
    EXPECT_EQ(SheetRows(Stream.str()), Expected);
}

// The result's table of shared strings: the input's table in its order, escaped, then the
// writer's own texts, over many blocks; a writer left before its end writes nothing wrong.
TEST(WorkbookWriter, WritesTheInputsStringsThenItsOwnInTheTable)
{
    std::string Source = "<sst>";
    std::string Expected;
    for (int Index = 0; Index < 4000; ++Index)
    {
        // Strings appended piece by piece: GCC 12 for Windows warns of a sum of strings.
        const bool Blank = Index % 3 == 0;
        std::string Escaped(Blank ? " " : "");
        Escaped.append("Строка &lt;").append(std::to_string(Index)).append("&gt; &amp; ");
        Escaped.append(40, 'x');
        Source.append("<si><t xml:space=\"preserve\">").append(Escaped).append("</t></si>");
        Expected.append(Blank ? "<si><t xml:space=\"preserve\">" : "<si><t>")
            .append(Escaped)
            .append("</t></si>");
    }
    Source += "</sst>";
    TXmlReader Xml{std::string_view(Source)};
    const TSharedStrings Base(Xml);
    ASSERT_EQ(Base.Size(), 4000U);
    Expected += "<si><t>нагрев</t></si>";
    {
        std::ostringstream Left;
        TWorkbookWriter Writer(Left, &Base); // never finished
        Writer.BeginSheet("Лист", 0);
    }
    std::ostringstream Stream;
    TWorkbookWriter Writer(Stream, &Base);
    Writer.BeginSheet("Лист", 0);
    Writer.BeginRow(1);
    Writer.SharedText(0, 3999);
    Writer.RepeatedText(1, "нагрев");
    Writer.EndRow();
    Writer.EndSheet();
    Writer.Finish("<styleSheet/>");

    const TJournalFolder Folder;
    TZipReader Reader(Folder.Write("Book.xlsx", Stream.str()));
    const TZipEntry* Entry = Reader.Find("xl/sharedStrings.xml");
    ASSERT_NE(Entry, nullptr);
    const std::string Table = Reader.ReadWhole(*Entry, std::size_t{1} << 30);
    const std::size_t Head = Table.find("uniqueCount=\"4001\">");
    ASSERT_NE(Head, std::string::npos) << Table.substr(0, 200);
    EXPECT_EQ(Table.substr(Head + 19), Expected + "</sst>");
}

struct TFixedCase
{
    const char* Name;
    double Value;
    int Digits;
    const char* Text;
};

TEST(ResultNumbers, AreWrittenAsTheEngineRoundsThem)
{
    const double Tiny = std::numeric_limits<double>::denorm_min();
    const std::vector<TFixedCase> Cases = {
        {"zero", 0.0, 2, "0.00"},
        {"negative zero", -0.0, 2, "0.00"},
        {"negative rounded to zero", -0.004, 2, "0.00"},
        {"negative", -1.25, 1, "-1.2"},
        {"negative whole", -3.0, 0, "-3"},
        {"tiny", Tiny, 3, "0.000"},
        {"small", 0.0005, 3, "0.001"},
        {"just below a half", 2.675, 2, "2.67"},
        {"a half exactly", 0.125, 2, "0.12"},
        {"a half above", 0.375, 2, "0.38"},
        {"many digits", 123456.789012345, 3, "123456.789"},
        {"carried over", 9.9996, 3, "10.000"},
        {"at the quick way's bound", 1e12, 3, "1000000000000.000"},
        {"beyond it", 1e15, 2, "1000000000000000.00"},
        {"beyond the buffer of short numbers", 1e100, 1,
         "10000000000000000159028911097599180468360808563945281389781327557747838772170381060813469"
         "985856815104.0"},
        {"no decimals", 2.5, 0, "2"},
        {"seven whole digits", 1234567.891, 3, "1234567.891"},
        {"whole, with three decimals", 7.0, 3, "7.000"},
        {"three decimals, leading zeros", 12.005, 3, "12.005"},
        {"one decimal", 99.94, 1, "99.9"},
        {"rounded up to a new digit", 99.96, 1, "100.0"},
        {"two decimals below ten", 0.07, 2, "0.07"},
        {"eleven whole digits", 98765432109.0, 0, "98765432109"},
    };
    for (const TFixedCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        std::string Text = "=";
        AppendFixed(Case.Value, Case.Digits, '.', Text);
        EXPECT_EQ(Text, std::string("=") + Case.Text);
        Text.clear();
        AppendFixed(Case.Value, Case.Digits, ',', Text);
        std::string Comma = Case.Text;
        std::replace(Comma.begin(), Comma.end(), '.', ',');
        EXPECT_EQ(Text, Comma);
    }
}

} // namespace
