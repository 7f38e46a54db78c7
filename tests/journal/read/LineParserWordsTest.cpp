// The line parser remembers the words of a column by their bytes: a word it has met must
// read as it did, and a new word that shares much of its bytes with one met must not be
// taken for it.

#include "JournalLayout.h"
#include "LineParser.h"

#include "CsvRecordCopies.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

struct TParsed
{
    TRowKind Kind = TRowKind::Blank;
    std::string Error;
    std::optional<bool> Marine;
    std::optional<std::string> Brand;
};

class TWordColumns
{
public:
    TWordColumns()
        : FHeader({"Потребитель", "Ток, А", "Регистр", "Марка кабеля"}),
          FLayout(ReadLayout(RecordOfCells(FHeader), TEncoding::Utf8)),
          FParser(FLayout, TEncoding::Utf8)
    {
    }

    TParsed Parse(const std::string& Register, const std::string& Brand)
    {
        const std::vector<std::string> Cells = {"Насос", "10", Register, Brand};
        const TCsvRecord Record = RecordOfCells(Cells);
        TLineInput Line;
        TParsed Parsed;
        Parsed.Kind = FParser.Parse(Record, Line, Parsed.Error);
        Parsed.Marine = Line.MarRegister;
        if (Line.Brand)
        {
            Parsed.Brand = std::string(*Line.Brand);
        }
        return Parsed;
    }

private:
    std::vector<std::string> FHeader;
    TJournalLayout FLayout;
    TLineParser FParser;
};

} // namespace

// Every word read once in a fresh parser, then again after all the others in one parser that
// remembers them: the same reading and the same message each time.
TEST(LineParserWords, RemembersEachWordAsFirstRead)
{
    const std::vector<std::string> Words = {
        "",
        "м",
        "мо",
        "р",
        "речной",
        "речной ",
        "морской",
        "морскoй", // a Latin «o» in the middle
        "Морской",
        "морскойморской",
        "морской регистр",
        "морской регистр!",
        "морской  регистр",
        "морской регистр судов",
        "морской регистр судоз",
        "морской рагистр судов", // another letter in the middle only
        "морской рeгистр судов", // a Latin «e» in the middle
        "да",
        "нет",
        "1",
        "12",
        "123",
        "1234",
        "12345678",
        "123456789",
        "1234567890123456",
        "12345678901234567",
        "1234567x90123456",
    };
    TWordColumns Remembering;
    for (int Pass = 0; Pass < 3; ++Pass)
    {
        for (const std::string& Word : Words)
        {
            SCOPED_TRACE("«" + Word + "», pass " + std::to_string(Pass));
            TWordColumns Fresh;
            const TParsed Expected = Fresh.Parse(Word, Word);
            const TParsed Parsed = Remembering.Parse(Word, Word);
            EXPECT_EQ(Parsed.Kind, Expected.Kind);
            EXPECT_EQ(Parsed.Error, Expected.Error);
            EXPECT_EQ(Parsed.Marine, Expected.Marine);
            EXPECT_EQ(Parsed.Brand, Expected.Brand);
        }
    }
}

TEST(LineParserWords, ReadsTheRegister)
{
    TWordColumns Columns;
    EXPECT_EQ(Columns.Parse("морской", "КНР").Marine, true);
    EXPECT_EQ(Columns.Parse("речной", "КНР").Marine, false);
    const TParsed Wrong = Columns.Parse("морской регистр судоз", "КНР");
    EXPECT_EQ(Wrong.Kind, TRowKind::Bad);
    EXPECT_NE(Wrong.Error.find("«Регистр» = «морской регистр судоз»"), std::string::npos)
        << Wrong.Error;
}
