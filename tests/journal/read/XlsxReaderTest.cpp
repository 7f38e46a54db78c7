// The workbook's layers one by one: the zip container with its size and checksum checks,
// the XML reader cut at every place, and the sheet reader on the cells spreadsheets write.

#include "CellNumberText.h"
#include "NumberText.h"
#include "xlsx/SharedStrings.h"
#include "xlsx/SheetReader.h"
#include "xlsx/StyleSheet.h"
#include "xlsx/XlsxText.h"
#include "xlsx/XmlReader.h"
#include "zip/ZipReader.h"
#include "zip/ZipWriter.h"

#include "../../DecimalSeparatorGuard.h"
#include "JournalTestFiles.h"
#include "ZipBytes.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <charconv>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace
{

// Builds an archive in memory, one entry after another in the order given. Finish has to come
// before the bytes are taken, since the directory of a zip file stands after all its entries.
std::string Zip(const std::vector<std::pair<std::string, std::string>>& Entries)
{
    std::ostringstream Stream;
    TZipWriter Writer(Stream);
    for (const auto& [Name, Bytes] : Entries)
    {
        Writer.BeginEntry(Name);
        Writer.Write(Bytes);
        Writer.EndEntry();
    }
    Writer.Finish();
    return Stream.str();
}

// A missing name is thrown as TZipError, the type the damage test catches, so there it would be
// reported as a wrong message and not end the test.
std::string ReadEntry(const std::filesystem::path& File, const std::string& Name)
{
    TZipReader Reader(File);
    const TZipEntry* Entry = Reader.Find(Name);
    if (Entry == nullptr)
    {
        throw TZipError("no entry");
    }
    // The limit is 1 GiB, the 1024 МиБ of the refusal message. The damage test sets declared sizes
    // on both sides of it.
    return Reader.ReadWhole(*Entry, std::size_t{1} << 30);
}

// The central directory's record of the first entry.
std::size_t FirstDirectoryRecord(const std::string& Bytes)
{
    // The end record stands last in the file and keeps the directory's offset in its bytes 16 to
    // 19. The search runs from the back because compressed data may hold the same four bytes by
    // chance.
    return Le32(Bytes, Bytes.rfind("PK\x05\x06") + 16);
}

// Gives exactly Size bytes: the loop runs until there are enough and the resize cuts the rest,
// often inside a tag. The text serves as bytes to pack, not as XML to parse.
std::string Repeated(std::size_t Size)
{
    std::string Text;
    for (std::size_t Index = 0; Text.size() < Size; ++Index)
    {
        Text += "<row r=\"" + std::to_string(Index) + "\"><c><v>0.85</v></c></row>";
    }
    Text.resize(Size);
    return Text;
}

TEST(Zip, EntriesWrittenAreReadBackWhateverTheirSize)
{
    const TJournalFolder Folder;
    const std::string Large = Repeated(3 << 20);
    const auto File =
        Folder.Write("Book.zip", Zip({{"empty", ""}, {"xl/Large.xml", Large}, {"small", "abc"}}));
    EXPECT_EQ(ReadEntry(File, "empty"), "");
    EXPECT_EQ(ReadEntry(File, "xl/large.xml"), Large) << "names are found whatever their case";
    EXPECT_EQ(ReadEntry(File, "small"), "abc");
}

// The checksum of a block is taken by the caller when the writer's thread is behind and by
// that thread otherwise; many blocks handed faster than they are deflated take both ways,
// and the entry's checksum must still be that of all its bytes in their order.
TEST(Zip, AnEntryHandedInManyBlocksCarriesTheChecksumOfAllItsBytes)
{
    // Made before the writer starts, so that they are handed faster than deflated.
    std::vector<std::string> Blocks;
    // Whole gathers what the entry must hold, apart from the blocks handed over, so that both the
    // checksum and the bytes read back have something independent to be compared with.
    std::string Whole;
    for (int Index = 0; Index < 64; ++Index)
    {
        const std::string Bytes = Repeated(std::size_t{256} << 10) + std::to_string(Index);
        Whole += Bytes;
        // The tail stands in the block but beyond the size given to Take below. If the writer went
        // by the string's own length, the tail would get into the entry and spoil both the
        // checksum and the text.
        Blocks.push_back(Bytes + "not written");
        Blocks.push_back("<x i=\"" + std::to_string(Index) + "\"/>");
        Whole += Blocks.back();
    }
    std::ostringstream Stream;
    {
        // Stream is declared outside this scope and the writer inside it, so the writer is
        // finished and destroyed before the bytes are read from the stream.
        TZipWriter Writer(Stream);
        Writer.BeginEntry("sheet.xml");
        // Blocks come in pairs, a large one at the even index and a short one at the odd. Step 2
        // hands the first through Take and the second through Write, so the two calls alternate
        // within one entry and must keep their order.
        for (std::size_t Index = 0; Index < Blocks.size(); Index += 2)
        {
            Writer.Take(Blocks[Index],
                        Blocks[Index].size() - std::string_view("not written").size());
            Writer.Write(Blocks[Index + 1]);
        }
        Writer.EndEntry();
        Writer.Finish();
    }
    const std::string Bytes = Stream.str();
    // One call of zlib over all the bytes gives the reference value. Whole is a little over 16
    // MiB, 64 times 256 KiB and the short pieces, so its size fits zlib's uInt.
    const std::uint32_t Expected = static_cast<std::uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(Whole.data()), static_cast<uInt>(Whole.size())));
    // In a central directory record the checksum is at offset 16. The flags are at 8 and the
    // uncompressed size at 24, which the damage test below changes.
    EXPECT_EQ(Le32(Bytes, FirstDirectoryRecord(Bytes) + 16), Expected);
    const TJournalFolder Folder;
    EXPECT_EQ(ReadEntry(Folder.Write("Book.zip", Bytes), "sheet.xml"), Whole);
}

