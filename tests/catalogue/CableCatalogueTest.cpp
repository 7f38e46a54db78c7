// The catalogue reader: Windows-1251 decoding, line ends, fields, temperatures and the
// reports that stop the program when the catalogue cannot be loaded.

#include "CableCatalogue.h"

#include "CatalogueTestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

using namespace std::string_literals;
using namespace std::string_view_literals;

namespace
{

// Feeds the catalogue reader hand-made bytes and compares what comes back with tables of expected
// results. The tests follow the path of the data: decoding to UTF-8, splitting into lines,
// splitting a line into fields, reading the temperature, then whole catalogues in memory and at
// last files on disk. A table test walks its rows under SCOPED_TRACE, so a failure names its row.
// A load that must stop is caught as TCatalogueError, and a failure is added by hand where nothing
// was thrown. Texts and EntryTexts turn results into types that compare by content and print
// readably.
std::vector<std::string> Texts(const std::vector<std::string_view>& Views)
{
    // The range constructor is needed here: a string is made from a string_view by explicit
    // conversion only, so assigning one vector to the other would not compile.
    return {Views.begin(), Views.end()};
}

// ---------------------------------------------------------------------------------------
// Windows-1251 to UTF-8

TEST(Cp1251ToUtf8, DecodesCyrillicAndAscii)
{
    // Both texts are views, not C strings, so that a row can hold a NUL: "a\0b"sv has three
    // characters, while the same literal without sv would end after "a".
    struct TCase
    {
        const char* Name;
        std::string_view Bytes;
        std::string_view Utf8;
    };
    // The expected side is longer than the input wherever Cyrillic occurs: the four bytes CF C2 2D
    // 33 become six, as П and В take two bytes each in UTF-8. Byte 98 has no letter in
    // Windows-1251 and must come out as the control character U+0098, not vanish or turn into a
    // question mark.
    const TCase Cases[] = {
        {"brand ПВ-3", "\xCF\xC2-3", "ПВ-3"},
        {"material Поливинилхлорид", "\xCF\xEE\xEB\xE8\xE2\xE8\xED\xE8\xEB\xF5\xEB\xEE\xF0\xE8\xE4",
         "Поливинилхлорид"},
        {"ё, Ё and №", "\xB8\xA8\xB9", "ёЁ№"},
        {"ASCII passes unchanged", "NYM 3x2,5; \"A\" 'b'\t~", "NYM 3x2,5; \"A\" 'b'\t~"},
        {"NUL is kept by the decoder", "a\0b"sv, "a\0b"sv},
        {"0x98 becomes U+0098", "\x98", "\u0098"},
        {"empty", "", ""},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        // EXPECT, not ASSERT, so that the rows after a failing one still run.
        EXPECT_EQ(Cp1251ToUtf8(Case.Bytes), Case.Utf8);
    }
}

// Covers the upper half of the code page in one string, 128 bytes from 80 to FF, so that a wrong
// entry anywhere in the decoding shows up.
TEST(Cp1251ToUtf8, EveryHighByteDecodesAsWindowsDoes)
{
    std::string Bytes;
    // The counter is an int because a one-byte counter could not pass FF and the loop would not
    // end.
    for (int Byte = 0x80; Byte <= 0xFF; ++Byte)
    {
        // Where char is signed, these values are negative once stored; the decoder has to take
        // them as 128 to 255 all the same.
        Bytes += static_cast<char>(Byte);
    }
    // Sixteen characters a row, in byte order. U+0098, the no-break space and the soft hyphen are
    // written as escapes because they cannot be seen in an editor. From C0 on the letters run
    // without a gap: C0 is U+0410 and FF is U+044F.
    const std::string Expected = "ЂЃ‚ѓ„…†‡€‰Љ‹ЊЌЋЏ"           // 0x80
                                 "ђ‘’“”•–—\u0098™љ›њќћџ"      // 0x90
                                 "\u00A0ЎўЈ¤Ґ¦§Ё©Є«¬\u00AD®Ї" // 0xA0
                                 "°±Ііґµ¶·ё№є»јЅѕї"           // 0xB0
                                 "АБВГДЕЖЗИЙКЛМНОП"           // 0xC0
                                 "РСТУФХЦЧШЩЪЫЬЭЮЯ"           // 0xD0
                                 "абвгдежзийклмноп"           // 0xE0
                                 "рстуфхцчшщъыьэюя";          // 0xF0
    EXPECT_EQ(Cp1251ToUtf8(Bytes), Expected);
}

// ---------------------------------------------------------------------------------------
// Lines

TEST(SplitCatalogueLines, HonoursEveryLineEnd)
{
    struct TCase
    {
        const char* Name;
        std::string_view Text;
        // The lines are expected without their line ends. They are strings and not views so that a
        // NUL inside one can be written with the s suffix.
        std::vector<std::string> Lines;
    };
    // A line break ends a line and does not separate two, so a final break adds nothing, yet a
    // lone break gives one empty line. CR directly followed by LF is one break; in "a\r\r\nb" the
    // first CR ends "a" and the CR LF after it ends an empty line.
    const TCase Cases[] = {
        {"CR LF", "a\r\nb", {"a", "b"}},
        {"LF", "a\nb", {"a", "b"}},
        {"CR", "a\rb", {"a", "b"}},
        {"LF CR is two line ends", "a\n\rb", {"a", "", "b"}},
        {"CR CR LF", "a\r\r\nb", {"a", "", "b"}},
        {"final CR LF adds no line", "a\r\nb\r\n", {"a", "b"}},
        {"final LF adds no line", "a\n", {"a"}},
        {"final CR adds no line", "a\r", {"a"}},
        {"empty line before the final break", "a\r\n\r\n", {"a", ""}},
        {"empty line in the middle", "a\n\nb", {"a", "", "b"}},
        {"a lone line break is one empty line", "\r\n", {""}},
        {"empty text has no line", "", {}},
        {"NUL does not end a line", "a\0b\nc"sv, {"a\0b"s, "c"}},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        EXPECT_EQ(Texts(SplitCatalogueLines(Case.Text)), Case.Lines);
    }
}

// ---------------------------------------------------------------------------------------
// Fields

TEST(SplitCatalogueFields, SplitsAtSemicolonsOutsideQuotes)
{
    struct TCase
    {
        const char* Name;
        std::string_view Line;
        // Quotes and the spaces after a field's text belong to the field and are expected here.
        std::vector<std::string> Fields;
    };
    // Pieces that are empty or hold only spaces are dropped, so fields are counted by what is in
    // them: "A;;B;70" has three, not four. Only the quote that opened a section closes it, and the
    // other kind is plain text inside. In "A"";B";C the second quote closes, the third opens
    // again, and so the semicolon before B is hidden while the one before C splits. A NUL ends the
    // fields, although the line splitter lets it through.
    const TCase Cases[] = {
        {"three fields", "A;B;70", {"A", "B", "70"}},
        {"spaces before a field are skipped", "  A;  B;   70", {"A", "B", "70"}},
        {"spaces before ';' stay", "A ;B  ;70 ", {"A ", "B  ", "70 "}},
        {"a tab is text", "\tA;B\t;70", {"\tA", "B\t", "70"}},
        {"doubled ';' yields nothing", "A;;B;70", {"A", "B", "70"}},
        {"leading ';' yields nothing", ";A;B;70", {"A", "B", "70"}},
        {"spaces only between ';' yield nothing", "A;   ;B;70", {"A", "B", "70"}},
        {"trailing ';' yields nothing", "A;B;70;", {"A", "B", "70"}},
        {"fourth field", "A;B;70;note", {"A", "B", "70", "note"}},
        {"double quotes hide ';' and stay", "\"A;1\";B;70", {"\"A;1\"", "B", "70"}},
        {"apostrophes hide ';' and stay", "'A;1';B;70", {"'A;1'", "B", "70"}},
        {"quote inside a field", "KG\"x;y\"z;B;70", {"KG\"x;y\"z", "B", "70"}},
        {"the other quote is text", "\"A';B\";C", {"\"A';B\"", "C"}},
        {"apostrophe then double quote", "'A\";B';C", {"'A\";B'", "C"}},
        {"doubled quote closes and reopens", "\"A\"\";B\";C", {"\"A\"\";B\"", "C"}},
        {"unclosed quote runs to the end", "\"A;B;70", {"\"A;B;70"}},
        {"quotes in a later field", "A;\"B;C\";70", {"A", "\"B;C\"", "70"}},
        {"NUL ends the line", "A;B\0;70"sv, {"A", "B"}},
        {"NUL first", "\0A;B;70"sv, {}},
        {"only spaces", "    ", {}},
        {"empty line", "", {}},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        EXPECT_EQ(Texts(SplitCatalogueFields(Case.Line)), Case.Fields);
    }
}

// ---------------------------------------------------------------------------------------
// Temperatures

TEST(ReadCatalogueTemperature, ReadsSigned32BitDecimalIntoLow16Bits)
{
    struct TCase
    {
        const char* Text;
        // 0 stands both for a temperature of zero and for a text that could not be read; the
        // function gives no other sign of failure.
        TTemperature Value;
    };
    // The number must fit in signed 32 bits, and then its low 16 bits are kept: 99999 - 65536 =
    // 34463, and -5 becomes 65536 - 5 = 65531. 4294967366 is 2^32 + 70 and would read as 70 if it
    // were wrapped. Spaces and tabs are accepted in front of the number but not behind it.
    const TCase Cases[] = {
        {"70", 70},
        {" 70", 70},
        {"\t 70", 70},
        {"+70", 70},
        {"0070", 70},
        {"0", 0},
        {"-5", 65531},
        {"65535", 65535},
        {"65536", 0},
        {"99999", 34463},
        {"2147483647", 65535},
        {"-2147483647", 1},
        // Beyond 32 bits: rejected, not wrapped.
        {"2147483648", 0},
        {"-2147483649", 0},
        {"4294967296", 0},
        {"4294967366", 0},
        {"99999999999999999999999999", 0},
        // Not a whole decimal number.
        {"70 ", 0},
        {"70\t", 0},
        {"70.0", 0},
        {"70,0", 0},
        {"70C", 0},
        {"1e2", 0},
        {"0x46", 0},
        {"$46", 0},
        {"+", 0},
        {"-", 0},
        {"+-5", 0},
        {"- 5", 0},
        {"", 0},
        {"  ", 0},
        {"\"70\"", 0},
    };
    for (const TCase& Case : Cases)
    {
        // The quotes around the text make leading and trailing blanks, and the empty text, visible
        // in a failure.
        SCOPED_TRACE(std::string("text \"") + Case.Text + "\"");
        EXPECT_EQ(ReadCatalogueTemperature(Case.Text), Case.Value);
    }
}

// ---------------------------------------------------------------------------------------
// Whole catalogues

struct TEntryText
{
    // Holds what the catalogue tests compare of an entry, in a type that this file can give an
    // equality and a printer.
    std::string Brand;
    std::string Material;
    TTemperature Temperature;

