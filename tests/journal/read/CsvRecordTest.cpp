// Records of a spreadsheet's CSV: quoting, line ends, and reading block by block.

#include "CsvRecordCopies.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace
{

using TRows = std::vector<std::vector<std::string>>;

// Keeps just the cell values, so a test of the splitting can write its expectation as bare rows.
// The raw text, the line end and the unclosed-quote flag are dropped here; a test that depends on
// those looks at the TReadRecord itself.
TRows Values(const std::vector<TReadRecord>& Records)
{
    TRows Rows;
    for (const TReadRecord& Record : Records)
    {
        Rows.push_back(Record.Values);
    }
    return Rows;
}

TEST(CsvRecord, ReadsFieldsAsSpreadsheetsWriteThem)
{
    struct TCase
    {
        const char* Name;
        std::string_view Text;
        TRows Expected;
    };
    // A line end closes a record but does not open another: "a\nb\n" gives two rows. Two line ends
    // in a row do enclose a record, and it has one empty field, not none, hence the {""} rows.
    const TCase Cases[] = {
        {"plain fields", "a;b;c", {{"a", "b", "c"}}},
        {"empty fields stay in place", ";b;;", {{"", "b", "", ""}}},
        {"a separator in quotes", "\"a;b\";c", {{"a;b", "c"}}},
        {"doubled quotes", "\"say \"\"hi\"\"\";x", {{"say \"hi\"", "x"}}},
        {"a line break in quotes", "\"two\r\nlines\";x\r\nnext", {{"two\r\nlines", "x"}, {"next"}}},
        {"an empty quoted field", "\"\";x", {{"", "x"}}},
        {"a quote inside a plain field is a character", "12\" pipe;x", {{"12\" pipe", "x"}}},
        {"text after the closing quote is kept", "\"a\"b;c", {{"ab", "c"}}},
        {"LF", "a\nb\n", {{"a"}, {"b"}}},
        {"CR LF", "a\r\nb\r\n", {{"a"}, {"b"}}},
        {"CR alone", "a\rb", {{"a"}, {"b"}}},
        {"LF CR is two line ends", "a\n\rb", {{"a"}, {""}, {"b"}}},
        {"an empty line is a record", "a\n\nb", {{"a"}, {""}, {"b"}}},
        {"no line end after the last record", "a;b", {{"a", "b"}}},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        EXPECT_EQ(Values(ParseWhole(Case.Text)), Case.Expected);
    }
}

TEST(CsvRecord, KeepsEachFieldsRawTextAndTheLineEnd)
{
    // The raw text keeps the outer quotes and the doubled ones, where the value would be a;"b. The
    // second record ends with the text, so its line end is empty.
    const std::vector<TReadRecord> Records = ParseWhole("\"a;\"\"b\";c\r\nd");
    ASSERT_EQ(Records.size(), 2U);
    EXPECT_EQ(Records[0].Raws, (std::vector<std::string>{"\"a;\"\"b\"", "c"}));
    EXPECT_EQ(Records[0].LineEnd, "\r\n");
    EXPECT_EQ(Records[1].LineEnd, "");
}

TEST(CsvRecord, AnUnclosedQuoteSpoilsOnlyItsOwnLine)
{
    // With no closing quote before the end of the text, the quote counts as an ordinary character:
    // it stays in the value, and the separator after it splits again, giving three fields.
    const std::vector<TReadRecord> Records = ParseWhole("a;\"b;c\nd;e\n");
    ASSERT_EQ(Records.size(), 2U);
    EXPECT_TRUE(Records[0].UnclosedQuote);
    EXPECT_EQ(Records[0].Values, (std::vector<std::string>{"a", "\"b", "c"}));
    EXPECT_FALSE(Records[1].UnclosedQuote);
    EXPECT_EQ(Records[1].Values, (std::vector<std::string>{"d", "e"}));
}

TEST(CsvRecord, OtherSeparators)
{
    EXPECT_EQ(Values(ParseWhole("a\tb,c", '\t')), (TRows{{"a", "b,c"}}));
    // Only the chosen separator splits. The quotes protect the comma in 2,5, and the semicolon is
    // plain text that joins the same field.
    EXPECT_EQ(Values(ParseWhole("a,\"2,5\";c", ',')), (TRows{{"a", "2,5;c"}}));
}

// The common separators are read eight bytes at a time, others byte by byte: the same
// texts must give the same records both ways, whatever bytes stand next to the stops.
TEST(CsvRecord, TheFastWayReadsAsTheGeneralWay)
{
    // The alphabet must not contain '|': the swap below could not be undone if the text had one of
    // its own. The explicit length leaves out the literal's terminator, and the zero byte is then
    // added on purpose.
    const std::string Alphabet = std::string(";\"\r\n:#\t a\xFF\x0B\x80\x0C\x0E<\x01", 16) + '\0';
    // A fixed seed, so that a failing text comes up again on the next run.
    std::mt19937 Random(20270102);
    std::uniform_int_distribution<std::size_t> Letter(0, Alphabet.size() - 1);
    std::uniform_int_distribution<std::size_t> Length(0, 80);
    const auto Swapped = [](std::string Text, char From, char To)
    {
        std::replace(Text.begin(), Text.end(), From, To);
        return Text;
    };
    for (int Round = 0; Round < 3000; ++Round)
    {
        std::string Text;
        for (std::size_t Count = Length(Random); Count > 0; --Count)
        {
            Text += Alphabet[Letter(Random)];
        }
        SCOPED_TRACE(::testing::PrintToString(Text));
        std::vector<TReadRecord> General = ParseWhole(Swapped(Text, ';', '|'), '|');
        for (TReadRecord& Record : General)
        {
            // A separator inside quotes was swapped too and survives in both the value and the raw
            // text, so both are swapped back before comparing.
            for (std::vector<std::string>* Texts : {&Record.Values, &Record.Raws})
            {
                for (std::string& Field : *Texts)
                {
                    Field = Swapped(Field, '|', ';');
                }
            }
        }
        ASSERT_EQ(ParseWhole(Text), General);
        // Blocks of seven bytes are shorter than one eight-byte step, and longer texts are cut in
        // several places.
        ASSERT_EQ(ReadInBlocks(Text, 7), General);
    }
}

TEST(CsvReader, ReadsTheSameRecordsInBlocksOfAnySize)
{
    const std::string Text = "Поз.;\"Потребитель\";Мощность, кВт\r\n"
                             "1;\"Насос \"\"А\"\"; резерв\";2,5\r\n"
                             "2;\"две\r\nстроки\";\"\"\r\n"
                             "\r\n"
                             "3;x;\"\"\"\"\n"
                             "4;\"незакрытая;5\r\n"
                             "5;последняя;7";
    const std::vector<TReadRecord> Whole = ParseWhole(Text);
    ASSERT_EQ(Whole.size(), 7U);
    // From single bytes, which cut every CR LF, doubled quote and Cyrillic letter, up to a block
    // larger than the whole text.
    for (std::size_t Block = 1; Block <= Text.size() + 1; ++Block)
    {
        SCOPED_TRACE("block of " + std::to_string(Block) + " bytes");
        EXPECT_EQ(ReadInBlocks(Text, Block), Whole);
    }
}

TEST(CsvReader, HeadShowsTheFirstBlockWithoutConsumingIt)
{
    // The literal is in two pieces because "a" is a hexadecimal digit and would otherwise be taken
    // into the escape \xBF.
    std::istringstream Stream("\xEF\xBB\xBF"
                              "a;b\r\nc;d\r\n");
    TCsvReader Reader(Stream, 4);
    EXPECT_EQ(Reader.Head(), "\xEF\xBB\xBF"
                             "a");
    EXPECT_FALSE(Reader.HeadIsWhole());
    // Drops the three bytes of the byte order mark. The "a" already in the first block must stay
    // and join the ";b" that comes with the next one.
    Reader.SkipHead(3);
    TCsvRecord Record;
    ASSERT_TRUE(Reader.Next(Record));
    EXPECT_EQ(Copy(Record).Values, (std::vector<std::string>{"a", "b"}));
    ASSERT_TRUE(Reader.Next(Record));
    EXPECT_EQ(Copy(Record).Values, (std::vector<std::string>{"c", "d"}));
    EXPECT_FALSE(Reader.Next(Record));
}

TEST(CsvField, IsQuotedOnlyWhenItHasTo)
{
    struct TCase
    {
        const char* Name;
        std::string_view Value;
        std::string_view Written;
    };
    const TCase Cases[] = {
        {"plain", "нагрев", "нагрев"},        {"empty", "", ""},
        {"decimal comma", "2,5", "2,5"},      {"separator", "a; b", "\"a; b\""},
        {"quote", "12\"", "\"12\"\"\""},      {"line break", "a\nb", "\"a\nb\""},
        {"blank at an edge", " a", "\" a\""},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        std::string Out;
        AppendCsvField(Case.Value, ';', Out);
        EXPECT_EQ(Out, Case.Written);
        // The added separator makes sure that there is a record to read back even when the written
        // field is empty; field 0 must then be the original value.
        EXPECT_EQ(Values(ParseWhole(Out + ";")).at(0).at(0), Case.Value);
    }
}

} // namespace