TEST(Zip, DamagedFilesAreRefusedBeforeAnythingIsAllocated)
{
    const TJournalFolder Folder;
    const std::string Good = Zip({{"part.xml", Repeated(100000)}});
    // The offset is found once in the sound file and holds for the copies patched through it,
    // because each patch replaces bytes and leaves the length as it was.
    const std::size_t Record = FirstDirectoryRecord(Good);
    struct TCase
    {
        const char* Name;
        std::string Bytes;
        const char* Message;
    };
    std::vector<TCase> Cases;
    Cases.push_back({"not a zip", "Поз.;Мощность, кВт\r\n", "это не архив ZIP"});
    // The cut loses the end record, which stands last, so the file is refused with the same
    // message as one that was never an archive.
    Cases.push_back({"cut in half", Good.substr(0, Good.size() / 2), "это не архив ZIP"});
    std::string Data = Good;
    // A local header takes 30 bytes and the name part.xml 8 more, so the compressed data begins at
    // 38 when there is no extra field. Bytes 60 and 61 lie inside it.
    Data[60] = static_cast<char>(Data[60] ^ 0x55);
    Data[61] = static_cast<char>(Data[61] ^ 0x55);
    Cases.push_back({"compressed data changed", Data, "повреждена"});
    std::string Bigger = Good;
    // The entry holds 100000 bytes and now declares 100001. The next case declares 99999, so the
    // two stand one byte to either side of the truth.
    Put32(Bigger, Record + 24, Le32(Good, Record + 24) + 1);
    Cases.push_back({"declares more than it holds", Bigger, "размер не тот"});
    std::string Smaller = Good;
    Put32(Smaller, Record + 24, Le32(Good, Record + 24) - 1);
    Cases.push_back({"holds more than it declares", Smaller, "данных больше, чем объявлено"});
    std::string Bomb = Good;
    // This is one byte short of 2 GiB and over the limit that ReadEntry passes.
    Put32(Bomb, Record + 24, 0x7FFFFFFF);
    Cases.push_back({"a 2 GB part", Bomb, "больше 1024 МиБ"});
    std::string Ratio = Good;
    // One byte under 1 GiB, so the limit lets it through and another check has to refuse it:
    // deflate gives at most about 1032 bytes for one, far too few here for the compressed size of
    // a 100000-byte text.
    Put32(Ratio, Record + 24, 0x3FFFFFFF);
    Cases.push_back({"more than deflate can give", Ratio, "размеры не сходятся"});
    std::string Checksum = Good;
    // One bit of the stored checksum is flipped while data and sizes stay right, so nothing but
    // the comparison of checksums can find it.
    Put32(Checksum, Record + 16, Le32(Good, Record + 16) ^ 1);
    Cases.push_back({"checksum", Checksum, "контрольная сумма"});
    std::string Encrypted = Good;
    // Bit 0 of the flags at offset 8 marks an encrypted entry. The data itself is left as it was.
    Encrypted[Record + 8] = static_cast<char>(Encrypted[Record + 8] | 1);
    Cases.push_back({"encrypted entry", Encrypted, "зашифрована"});
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        const auto File = Folder.Write("Bad.zip", Case.Bytes);
        try
        {
            // The result is dropped, since a return at all is the failure. ADD_FAILURE does not
            // stop the test, so the remaining cases still run.
            ReadEntry(File, "part.xml");
            ADD_FAILURE() << "read";
        }
        catch (const TZipError& Error)
        {
            EXPECT_NE(std::string(Error.what()).find(Case.Message), std::string::npos)
                << Error.what();
        }
    }
}