    // Comparing two vectors of entries with EXPECT_EQ needs this operator.
    bool operator==(const TEntryText&) const = default;
};

// GoogleTest finds this function through the namespace of its argument, so it must stay in the
// same namespace as TEntryText; elsewhere a failure would print raw bytes.
void PrintTo(const TEntryText& Entry, std::ostream* Out)
{
    *Out << "{" << Entry.Brand << " | " << Entry.Material << " | " << Entry.Temperature << "}";
}

std::vector<TEntryText> EntryTexts(const std::vector<TCatalogueEntry>& Entries)
{
    std::vector<TEntryText> Result;
    Result.reserve(Entries.size());
    for (const TCatalogueEntry& Entry : Entries)
    {
        // The order must be that of the members of TEntryText. Brand and Material are both
        // strings, so swapping them would still compile.
        Result.push_back({Entry.Brand, Entry.Material, Entry.Temperature});
    }
    return Result;
}

// Checks the steps working together, and what passes from one to the next: a quoted semicolon
// stays in the brand, and an unreadable temperature gives an entry with 0 instead of an error.
TEST(ParseCableCatalogue, LoadsWindows1251LinesInFileOrder)
{
    struct TCase
    {
        const char* Name;
        // The byte-order mark's row breaks its literal after \xBF because A is a hexadecimal digit
        // and would be read as part of the escape. The mark itself is decoded like other bytes and
        // gives three characters in front of the brand.
        std::string_view Bytes;
        std::vector<TEntryText> Entries;
    };
    // Windows-1251: ПВ-3 = CF C2 2D 33, Резина = D0 E5 E7 E8 ED E0, КНР = CA CD D0.
    const TCase Cases[] = {
        {"one line, no final break",
         "\xCF\xC2-3;\xCF\xEE\xEB\xE8\xE2\xE8\xED\xE8\xEB\xF5\xEB\xEE\xF0\xE8\xE4;70",
         {{"ПВ-3", "Поливинилхлорид", 70}}},
        {"CR LF with a final break",
         "\xCA\xCD\xD0;\xD0\xE5\xE7\xE8\xED\xE0;65\r\nNYM;PVC;70\r\n",
         {{"КНР", "Резина", 65}, {"NYM", "PVC", 70}}},
        {"LF and CR mixed",
         "A;M;60\nB;M;61\rC;M;62",
         {{"A", "M", 60}, {"B", "M", 61}, {"C", "M", 62}}},
        {"spaces after ';' dropped, before ';' kept",
         "\xCA\xCD\xD0 ;  \xD0\xE5\xE7\xE8\xED\xE0 ;  65",
         {{"КНР ", "Резина ", 65}}},
        {"extra empty field in front of the material", "A;;M;70", {{"A", "M", 70}}},
        {"fourth and later fields ignored", "A;M;70;x;y", {{"A", "M", 70}}},
        {"quoted brand keeps quotes and ';'", "\"A;B\";M;70", {{"\"A;B\"", "M", 70}}},
        {"temperature with a trailing space is 0", "A;M;70 ", {{"A", "M", 0}}},
        {"temperature 70.0 is 0", "A;M;70.0", {{"A", "M", 0}}},
        {"negative temperature keeps its low 16 bits", "A;M;-5", {{"A", "M", 65531}}},
        {"duplicates kept in order",
         "A;M;60\nB;M;70\nA;N;80",
         {{"A", "M", 60}, {"B", "M", 70}, {"A", "N", 80}}},
        {"no byte-order mark handling",
         "\xEF\xBB\xBF"
         "A;M;70",
         {{"п»їA", "M", 70}}},
        {"NUL cuts the rest of its line only",
         "A;M;70\0junk\nB;M;60"sv,
         {{"A", "M", 70}, {"B", "M", 60}}},
        {"empty file", "", {}},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        EXPECT_EQ(EntryTexts(ParseCableCatalogue(Case.Bytes)), Case.Entries);
    }
}

// What an editor leaves at the end of a file, or between groups of brands, is no brand.
TEST(ParseCableCatalogue, BlankLinesAreSkipped)
{
    struct TCase
    {
        const char* Name;
        std::string_view Bytes;
        std::vector<TEntryText> Entries;
    };
    // A tab is text to the field splitter, yet a line of only spaces and tabs counts as blank
    // here. So does a line whose first byte is a NUL, whatever stands behind it.
    const TCase Cases[] = {
        {"an empty line after the final break", "A;M;70\r\n\r\n", {{"A", "M", 70}}},
        {"several at the end", "A;M;70\r\n\r\n\r\n\r\n", {{"A", "M", 70}}},
        {"between two lines", "A;M;70\n\nB;M;60", {{"A", "M", 70}, {"B", "M", 60}}},
        {"LF CR makes one", "A;M;70\n\rB;M;60", {{"A", "M", 70}, {"B", "M", 60}}},
        {"spaces and tabs", "A;M;70\n   \n\t \t\nB;M;60", {{"A", "M", 70}, {"B", "M", 60}}},
        {"the first line", "\r\nA;M;70", {{"A", "M", 70}}},
        {"nothing after a NUL", "\0A;M;70\nB;M;60"sv, {{"B", "M", 60}}},
        {"a lone line break", "\n", {}},
        {"blank lines only", "\r\n  \r\n\t", {}},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        EXPECT_EQ(EntryTexts(ParseCableCatalogue(Case.Bytes)), Case.Entries);
    }
}

TEST(ParseCableCatalogue, LineWithFewerThanThreeFieldsStopsTheLoad)
{
    struct TCase
    {
        const char* Name;
        std::string_view Bytes;
        // Counted from 1 over the lines of the file, blank ones included, so that it matches what
        // an editor shows.
        int LineNumber;
    };
    const TCase Cases[] = {
        {"two fields", "A;M;70\r\nB;M;60\r\nC;70\r\n", 3},
        {"empty material leaves two fields", "A;;70", 1},
        {"NUL before the third field", "A;M\0;70"sv, 1},
        {"semicolons and spaces only", "A;M;70\n ; ;\n", 2},
        {"a no-break space is text", "A;M;70\n\xA0\n", 2},
        {"blank lines before it are counted", "\r\nA;M;70\r\n \t\r\n\r\nB;70\r\n", 5},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        try
        {
            // The name serves the report only; the bytes come from the first argument.
            ParseCableCatalogue(Case.Bytes, "Cables.csv");
            // ADD_FAILURE lets the loop go on to the next row, where FAIL would leave the test.
            ADD_FAILURE() << "no error";
        }
        catch (const TCatalogueError& Error)
        {
            EXPECT_EQ(Error.FileName(), "Cables.csv");
            EXPECT_EQ(Error.LineNumber(), Case.LineNumber);
        }
    }
}

TEST(ParseCableCatalogue, HandsOverEachEntryBeforeAFailingLine)
{
    std::vector<std::string> Brands;
    // Takes the entry as an rvalue, so the brand can be moved out of it.
    const auto Collect = [&Brands](TCatalogueEntry&& Entry)
    { Brands.push_back(std::move(Entry.Brand)); };
    // The third line has two fields and throws; the fourth would be good but is not reached.
    EXPECT_THROW(ParseCableCatalogue("A;M;70\r\nB;M;60\r\nC;70\r\nD;M;60", "Cables.csv", Collect),
                 TCatalogueError);
    // A caller that collects entries this way is left with those before the bad line when the load
    // throws. The inner parentheses keep the comma between the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(Brands, (std::vector<std::string>{"A", "B"}));
}

TEST(ParseCableCatalogue, ReportNamesFileLineAndCause)
{
    try
    {
        ParseCableCatalogue("A;M;70\r\nB;M;60\r\nC;M;60\r\nD;70\r\n", "Cables.csv");
        FAIL() << "no error";
    }
    catch (const TCatalogueError& Error)
    {
        EXPECT_EQ(Error.LineNumber(), 4);
        // what() returns a char pointer, so the texts are compared with EXPECT_STREQ; EXPECT_EQ
        // would compare addresses.
        EXPECT_STREQ(Error.what(), "Файл «Cables.csv», строка 4: меньше трёх полей; нужны "
                                   "марка кабеля, материал изоляции и максимальная "
                                   "температура жилы, разделённые знаком \";\".");
    }
    try
    {
        // A line with no field at all gets the same cause as one with two.
        ParseCableCatalogue("A;M;70\r\n;;\r\n", "Cables.csv");
        FAIL() << "no error";
    }
    catch (const TCatalogueError& Error)
    {
        EXPECT_STREQ(Error.what(), "Файл «Cables.csv», строка 2: меньше трёх полей; нужны "
                                   "марка кабеля, материал изоляции и максимальная "
                                   "температура жилы, разделённые знаком \";\".");
    }
}

TEST(ParseCableCatalogue, LargeCatalogueCountsLinesToTheEnd)
{
    std::string Bytes;
    constexpr int LineCount = 20000;
    for (int Line = 1; Line <= LineCount; ++Line)
    {
        // Each line is ended, the last one too, so the text appended further down starts a line of
        // its own.
        Bytes += "\xCA\xCD\xD0-" + std::to_string(Line) + ";\xD0\xE5\xE7\xE8\xED\xE0;65\r\n";
    }
    const std::vector<TCatalogueEntry> Entries = ParseCableCatalogue(Bytes);
    // ASSERT, because back() on an empty vector would be undefined.
    ASSERT_EQ(Entries.size(), std::size_t{LineCount});
    EXPECT_EQ(Entries.back().Brand, "КНР-20000");
    EXPECT_EQ(Entries.back().Material, "Резина");

    Bytes += "broken";
    try
    {
        ParseCableCatalogue(Bytes);
        FAIL() << "no error";
    }
    catch (const TCatalogueError& Error)
    {
        EXPECT_EQ(Error.LineNumber(), LineCount + 1);
    }
}

// ---------------------------------------------------------------------------------------
// Files

TEST(ReadCableCatalogue, ReadsTheFileByteForByte)
{
    // Mixes CR LF, LF followed by CR, quotes and a NUL, which a reader in text mode or one that
    // works with C strings could change or cut short.
    const TTempCatalogueFile File("\xCF\xC2-3;\xD0\xE5\xE7\xE8\xED\xE0;70\r\nA;\"M;N\";65\n\rX"
                                  "\0;Y;60"sv);
    try
    {
        ReadCableCatalogue(File.Path());
        FAIL() << "no error";
    }
    catch (const TCatalogueError& Error)
    {
        // Line 4, after the blank one between LF and CR, ends at its NUL with one field:
        // the whole file was read.
        EXPECT_EQ(Error.LineNumber(), 4);
        EXPECT_EQ(Error.FileName(), File.Path().string());
    }

    // The same first two lines without the failing tail, to see that their contents arrive whole.
    const TTempCatalogueFile Good("\xCF\xC2-3;\xD0\xE5\xE7\xE8\xED\xE0;70\r\nA;\"M;N\";65\r\n");
    EXPECT_EQ(EntryTexts(ReadCableCatalogue(Good.Path())),
              (std::vector<TEntryText>{{"ПВ-3", "Резина", 70}, {"A", "\"M;N\"", 65}}));
}

TEST(ReadCableCatalogue, EmptyFileIsAnEmptyCatalogue)
{
    // No bytes means no entries, which is a valid catalogue and not an error.
    const TTempCatalogueFile File("");
    EXPECT_TRUE(ReadCableCatalogue(File.Path()).empty());
}

TEST(ReadCableCatalogue, ReadingLeavesTheFileAsItWas)
{
    const std::string_view Bytes = "A;M;70\r\nB;M;60";
    const TTempCatalogueFile File(Bytes);
    // Taken after the file was written, so a difference later can only come from the reading.
    const auto Before = std::filesystem::last_write_time(File.Path());
    ReadCableCatalogue(File.Path());
    EXPECT_EQ(std::filesystem::file_size(File.Path()), Bytes.size());
    EXPECT_EQ(std::filesystem::last_write_time(File.Path()), Before);
}

TEST(ReadCableCatalogue, MissingFileIsReportedWithoutLine)
{
    // The folder is missing too, not just the file. The path is absolute, so the report has no
    // need to name the working folder.
    const std::filesystem::path Missing =
        std::filesystem::temp_directory_path() / "korvel-no-such-dir" / "Cables.csv";
    try
    {
        ReadCableCatalogue(Missing);
        FAIL() << "no error";
    }
    catch (const TCatalogueError& Error)
    {
        EXPECT_EQ(Error.FileName(), Missing.string());
        // 0 means that the report concerns the file as a whole and no line of it.
        EXPECT_EQ(Error.LineNumber(), 0);
        // Cause holds the bare reason; what() puts it into a sentence with the file's name.
        EXPECT_EQ(Error.Cause(), "нет такого файла");
        EXPECT_EQ(std::string(Error.what()),
                  "Не удалось прочитать файл «" + Missing.string() + "»: нет такого файла.");
    }
}

TEST(ReadCableCatalogue, MissingRelativeFileNamesTheWorkingFolder)
{
    const std::filesystem::path Folder = std::filesystem::temp_directory_path();
    // The working folder belongs to the whole process, so it is remembered here and put back at
    // the end for the tests that follow.
    const std::filesystem::path Before = std::filesystem::current_path();
    std::filesystem::current_path(Folder);
    try
    {
        ReadCableCatalogue("korvel-no-such-catalogue.csv");
        // Not FAIL, which would return from the test before the working folder is restored.
        ADD_FAILURE() << "no error";
    }
    catch (const TCatalogueError& Error)
    {
        // The expected text asks for the current path again instead of using Folder, since the
        // system may spell the same folder differently, for instance without a trailing separator
        // or with links resolved.
        EXPECT_EQ(std::string(Error.what()),
                  "Не удалось прочитать файл «korvel-no-such-catalogue.csv»: нет такого файла "
                  "в рабочей папке «" +
                      std::filesystem::current_path().string() + "».");
    }
    std::filesystem::current_path(Before);
}

TEST(ReadCableCatalogue, FolderIsNotACatalogue)
{
    // A folder that exists, so the cause must differ from that of a missing file.
    const std::filesystem::path Folder = std::filesystem::temp_directory_path();
    try
    {
        ReadCableCatalogue(Folder);
        FAIL() << "no error";
    }
    catch (const TCatalogueError& Error)
    {
        EXPECT_EQ(Error.LineNumber(), 0);
        EXPECT_EQ(Error.Cause(), "это папка, а не файл");
    }
}

} // namespace
