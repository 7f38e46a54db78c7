// The rows that the sheet reader scans straight from the bytes must be those it reads
// token by token: every spelling of a cell that spreadsheets write, and every one that
// the scan leaves to the tokens, read both ways with the input cut into blocks of every
// size, gives the same rows, cells, texts and errors. The shared strings and the decoding
// of references, which the scan has ways of its own to, likewise.

#include "xlsx/SharedStrings.h"
#include "xlsx/SheetReader.h"
#include "xlsx/XmlReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace
{

// A source that gives the document Block bytes at a time.
TXmlReader::TSource InBlocks(std::string_view Document, std::size_t Block)
{
    // The closure keeps a view of the document and its own offset, so the document's storage must
    // outlive the reader that draws on it. Ten bytes with a block of 4 come as 4, 4, 2 and then 0,
    // and the zero is what tells the reader that the input has ended.
    return [Document, Block, Offset = std::size_t{0}](char* Buffer, std::size_t Room) mutable
    {
        // Three limits apply at once: the room in the reader's buffer, what is left of the
        // document, and the block. Without the second the copy would run past the end of the
        // document.
        const std::size_t Count = std::min({Room, Document.size() - Offset, Block});
        std::copy_n(Document.data() + Offset, Count, Buffer);
        Offset += Count;
        return Count;
    };
}

// The shared strings that every sheet here refers to, built on the first call and kept for the
// whole run. There are three of them: 0 is «Мощность», 1 is «Насос» joined from two runs, and 2 is
// empty. The expected errors quote that number («а их 3»), so adding a string here changes them.
const TSharedStrings& Strings()
{
    // The three statics are initialised in this order because each needs the one before: the
    // reader looks at the bytes of Table through a view, and the strings are built from the
    // reader.
    static const std::string Table =
        "<sst><si><t>Мощность</t></si><si><r><t>На</t></r><r><t>сос</t></r></si>"
        "<si><t></t></si></sst>";
    static TXmlReader Xml{std::string_view(Table)};
    static const TSharedStrings Shared(Xml);
    return Shared;
}

// The rows as text, "2: A s0 Мощность | C n 0.85 #4", then the widths, the merged ranges
// and the error that ended the reading.
std::string ReadRows(std::string_view Sheet, TSheetScan Scan, std::size_t Block,
                     std::size_t* Scanned = nullptr)
{
    // Reads the whole sheet with one reader and flattens all that it gives into a single text, so
    // that two ways of reading can be compared by one string comparison, and a difference shows up
    // in the message as readable rows.
    TXmlReader Xml(InBlocks(Sheet, Block));
    TSheetReader Reader(Xml, Strings(), Scan);
    std::string Out;
    std::size_t Row = 0;
    std::vector<TSheetCell> Cells;
    // The rows are appended as they come, so those read before a fault stay in the text and the
    // error follows them, as in "1: A n 1 |" and then "error: …" on the next line. A fault met by
    // NextRow skips the widths and merged ranges below.
    try
    {
        while (Reader.NextRow(Row, Cells))
        {
            Out += std::to_string(Row);
            Out += ':';
            for (const TSheetCell& Cell : Cells)
            {
                Out += ' ';
                Out += ColumnLetters(Cell.Column);
                Out += ' ';
                // The numeric value of the kind picks the letter, so this relies on the order of
                // the enumerators: t for text, n for a number, b for a boolean, e for an error. A
                // kind inserted among them would shift the letters, and one added at the end needs
                // a letter of its own here.
                Out += "tnbe"[static_cast<int>(Cell.Kind)];
                // The index is printed beside the kind, so a shared «Насос» reads "t1 Насос" and
                // the same word written inline reads "t Насос". The two readings must agree on
                // where a text came from and not just on the text.
                if (Cell.SharedIndex != TSheetCell::NotShared)
                {
                    Out += std::to_string(Cell.SharedIndex);
                }
                Out += ' ';
                Out += Cell.Text;
                // Style 0 is left out, so a cell with no style prints nothing after its text, and
                // the expected rows stay short.
                if (Cell.Style != 0)
                {
                    Out += " #";
                    Out += std::to_string(Cell.Style);
                }
                Out += " |";
            }
            Out += '\n';
        }
        // Asked for only after the last row: merged ranges stand behind the rows in a sheet, so
        // the reader cannot know them before NextRow has returned false.
        for (const TColumnWidth& Width : Reader.Widths())
        {
            Out += "width ";
            Out += std::to_string(Width.First);
            Out += '-';
            Out += std::to_string(Width.Last);
            Out += '\n';
        }
        for (const std::string& Range : Reader.Merged())
        {
            Out += "merged ";
            Out += Range;
            Out += '\n';
        }
    }
    catch (const TXmlError& Error)
    {
        Out += std::string("error: ") + Error.what() + "\n";
    }
    // Outside the try block, so the count is also given for a sheet whose reading ended in an
    // error. Rows read well before the fault are then still counted.
    if (Scanned != nullptr)
    {
        *Scanned = Reader.ScannedRows();
    }
    return Out;
}

// One spelling of rows with the text that both readings must give and the number of rows that the
// scan must manage alone. The count is needed because a row left to the tokens gives the same
// text, so the comparison alone would not notice that the scan had stopped taking it.
struct TSheetCase
{
    const char* Name;
    std::string Rows; // inside <sheetData>
    // What both readings give; empty where only their agreement is checked.
    const char* Expected;
    // The rows the scan reads itself: the plain forms must not fall to the tokens.
    std::size_t Scanned;
};

// Rows is placed between the opening and closing sheetData tags by the test. That is why the case
// with merged ranges closes sheetData itself and opens a second one, and why the cases that are
// cut off still have the closing tags behind them: in "cut inside a tag" these become part of the
// attribute value that never ends.
std::vector<TSheetCase> SheetCases()
{
    // Some results follow from rules worth knowing. A cell without a reference takes the column
    // after the last one, so E1 is followed by F. Two values in one cell are joined, 0.8 and 5
    // giving 0.85. Rows without any value are not handed out but count as scanned, hence 4 for the
    // single row 9. A row that ends in an error is not counted. The limits are column XFD, which
    // is 16384, and row 1048576. An inline string in a text formula is unescaped twice:
    // _x005F_x0041_ becomes _x0041_ and then A.
    return {
        {"plain cells of each kind",
         "<row r=\"2\"><c r=\"A2\" t=\"s\"><v>0</v></c><c r=\"B2\" s=\"3\" t=\"n\"><v>0.85</v></c>"
         "<c r=\"C2\" t=\"b\"><v>1</v></c><c r=\"D2\" t=\"e\"><v>#N/A</v></c>"
         "<c r=\"E2\"><v>380</v></c><c r=\"F2\" t=\"s\"><v>1</v></c></row>",
         "2: A t0 Мощность | B n 0.85 #3 | C b 1 | D e #N/A | E n 380 | F t1 Насос |\n", 1},
        {"attributes in other orders",
         "<row r=\"1\"><c t=\"s\" r=\"B1\"><v>0</v></c><c s=\"2\" t=\"b\" r=\"C1\"><v>0</v></c>"
         "<c s=\"7\" r=\"E1\"><v>5</v></c></row>",
         "1: B t0 Мощность | C b 0 #2 | E n 5 #7 |\n", 1},
        {"an attribute twice, the first counts",
         "<row><c r=\"B1\" r=\"C1\" t=\"n\" t=\"s\"><v>1</v></c></row>", "1: B n 1 |\n", 1},
        {"quotes, blanks and line breaks in tags",
         "<row\n r = '4'><c\tr='A4'  t = \"n\"\n><v>2</v></c></row>", "4: A n 2 |\n", 1},
        {"other attributes, a > in a value, a prefixed one",
         "<row r=\"1\" spans=\"1:3\" x14ac:dyDescent=\"0.25\"><c r=\"A1\" cm=\"1\" ph=\"a>b\">"
         "<v>1</v></c></row>",
         "1: A n 1 |\n", 1},
        {"a prefixed reference", "<row><c x:r=\"C1\"><v>1</v></c></row>", "1: C n 1 |\n", 1},
        {"prefixed elements", "<x:row r=\"3\"><x:c r=\"B3\"><x:v>7</x:v></x:c></x:row>",
         "3: B n 7 |\n", 0},
        {"cells and rows without r=",
         "<row><c><v>1</v></c><c t=\"s\"><v>0</v></c><c r=\"E1\"><v>3</v></c><c><v>4</v></c></row>"
         "<row><c><v>5</v></c></row>",
         "1: A n 1 | B t0 Мощность | E n 3 | F n 4 |\n2: A n 5 |\n", 2},
        {"gaps, empty rows and empty cells",
         "<row r=\"2\"/><row r=\"3\"></row><row r=\"4\"><c r=\"A4\"/><c r=\"B4\"><v/></c>"
         "<c r=\"C4\"><v></v></c><c r=\"D4\" t=\"s\"><v>2</v></c></row>"
         "<row r=\"9\"><c r=\"B9\" s=\"1\"/><c><v>9</v></c></row>",
         "9: C n 9 |\n", 4},
        {"indented rows and cells",
         "\n  <row r=\"1\">\n    <c r=\"A1\">\n      <v>1</v>\n    </c>\n  </row>\n",
         "1: A n 1 |\n", 1},
        {"text between cells", "<row r=\"1\">x<c r=\"A1\"><v>1</v></c>y</row>", "1: A n 1 |\n", 0},
        {"blanks in end tags", "<row><c r=\"B1\"><v>0.85</v ></c ></row >", "1: B n 0.85 |\n", 0},
        {"formulas",
         "<row><c r=\"A1\"><f>SUM(B1:B2)</f><v>3</v></c><c r=\"B1\"><f t=\"shared\" si=\"0\"/>"
         "<v>4</v></c><c r=\"C1\" t=\"str\"><f>A1&amp;\"x\"</f><v>3x</v></c></row>",
         "1: A n 3 | B n 4 | C t 3x |\n", 1},
        {"a value after a formula's value", "<row><c r=\"B1\"><v>0.8</v><f>1</f><v>5</v></c></row>",
         "1: B n 0.85 |\n", 1},
        {"references in values and attributes",
         "<row><c r=\"A1\" t=\"str\"><v>a&lt;b&#1078;</v></c></row><row><c r=\"&#66;2\"><v>2</v>"
         "</c></row><row><c r=\"C3\" t=\"s\"><v>&#49;</v></c></row><row><c r=\"D4\" t=\"&#115;\">"
         "<v>0</v></c></row>",
         "1: A t a<bж |\n2: B n 2 |\n3: C t1 Насос |\n4: D t0 Мощность |\n", 2},
        {"CDATA in a value", "<row><c r=\"A1\"><v>1<![CDATA[2]]></v></c></row>", "1: A n 12 |\n",
         0},
        {"escapes in a formula's text",
         "<row><c r=\"A1\" t=\"str\"><v>a_x000D_b_x0041_</v></c></row>", "1: A t a\rbA |\n", 1},
        {"inline strings",
         "<row><c r=\"A1\" t=\"inlineStr\"><is><t>Насос</t></is></c>"
         "<c r=\"B1\" t=\"inlineStr\"><is><t xml:space=\"preserve\"> 1 &amp; 2 </t></is></c>"
         "<c r=\"C1\" t=\"inlineStr\"><is><t>a_x000D_</t><t>b</t></is></c>"
         "<c r=\"D1\" t=\"inlineStr\"><is><t/></is></c><c r=\"E1\" t=\"inlineStr\"><is/></c>"
         "<c r=\"F1\"><is><t>12</t></is></c></row>",
         "1: A t Насос | B t  1 & 2  | C t a\rb | F n 12 |\n", 1},
        {"inline rich text and phonetic guides",
         "<row><c r=\"A1\" t=\"inlineStr\"><is><r><rPr><b/></rPr><t>На</t></r><r><t>сос</t></r>"
         "<rPh sb=\"0\" eb=\"1\"><t>x</t></rPh></is></c></row>",
         "1: A t Насос |\n", 0},
        {"an inline string in a text formula, escaped twice",
         "<row><c r=\"A1\" t=\"str\"><is><t>_x005F_x0041_</t></is></c></row>", "1: A t A |\n", 1},
        {"an element the journal skips",
         "<row><c r=\"A1\"><extLst><ext uri=\"x\"><v>9</v></ext></extLst><v>1</v></c>"
         "<foo/><c r=\"B1\"><v>2</v></c></row>",
         "1: A n 1 | B n 2 |\n", 0},
        {"a comment in a row", "<row><!-- c --><c r=\"A1\"><v>1</v></c></row>", "1: A n 1 |\n", 0},
        {"columns after the first letters",
         "<row><c r=\"AB7\"><v>1</v></c><c r=\"XFD7\"><v>2</v></c></row>",
         "1: AB n 1 | XFD n 2 |\n", 1},
        {"a reference going back", "<row><c r=\"C1\"><v>1</v></c><c r=\"A1\"><v>2</v></c></row>",
         "1: C n 1 | A n 2 |\n", 1},
        {"a style that is no number", "<row><c r=\"A1\" s=\"3x\"><v>1</v></c></row>",
         "1: A n 1 #3 |\n", 1},
        {"the common cell's near misses",
         "<row r=\"5\"><c r=\"A5x\" t=\"s\"><v>0</v></c><c r=\"B\" t=\"n\"><v>1</v></c>"
         "<c r=\"C5\" t=\"s\"><v>001</v></c><c r=\"D5\" t=\"s\"><v>2</v></c>"
         "<c r=\"E5\" s=\"1234567890\"><v>3</v></c><c r=\"F5\" s=\"\"><v>4</v></c>"
         "<c r=\"G5\" t=\"s\" s=\"4\"><v>1</v></c><c r=\"H5\" t=\"sn\"><v>5</v></c>"
         "<c r=\"I5\" t=\"n\" s=\"2\" s=\"3\"><v>6</v></c>"
         "<c r=\"K5\" x=\"1\"><v>7</v></c><c r=\"L5\"><v>8</v></c><c r=\"M5\" s=\"9\"/>"
         "<c r=\"N5\"><v>9</v></c></row>",
         "5: A t0 Мощность | B n 1 | C t1 Насос | E n 3 #1234567890 | F n 4 | G t1 Насос #4 | "
         "H t 5 | I n 6 #2 | K n 7 | L n 8 | N n 9 |\n",
         1},
        {"a cell's row digits other than its row's",
         "<row r=\"1\"><c r=\"A12\" t=\"s\"><v>0</v></c><c r=\"B\" t=\"n\"><v>1</v></c>"
         "<c r=\"C1x\" t=\"n\"><v>2</v></c></row><row r=\"0012\"><c r=\"A12\"><v>3</v></c>"
         "<c r=\"B0012\"><v>4</v></c><c r=\"C0012\"/></row><row r=\"1048576\">"
         "<c r=\"A1048576\" t=\"s\"><v>1</v></c><c r=\"B10485760\"><v>5</v></c>"
         "<c r=\"C104857\"/><c r=\"D1048576\" s=\"2\"><v>6</v></c></row>",
         "1: A t0 Мощность | B n 1 | C n 2 |\n12: A n 3 | B n 4 |\n"
         "1048576: A t1 Насос | B n 5 | D n 6 #2 |\n",
         3},
        {"a common cell beyond the last column", "<row><c r=\"XFE1\" t=\"s\"><v>0</v></c></row>",
         "error: лист повреждён: неверная ссылка на ячейку «XFE1»\n", 0},
        {"a common cell's shared string not there",
         "<row><c r=\"A1\" t=\"s\"><v>0000000003</v></c></row>",
         "error: лист повреждён: ссылка на общую строку «0000000003», а их 3\n", 0},
        {"widths and merged ranges",
         "<row><c><v>1</v></c></row></sheetData><mergeCells><mergeCell ref=\"A1:B1\"/>"
         "</mergeCells><sheetData>",
         "1: A n 1 |\nmerged A1:B1\n", 1},
        {"rows out of order",
         "<row r=\"3\"><c><v>1</v></c></row><row r=\"2\"><c><v>1</v></c></row>",
         "3: A n 1 |\nerror: лист повреждён: строка 2 не на своём месте\n", 1},
        {"a row number that is none", "<row r=\"2x\"><c><v>1</v></c></row>",
         "error: лист повреждён: неверный номер строки «2x»\n", 0},
        {"a row beyond the last", "<row r=\"1048577\"><c><v>1</v></c></row>",
         "error: лист повреждён: строка 1048577 не на своём месте\n", 0},
        {"a cell beyond the last column", "<row><c r=\"XFE1\"><v>1</v></c></row>",
         "error: лист повреждён: неверная ссылка на ячейку «XFE1»\n", 0},
        {"a reference that is none", "<row><c r=\"1A\"><v>1</v></c></row>",
         "error: лист повреждён: неверная ссылка на ячейку «1A»\n", 0},
        {"a shared string that is not there",
         "<row><c r=\"A1\"><v>1</v></c></row><row><c t=\"s\"><v>3</v></c></row>",
         "1: A n 1 |\nerror: лист повреждён: ссылка на общую строку «3», а их 3\n", 1},
        {"a shared string number that is none", "<row><c t=\"s\"><v>-1</v></c></row>",
         "error: лист повреждён: ссылка на общую строку «-1», а их 3\n", 0},
        {"an unknown reference in a value", "<row><c><v>&nbsp;</v></c></row>",
         "error: XML повреждён: неизвестная ссылка &nbsp;\n", 0},
        {"an unknown reference in a formula", "<row><c><f>&x;</f><v>1</v></c></row>",
         "error: XML повреждён: неизвестная ссылка &x;\n", 0},
        {"an unknown reference in an inline string",
         "<row><c t=\"inlineStr\"><is><t>&#0;</t></is></c></row>",
         "error: XML повреждён: недопустимый символ\n", 0},
        {"an unknown reference in an attribute not read",
         "<row><c r=\"A1\" foo=\"&x;\"><v>1</v></c></row>", "1: A n 1 |\n", 1},
        {"an attribute without quotes", "<row><c r=A1><v>1</v></c></row>",
         "error: XML повреждён: значение атрибута без кавычек\n", 0},
        {"an attribute without a value", "<row><c r><v>1</v></c></row>",
         "error: XML повреждён: атрибут без значения\n", 0},
        {"a quote in an attribute's name", "<row><c a\"b=\"1\" r=\"B1\"><v>1</v></c></row>", "", 0},
        {"a row cut off", "<row><c r=\"A1\"><v>1</v></c><c r=\"B1\"><v>2", "", 0},
        {"cut after a cell", "<row><c r=\"A1\"><v>1</v></c>", "", 0},
        {"cut inside a tag", "<row r=\"1\"><c r=\"A1\" t=\"", "", 0},
        {"no rows", "", "", 0},
    };
}

// Takes the token reading of the uncut sheet as the measure, checks it against the expected text
// where there is one, and then holds both ways of reading to it for each block size.
void ExpectAlike(std::string_view Sheet, const char* Expected,
                 const std::vector<std::size_t>& Blocks)
{
    // A block one byte longer than the sheet never limits the source, so here only the reader's
    // own buffer decides how the input is cut.
    const std::string TokenByToken = ReadRows(Sheet, TSheetScan::Never, Sheet.size() + 1);
    // An empty expected text means that none was written down, not that the sheet must read as
    // nothing. Only the agreement of the readings is then checked.
    if (*Expected != '\0')
    {
        EXPECT_EQ(TokenByToken, Expected);
    }
    for (const std::size_t Block : Blocks)
    {
        SCOPED_TRACE("block " + std::to_string(Block));
        // The token reading is repeated for each block size too. If cutting the input broke the
        // tokens themselves, the second line would fail as well, which tells that fault from one
        // in the scan.
        EXPECT_EQ(ReadRows(Sheet, TSheetScan::Common, Block), TokenByToken);
        EXPECT_EQ(ReadRows(Sheet, TSheetScan::Never, Block), TokenByToken);
    }
}

TEST(SheetScan, ReadsEveryRowAsTheTokensDo)
{
    for (const TSheetCase& Case : SheetCases())
    {
        SCOPED_TRACE(Case.Name);
        const std::string Sheet = "<worksheet><sheetData>" + Case.Rows + "</sheetData></worksheet>";
        std::vector<std::size_t> Blocks;
        // Sizes 1 to 16 are all tried, then 29, 42 and so on in steps of 13. The small ones put a
        // cut inside tags, names, references and multi-byte letters, while the wide step keeps the
        // number of readings down, as each size costs two.
        for (std::size_t Block = 1; Block <= Sheet.size(); Block += Block < 16 ? 1 : 13)
        {
            Blocks.push_back(Block);
        }
        // The loop may step over the full length, so it is added by hand. If the loop did land on
        // it, the size is merely tried twice.
        Blocks.push_back(Sheet.size());
        ExpectAlike(Sheet, Case.Expected, Blocks);
        std::size_t Scanned = 0;
        // Only the count is wanted here, since the text for this block size has been compared
        // above. The sheet is given in one piece because cuts in the input may make the scan leave
        // a row to the tokens, and the count would then depend on the block.
        ReadRows(Sheet, TSheetScan::Common, Sheet.size(), &Scanned);
        EXPECT_EQ(Scanned, Case.Scanned);
    }
}

// A row or a cell longer than the reader holds at once, and rows that end where the
// reader's buffer does: the scan reads more, or leaves the row to the tokens, and the
// rows are the same.
TEST(SheetScan, ReadsLongCellsAndRowsAcrossTheBuffer)
{
    std::string Rows;
    // Ordinary rows of two cells: the shared index alternates between 1 and 0, both present in
    // Strings(), and column B holds seven times the row number. Their lengths vary with the
    // digits, so the ends of blocks fall at different places within a row.
    for (std::size_t Row = 1; Row <= 3000; ++Row)
    {
        Rows += "<row r=\"" + std::to_string(Row) + "\"><c r=\"A" + std::to_string(Row) +
                "\" t=\"s\"><v>" + std::to_string(Row % 2) + "</v></c><c r=\"B" +
                std::to_string(Row) + "\"><v>" + std::to_string(Row * 7) + "</v></c></row>";
        if (Row == 1000)
        {
            // Two cells of 200000 and 100000 characters, each longer than a block of 65536, one an
            // inline string and one a plain value. They carry no references and so fall into
            // columns A and B.
            Rows += "<row r=\"1500\"><c t=\"inlineStr\"><is><t>" + std::string(200000, 'a') +
                    "</t></is></c><c><v>" + std::string(100000, '1') + "</v></c></row>";
            // The loop goes on with row 1501. Had it gone on with 1001, that row would be out of
            // order after 1500, both readings would stop there with the same error, and the rest
            // of the sheet would go uncompared.
            Row = 1500;
        }
        if (Row == 2000)
        {
            Rows += "<row r=\"2001\">";
            // A row that is long through the number of its cells and not through one long text.
            // 5000 columns stay below the limit of 16384.
            for (std::size_t Column = 0; Column < 5000; ++Column)
            {
                Rows += "<c><v>" + std::to_string(Column) + "</v></c>";
            }
            Rows += "</row>";
            // Row 2001 has just been written, so the loop must continue with 2002 to keep the row
            // numbers rising.
            Row = 2001;
        }
    }
    const std::string Sheet = "<worksheet><sheetData>" + Rows + "</sheetData></worksheet>";
    ExpectAlike(Sheet, "", {4096, 65536, 100000, Sheet.size()});
}

TEST(SheetScan, SharedStringsReadAlikeWhereverTheTableIsCut)
{
    // Each entry takes another path to its text: references in decimal and hex, blanks that are
    // kept, empty items, which still take up an index, texts joined from parts, a phonetic guide
    // that is left out, CDATA and prefixed names. In "&#95;x0041_b" the reference gives the
    // underscore first, and only then is _x0041_ read as an escape, so the result is "Ab". The
    // last text, 70000 letters long, is longer than a block of 65536.
    const std::string Table =
        "<?xml version=\"1.0\"?>\n<sst count=\"12\">\n  <si><t>&#1053;&#x430;&#1089;&#1086;&#1089;"
        "</t></si>\n  <si>\n    <t xml:space=\"preserve\"> a &amp; b </t>\n  </si><si><t/></si>"
        "<si/><si><t>a_x000D_</t><t>b</t></si><si><r><t>На</t></r><r><rPr/><t>сос</t></r>"
        "<rPh><t>x</t></rPh></si><si><t><![CDATA[<&>]]></t></si><x:si><x:t>п</x:t></x:si>"
        "<si><t>&#95;x0041_b</t></si><si><t>x_x000D_</t></si><si><t>plain</t></si>"
        "<si><t>" +
        std::string(70000, 'z') + "</t></si></sst>";
    const std::vector<std::string> Expected = {
        "Насос", " a & b ", "",   "",    "a\rb",  "Насос",
        "<&>",   "п",       "Ab", "x\r", "plain", std::string(70000, 'z')};
    // The sizes run from a cut after every byte to 1048576, which is more than the whole table and
    // leaves it in one piece.
    for (const std::size_t Block : {1, 2, 5, 64, 4096, 65536, 1 << 20})
    {
        SCOPED_TRACE("block " + std::to_string(Block));
        TXmlReader Xml(InBlocks(Table, static_cast<std::size_t>(Block)));
        const TSharedStrings Strings(Xml);
        // The sizes must agree before the texts are compared by index. On a mismatch the test
        // stops here, as every later index could be shifted.
        ASSERT_EQ(Strings.Size(), Expected.size());
        for (std::size_t Index = 0; Index < Expected.size(); ++Index)
        {
            std::string_view Text;
            ASSERT_TRUE(Strings.Get(Index, Text));
            EXPECT_EQ(Text, Expected[Index]) << Index;
        }
    }
}

TEST(SheetScan, SharedStringsRefuseTheReferencesTheTokensRefuse)
{
    for (const char* Table : {"<sst><si><t>&#1;&#xD800;</t></si></sst>",
                              "<sst><si><t>a&b</t></si></sst>", "<sst><si><t>&#;</t></si></sst>"})
    {
        SCOPED_TRACE(Table);
        std::string Message;
        // The table is read by the constructor, so that is where the refusal must come. If nothing
        // is thrown, Message stays empty and the check below fails.
        try
        {
            // The braces matter: with parentheses this line would declare a function with a
            // parameter named Table.
            TXmlReader Xml{std::string_view(Table)};
            const TSharedStrings Strings(Xml);
        }
        catch (const TXmlError& Error)
        {
            Message = Error.what();
        }
        EXPECT_NE(Message.find("XML повреждён"), std::string::npos) << Message;
    }
}

TEST(XmlDecoding, ReferencesOfEveryFormAndTheirFaults)
{
    struct TCase
    {
        const char* Name;
        const char* Text;
        const char* Expected; // the decoded text, or the cause
        bool Refused;
    };
    // The edges are worth tracing. 2047 is the last code point of two bytes in UTF-8 and 2048 the
    // first of three. A reference with ten digits is still read, as &#0000000065; gives "A", but
    // with eleven its semicolon is too far away and the ampersand counts as a bare one. A capital
    // X does not introduce a hex number, so the case with &#X41; is refused, and its cause is left
    // unchecked.
    const TCase Cases[] = {
        {"plain", "Насос 1", "Насос 1", false},
        {"named", "&lt;&gt;&amp;&quot;&apos;", "<>&\"'", false},
        {"by number, of each length of UTF-8", "&#65;&#1078;&#8364;&#128512;", "Aж€😀", false},
        {"by hex number, either case", "&#x41;&#x436;&#X41;&#x20AC;&#x1F600;", "", true},
        {"by hex number", "&#x41;&#x436;&#x20ac;&#x20AC;&#x1F600;", "Aж€€😀", false},
        {"four digits, at the edges of two and three bytes of UTF-8",
         "&#1000;&#2047;&#2048;&#9999;&#1025;&#1105;", "\u03e8\u07ff\u0800\u270fЁё", false},
        {"four digits cut off or run on", "&#1078", "знак & без ссылки", true},
        {"five digits", "&#10783;&#1078;", "\u2a1fж", false},
        {"leading zeros", "&#0000065;&#x0041;&#0065;", "AAA", false},
        {"four places, not all digits", "&#10a8;", "неверная ссылка на символ", true},
        {"many digits", "&#0000000065;", "A", false},
        {"text around", "a&#1078;b&amp;c", "aжb&c", false},
        {"no semicolon near", "a & b", "знак & без ссылки", true},
        {"a semicolon too far", "&#00000000065;", "знак & без ссылки", true},
        {"an unknown name", "&nbsp;", "неизвестная ссылка &nbsp;", true},
        {"an empty name", "&;", "неизвестная ссылка &;", true},
        {"no digits", "&#;", "неизвестная ссылка &#;", true},
        {"no hex digits", "&#x;", "неверная ссылка на символ", true},
        {"not digits", "&#12a;", "неверная ссылка на символ", true},
        {"beyond Unicode", "&#x110000;", "недопустимый символ", true},
        {"beyond 32 bits", "&#9999999999;", "неверная ссылка на символ", true},
        {"a surrogate", "&#xD800;", "недопустимый символ", true},
        {"nothing", "&#0;", "недопустимый символ", true},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        // The text already there shows that the decoder appends and does not overwrite. It must
        // survive a refusal too, though what may follow it then is not checked.
        std::string Tried = "kept:";
        const bool Decoded = TryAppendXmlDecoded(Case.Text, Tried);
        EXPECT_EQ(Decoded, !Case.Refused);
        EXPECT_TRUE(Tried.starts_with("kept:"));
        std::string Out;
        try
        {
            AppendXmlDecoded(Case.Text, Out);
            // Reached only when nothing was thrown, so a case that should have been refused fails
            // here. The throwing and the trying decoder must also append the same text.
            EXPECT_FALSE(Case.Refused);
            EXPECT_EQ(Out, Case.Expected);
            EXPECT_EQ(Tried, "kept:" + Out);
        }
        catch (const TXmlError& Error)
        {
            EXPECT_TRUE(Case.Refused);
            if (*Case.Expected != '\0')
            {
                EXPECT_EQ(std::string(Error.what()),
                          std::string("XML повреждён: ") + Case.Expected);
            }
        }
    }
}

} // namespace