// Every token of a document, as "S:name[attr=value]", "E:name", "T:text".
std::string Tokens(std::string_view Document, std::size_t Block)
{
    std::size_t Offset = 0;
    TXmlReader Xml(
        [&](char* Buffer, std::size_t Room)
        {
            // A call gives no more than the reader's room, the bytes left and Block. With Block 1
            // every tag, entity and Cyrillic letter is split between calls. At the end the count
            // is 0, which tells the reader that the input is over.
            const std::size_t Count = std::min({Room, Document.size() - Offset, Block});
            std::copy_n(Document.data() + Offset, Count, Buffer);
            Offset += Count;
            return Count;
        },
        256);
    std::string Out;
    for (TXmlReader::TToken Token = Xml.Next(); Token != TXmlReader::TToken::Done;
         Token = Xml.Next())
    {
        if (Token == TXmlReader::TToken::Start)
        {
            Out += "S:" + std::string(Xml.Name());
            // Attributes other than a are left out of the listing, so the b="x" in one of the
            // cases is read past without showing.
            if (const auto Value = Xml.Attribute("a"))
            {
                Out += "[a=" + std::string(*Value) + "]";
            }
        }
        else if (Token == TXmlReader::TToken::End)
        {
            Out += "E:" + std::string(Xml.Name());
        }
        else
        {
            Out += "T:" + std::string(Xml.Text());
        }
        // The blank follows every token, the last one too, which is why the expected strings end
        // in one.
        Out += ' ';
    }
    return Out;
}

TEST(XmlReader, ReadsTheSameTokensWhereverTheInputIsCut)
{
    struct TCase
    {
        const char* Name;
        std::string_view Document;
        std::string_view Expected;
    };
    // Prefixes are dropped, so x:a is listed as a, and an empty tag such as <x:b/> gives a start
    // and an end. The declaration and the comment give no token. A CDATA section is a text token
    // of its own: "T:a<b T:<&>". In the attribute, &#1078; is ж and &#x41; is A.
    const TCase Cases[] = {
        {"declaration, comment, prefixes", "<?xml version=\"1.0\"?><!-- c --><x:a><x:b/></x:a>",
         "S:a S:b E:b E:a "},
        {"attributes with > and entities", "<c a='1&gt;2 &amp; &#1078;&#x41;' b=\"x\">t</c>",
         "S:c[a=1>2 & жA] T:t E:c "},
        {"text entities and CDATA", "<t>a&lt;b<![CDATA[<&>]]></t>", "S:t T:a<b T:<&> E:t "},
        {"blanks in tags", "<v\n a = \"7\" ></v >", "S:v[a=7] E:v "},
    };
    for (const TCase& Case : Cases)
    {
        // Runs from one byte at a time up to the whole document in one call, so each document is
        // cut at every place at least once.
        for (std::size_t Block = 1; Block <= Case.Document.size(); ++Block)
        {
            SCOPED_TRACE(std::string(Case.Name) + ", block " + std::to_string(Block));
            EXPECT_EQ(Tokens(Case.Document, Block), Case.Expected);
        }
    }
}

// A sheet's <col> reads three attributes and uses them together: the decoded text of the
// first must outlive the decoding of the later ones.
TEST(XmlReader, DecodedAttributesStayValidTogether)
{
    // The references are the digits 1, 2 twice and 3, so each value has to be decoded and none can
    // be a plain view into the tag.
    const std::string_view Document = "<col min=\"&#49;\" max=\"&#50;&#50;\" width=\"&#51;.5\"/>";
    std::size_t Offset = 0;
    TXmlReader Xml(
        [&](char* Buffer, std::size_t Room)
        {
            const std::size_t Count = std::min(Room, Document.size() - Offset);
            std::copy_n(Document.data() + Offset, Count, Buffer);
            Offset += Count;
            return Count;
        },
        256);
    ASSERT_EQ(Xml.Next(), TXmlReader::TToken::Start);
    // All three are fetched before the first is looked at. If each decoding reused the same space,
    // Min would by then show the text of a later attribute.
    const auto Min = Xml.Attribute("min");
    const auto Max = Xml.Attribute("max");
    const auto Width = Xml.Attribute("width");
    ASSERT_TRUE(Min && Max && Width);
    EXPECT_EQ(*Min, "1");
    EXPECT_EQ(*Max, "22");
    EXPECT_EQ(*Width, "3.5");
}

TEST(XmlReader, RefusesWhatItCannotReadSafely)
{
    struct TCase
    {
        const char* Name;
        std::string Document;
        const char* Message;
    };
    // The 2000 letters are well over the 256 that Tokens passes to the reader. The cut tag ends
    // inside a quoted value, and character 0 is not allowed in XML even as a reference.
    const TCase Cases[] = {
        {"a document type", "<!DOCTYPE x [<!ENTITY a \"b\">]><x>&a;</x>", "объявления типа"},
        {"an unknown entity", "<x>&a;</x>", "неизвестная ссылка &a;"},
        {"a text longer than the limit", "<x>" + std::string(2000, 'a') + "</x>", "длиннее"},
        {"a tag cut off", "<x a=\"1", "документ обрывается"},
        {"a character reference to nothing", "<x>&#0;</x>", "недопустимый символ"},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        try
        {
            Tokens(Case.Document, 64);
            ADD_FAILURE() << "read";
        }
        catch (const TXmlError& Error)
        {
            EXPECT_NE(std::string(Error.what()).find(Case.Message), std::string::npos)
                << Error.what();
        }
    }
}

TEST(XlsxText, ControlCharactersAndLiteralEscapesSurviveARoundTrip)
{
    // XML readers turn a bare carriage return into a line feed, and \x01 is not allowed in XML at
    // all, so both need an escape. The literal _x000D_ must in turn not come back as a carriage
    // return.
    for (const std::string Text : {"a\rb\x01", "_x000D_ literal", "<&>\"", "Ток, А"})
    {
        SCOPED_TRACE(Text);
        std::string Xml;
        AppendXmlText(Text, Xml);
        std::string Decoded;
        // The two layers are undone in the reverse of their order: first the XML entities, then
        // the cell escapes. The other way round, an escape spelled through an entity would be
        // missed.
        AppendXmlDecoded(Xml, Decoded);
        std::string Back;
        AppendCellTextDecoded(Decoded, Back);
        EXPECT_EQ(Back, Text);
    }
}

struct TReadRow
{
    // The row's number as the sheet counts it, from 1.
    std::size_t Row;
    std::vector<std::string> Cells; // "B:n:0.85"

    bool operator==(const TReadRow&) const = default;
};

// Index 0 of the table is Мощность. Index 1 is Насос, joined from two runs, with the phonetic text
// left out. The strings are read to their end before the sheet, whose cells refer to them by
// index.
std::vector<TReadRow> ReadSheet(std::string_view Sheet)
{
    const std::string Table =
        "<sst><si><t>Мощность</t></si><si><r><t>На</t></r><r><rPr><b/></rPr><t>сос</t></r>"
        "<rPh><t>phonetic</t></rPh></si></sst>";
    TXmlReader StringsXml{std::string_view(Table)};
    const TSharedStrings Strings(StringsXml);
    TXmlReader Xml(Sheet);
    TSheetReader Reader(Xml, Strings);
    std::vector<TReadRow> Rows;
    std::size_t Row = 0;
    std::vector<TSheetCell> Cells;
    // Row and Cells are filled anew by each call, so the texts are copied into strings of their
    // own before the next one.
    while (Reader.NextRow(Row, Cells))
    {
        TReadRow Read{Row, {}};
        for (const TSheetCell& Cell : Cells)
        {
            // The letter is picked by the kind's numeric value: 0 text, 1 number, 2 boolean, 3
            // error. A kind added or moved in the enumeration needs this string changed with it.
            Read.Cells.push_back(ColumnLetters(Cell.Column) + ":" +
                                 "tnbe"[static_cast<int>(Cell.Kind)] + ":" +
                                 std::string(Cell.Text));
        }
        Rows.push_back(Read);
    }
    return Rows;
}

TEST(SheetReader, ReadsCellsAsSpreadsheetsWriteThem)
{
    // Row 3 has no cells and is not given. The cell after B5 has no reference and takes the next
    // column, C, and so on to G. AA5 has an empty value and is left out. The last row has no
    // number and follows 5 as 6.
    const std::vector<TReadRow> Rows = ReadSheet(
        "<worksheet><cols><col min=\"1\" max=\"2\" width=\"12\"/></cols><sheetData>"
        "<row r=\"2\"><c r=\"A2\" t=\"s\"><v>0</v></c><c r=\"C2\" t=\"s\"><v>1</v></c></row>"
        "<row r=\"3\" spans=\"1:3\"/>"
        "<row r=\"5\"><c r=\"B5\" s=\"4\"><v>0.85</v></c><c><f>B5*2</f><v>1.7</v></c>"
        "<c t=\"b\"><v>1</v></c><c t=\"e\"><f>1/0</f><v>#DIV/0!</v></c>"
        "<c t=\"str\"><f>A2</f><v>a_x000D_b</v></c><c t=\"inlineStr\"><is><t>ин</t></is></c>"
        "<c r=\"AA5\"><f>X1</f><v/></c></row>"
        "<row><c t=\"inlineStr\"><is><r><t>сло</t></r><r><t xml:space=\"preserve\">во </t></r>"
        "</is></c></row></sheetData></worksheet>");
    // A formula cell is expected with its stored value, 1.7 for B5*2, and not with the formula.
    const std::vector<TReadRow> Expected = {
        {2, {"A:t:Мощность", "C:t:Насос"}},
        {5, {"B:n:0.85", "C:n:1.7", "D:b:1", "E:e:#DIV/0!", "F:t:a\rb", "G:t:ин"}},
        {6, {"A:t:слово "}},
    };
    EXPECT_EQ(Rows, Expected);
}

TEST(SheetReader, ReadsACellsValueAlikeWhateverItsMarkup)
{
    // The plain <v>value</v></c> is read in one step; every other spelling of the same
    // value must give the same cell.
    const struct
    {
        const char* Name;
        const char* Cell;
        const char* Expected;
    } Cases[] = {
        {"plain", "<c r=\"B1\" t=\"str\"><v>a&lt;b</v></c>", "B:t:a<b"},
        {"plain, no entity", "<c r=\"B1\"><v>0.85</v></c>", "B:n:0.85"},
        {"prefixed", "<x:c r=\"B1\"><x:v>0.85</x:v></x:c>", "B:n:0.85"},
        {"blank in the end tag", "<c r=\"B1\"><v>0.85</v ></c >", "B:n:0.85"},
        {"something after the value", "<c r=\"B1\"><v>0.8</v><extLst/><v>5</v></c>", "B:n:0.85"},
        {"value in two texts", "<c r=\"B1\"><v>0.8<![CDATA[5]]></v></c>", "B:n:0.85"},
        {"attributes in another order", "<c s=\"2\" t=\"b\" r=\"B1\"><v>1</v></c>", "B:b:1"},
        {"an attribute twice, the first counts", "<c r=\"B1\" r=\"C1\"><v>1</v></c>", "B:n:1"},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        const std::vector<TReadRow> Rows = ReadSheet(std::string("<worksheet><sheetData><row>") +
                                                     Case.Cell + "</row></sheetData></worksheet>");
        // The row has no number of its own and is the first, so it counts as 1.
        const std::vector<TReadRow> Expected = {{1, {Case.Expected}}};
        EXPECT_EQ(Rows, Expected);
    }
}

TEST(SharedStrings, ReadsAStringAlikeWhateverItsMarkup)
{
    // The plain <si><t>text</t></si> is read in one step; every other spelling must give
    // what the token-by-token reading gives.
    const struct
    {
        const char* Name;
        const char* Item;
        const char* Expected;
    } Cases[] = {
        {"plain", "<si><t>Насос</t></si>", "Насос"},
        {"an escape", "<si><t>a_x000D_b</t></si>", "a\rb"},
        {"an entity", "<si><t>a&amp;b</t></si>", "a&b"},
        {"blanks kept", "<si><t xml:space=\"preserve\"> a </t></si>", " a "},
        {"empty text", "<si><t></t></si>", ""},
        {"no text", "<si/>", ""},
        {"runs", "<si><r><t>На</t></r><r><rPr><b/></rPr><t>сос</t></r></si>", "Насос"},
        {"a phonetic guide after a plain text", "<si><t>Насос</t><rPh><t>x</t></rPh></si>",
         "Насос"},
        {"a second text after a plain one", "<si><t>На</t><t>сос</t></si>", "Насос"},
        {"CDATA", "<si><t><![CDATA[a<b]]></t></si>", "a<b"},
        {"prefixed", "<x:si><x:t>Насос</x:t></x:si>", "Насос"},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        // The second string shows where reading the first one stopped. If an item took too little
        // or too much, the size or the text at index 1 would be wrong. Even <si/> must take an
        // index, or later references would shift.
        const std::string Table = std::string("<sst>") + Case.Item + "<si><t>next</t></si></sst>";
        TXmlReader Xml{std::string_view(Table)};
        const TSharedStrings Strings(Xml);
        ASSERT_EQ(Strings.Size(), 2u);
        std::string_view Text;
        ASSERT_TRUE(Strings.Get(0, Text));
        EXPECT_EQ(Text, Case.Expected);
        ASSERT_TRUE(Strings.Get(1, Text));
        EXPECT_EQ(Text, "next");
    }
}

TEST(SheetReader, RefusesSheetsExcelDoesNotWrite)
{
    struct TCase
    {
        const char* Name;
        std::string_view Sheet;
        const char* Message;
    };
    // Excel's last row is 1048576 and its last column XFD, so these references are one beyond. The
    // table in ReadSheet has two strings, 0 and 1, so index 2 is the first that is missing.
    const TCase Cases[] = {
        {"rows out of order",
         "<sheetData><row r=\"3\"><c><v>1</v></c></row><row r=\"2\"><c><v>1</v></c></row>",
         "строка 2 не на своём месте"},
        {"a row beyond the last", "<sheetData><row r=\"1048577\"><c><v>1</v></c></row>",
         "не на своём месте"},
        {"a cell beyond the last column", "<sheetData><row><c r=\"XFE1\"><v>1</v></c></row>",
         "неверная ссылка на ячейку «XFE1»"},
        {"a shared string that is not there", "<sheetData><row><c t=\"s\"><v>2</v></c></row>",
         "ссылка на общую строку «2», а их 2"},
        {"cut inside the rows", "<sheetData><row><c><v>1</v>", "обрывается"},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        try
        {
            ReadSheet(Case.Sheet);
            ADD_FAILURE() << "read";
        }
        catch (const TXmlError& Error)
        {
            EXPECT_NE(std::string(Error.what()).find(Case.Message), std::string::npos)
                << Error.what();
        }
    }
}

// Plain decimals are copied rather than converted; whatever the XML holds, the text must
// be the one the General format shows.
TEST(CellNumberText, IsTheGeneralFormatsText)
{
    const TDecimalSeparatorGuard Separator(",");
    // The values stand around the edges of the format: 15 digits against 16, 0.0001 against
    // 0.00001, exponents, and spellings such as 2.50, 007, 1. and .5 that are numbers but not
    // written as they are shown.
    const char* const Cases[] = {
        "0.85",
        "380",
        "-12.5",
        "2.50",
        "0",
        "-0",
        "0.0001",
        "0.00001",
        "1E-3",
        "1.5e2",
        "-7",
        "-0.5",
        "10.25",
        "123456789012345",
        "1234567890123456",
        "0.123456789012345",
        "0.1234567890123456",
        "007",
        "1.",
        ".5",
        "12a",
        "",
    };
    for (const char* Case : Cases)
    {
        SCOPED_TRACE(Case);
        const std::string_view Xml(Case);
        double Value = 0.0;
        const auto Parsed = std::from_chars(Xml.data(), Xml.data() + Xml.size(), Value);
        // The whole text must be used up: for 12a the conversion succeeds with 12 but stops at the
        // letter, so it is no number, and neither is an empty text. Such texts are expected
        // unchanged.
        const bool IsNumber = Parsed.ec == std::errc{} && Parsed.ptr == Xml.data() + Xml.size();
        std::string Text = "=";
        AppendCellNumberText(Xml, Text);
        const std::string Expected = IsNumber ? NumberToGeneralText(Value) : std::string(Xml);
        EXPECT_EQ(std::string_view(Text).substr(1), Expected); // appended after what was there
        // The XML's own text, when it is taken instead, is the same.
        if (CellNumberTextIsXml(Xml))
        {
            EXPECT_EQ(std::string_view(Text).substr(1), Xml);
        }
    }
}

// The input's styles are carried over only when every part of them can be: otherwise its
// cells fall back to the default format rather than to formats the result does not hold.
TEST(StyleSheet, CarriesTheInputsStylesOrNone)
{
    // Two fills are numbered 0 and 1, so the next one added is 2, the fillId expected at the end
    // of the test.
    const std::string Lists =
        "<fonts><font><sz val=\"10\"/><name val=\"Arial\"/></font></fonts>"
        "<fills><fill><patternFill/></fill><fill><patternFill patternType=\"gray125\"/></fill>"
        "</fills><borders><border/></borders><cellStyleXfs><xf/></cellStyleXfs>";
    struct TCase
    {
        const char* Name;
        std::string Xml;
        bool Carried;
    };
    const TCase Cases[] = {
        {"none", "", false},
        {"cut off", "<styleSheet>" + Lists + "<cellXfs><xf/>", false},
        {"a prefix not declared", "<styleSheet>" + Lists + "<cellXfs><xf/><x:xf/></cellXfs>",
         false},
        {"no cell formats", "<styleSheet>" + Lists + "</styleSheet>", false},
        {"as Excel writes them",
         "<styleSheet><numFmts count=\"1\"><numFmt numFmtId=\"170\" formatCode=\"0.0%\"/>"
         "</numFmts>" +
             Lists +
             "<cellXfs><xf/><xf numFmtId=\"170\" fillId=\"1\" applyFill=\"1\">"
             "<alignment wrapText=\"1\"/></xf></cellXfs><extLst><ext/></extLst></styleSheet>",
         true},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        TStyleSheet Styles(Case.Xml);
        EXPECT_EQ(Styles.Carried(), Case.Carried);
        // Format 1 of the input keeps its number when the styles are carried. Otherwise it maps to
        // 0, the default.
        EXPECT_EQ(Styles.Input(1), Case.Carried ? 1U : 0U);
        // Asked before Xml() is called, because the number it returns is looked up in that text
        // below.
        const std::uint32_t Failed = Styles.InputFailed(1);
        const std::string Xml = Styles.Xml();
        TXmlReader Reader{std::string_view(Xml)};
        std::vector<std::string> Formats;
        for (auto Token = Reader.Next(); Token != TXmlReader::TToken::Done; Token = Reader.Next())
        {
            if (Token == TXmlReader::TToken::Start && Reader.Name() == "xf")
            {
                // Every xf is collected, that of cellStyleXfs included. It comes first, so cell
                // format N is at Formats[N + 1].
                Formats.emplace_back(Reader.RawTag());
            }
        }
        if (!Case.Carried)
        {
            // With nothing carried there is no input format to copy, so the failing rows get the
            // result's own failed format.
            EXPECT_EQ(Failed, Styles.Own(TStyleSheet::TOwn::Failed));
            continue;
        }
        // The input's number format keeps its id, the result's come after it; the failing
        // rows' copy of the input's second format has the light red fill.
        EXPECT_NE(Xml.find("<numFmt numFmtId=\"171\" formatCode=\"0.000\"/>"), std::string::npos);
        // Stops the test here if the format is missing, since the next line would index past the
        // end.
        ASSERT_LT(Failed + 1, Formats.size());
        EXPECT_EQ(Formats[Failed + 1], "<xf numFmtId=\"170\" fillId=\"2\" applyFill=\"1\">");
        EXPECT_NE(Xml.find("<alignment wrapText=\"1\"/></xf>"), std::string::npos);
    }
}

} // namespace
