// The report as a printed document: texts that break only where Russian allows and keep a
// number with its unit, the rules named on the first page, the title block at the end, and
// «Линии» one row a line with the story only under a failed one.

#include "JournalReport.h"

#include "JournalTestFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// Gives the cell texts of one sea-going line, which the tests vary by its row and, for the rules,
// its Register. Row also makes the position, so 14 gives «Н14».
TReportLine MarineLine(std::size_t Row)
{
    TReportLine Line;
    Line.Row = Row;
    Line.Position = "Н"; // appended, not prefixed: GCC 12 warns of that insert
    Line.Position += std::to_string(Row);
    Line.Consumer = "Топливоперекачивающий насос";
    Line.From = "ГРЩ, секция 1";
    Line.To = "Пускатель ТПН";
    Line.Load = "4 кВт";
    Line.Voltage = "380";
    Line.Supply = "~3";
    Line.Brand = "НРШМ";
    Line.Cores = "3";
    Line.Register = "М";
    Line.EnvTemp = "50";
    Line.Laying = "Л";
    Line.Regime = "П";
    Line.Sheath = "—";
    Line.Length = "23";
    // The same length as the text above, as a number: Written builds the cable from this one, so
    // the two have to be changed together.
    Line.LengthValue = 23.0;
    return Line;
}

// A result with an empty Error whose figures agree with each other, so a test can turn it into a
// failure by overwriting single fields. The load is the current over the permissible one: 7.322 /
// 10.35 is 70.7 %.
TLineResult PassedResult()
{
    TLineResult Result;
    Result.Computed = true;
    Result.LoadComputed = true;
    Result.Current = 7.322;
    Result.HeatingSection = 2;
    Result.CheckedSection = 2;
    Result.FinalSection = 2;
    Result.PermissibleCurrent = 10.35;
    Result.LoadPercent = 70.7;
    // Volts first, then per cent of the line's 380 V: 2.12 / 380 is 0.56 %.
    Result.Drop = TVoltageDrop{2.12, 0.56};
    Result.DropLimit = 6.0;
    Result.Governing = TGoverning::Heating;
    Result.CableLength = 23.0;
    return Result;
}

// Runs the report writer for real: Written puts the lines into a file in the test's own folder and
// hands back its text. Head is read at each call, so a test sets its names before calling Written.
// Calls share one path, so two reports are compared through the returned strings, not through
// files.
class TJournalReportTest : public ::testing::Test
{
public:
    TJournalFolder Folder;
    TReportHead Head;

    // The report of the lines, with its soft hyphens and no-break spaces as written.
    std::string Written(const std::vector<TReportLine>& Lines, const TLineResult& Result,
                        const std::string& Error = "")
    {
        const std::filesystem::path Path = Folder / "Report.html";
        {
            // The inner block ends the report's life before the file is read back below.
            TJournalReport Report(Path, Head);
            TJournalSummary Summary;
            for (const TReportLine& Line : Lines)
            {
                TLineOutcome Outcome;
                Outcome.Row = Line.Row;
                Outcome.Kind = TRowKind::Line;
                // Every line of one call gets the same result and the same error, so passed and
                // failed lines cannot be mixed in one report.
                Outcome.Result = Result;
                Outcome.Message = Error;
                Outcome.Cable =
                    TLineCable{Line.Brand, true, Line.Cores, Line.CableCount, Line.LengthValue};
                TResultCells Cells;
                // Comes after the outcome is complete, because the cells are made from it and go
                // into the report beside it.
                FillResultCells(Outcome, Cells);
                Report.AddLine(Line, Outcome, Cells);
                Summary.Add(Result);
            }
            Report.Commit(Summary);
        }
        return TJournalFolder::Read(Path);
    }
};

TEST_F(TJournalReportTest, KeepsNumbersWithTheirUnitsAndBreaksWordsAtSyllables)
{
    const std::string Report = Written({MarineLine(14)}, PassedResult());
    // The brackets pin the whole text between two tags. An ordinary space before the unit would
    // fail the search, while the one between «В» and «~3» has to stay ordinary. The numbers come
    // out with a decimal comma: 70.7 as «70,7».
    for (const char* Joined : {">4\u00A0кВт<", ">380\u00A0В ~3<", "70,7\u00A0%<", "0,56\u00A0%<"})
    {
        EXPECT_NE(Report.find(Joined), std::string::npos) << Joined;
    }
    EXPECT_NE(Report.find(">Топ\u00ADли\u00ADво\u00ADпе\u00ADре\u00ADка\u00ADчи\u00ADваю\u00ADщий "
                          "на\u00ADсос<"),
              std::string::npos);
    // Abbreviations stay whole; no rule lets the browser break a word where it likes.
    EXPECT_NE(Report.find(">ГРЩ, сек\u00ADция 1<"), std::string::npos);
    EXPECT_EQ(Report.find("overflow-wrap: anywhere"), std::string::npos);
}

TEST_F(TJournalReportTest, NamesTheRulesTheLinesFollow)
{
    TReportLine River = MarineLine(15);
    River.Register = "Р";
    const struct
    {
        const char* Name;
        std::vector<TReportLine> Lines;
        const char* Rules;
    } Cases[] = {
        {"marine", {MarineLine(14)}, "Правила РС (Российский морской регистр судоходства)</td>"},
        {"river", {River}, "Правила РРР (Российский Речной Регистр)</td>"},
        {"both",
         {MarineLine(14), River},
         "Правила РС (Российский морской регистр судоходства); Правила РРР (Российский "
         "Речной Регистр) — по линиям, столбец «Рег.»</td>"},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        const std::string Report = ReportAsRead(Written(Case.Lines, PassedResult()));
        // Each expected text runs from the row's start to the closing cell tag. Without that end
        // the marine case would also match the text for both registers, which begins with the same
        // words.
        EXPECT_NE(Report.find(std::string("<tr><td>Проверено по</td><td>") + Case.Rules),
                  std::string::npos)
            << Report.substr(0, 3000);
        // On the first page: before the summary.
        EXPECT_LT(Report.find("Проверено по"), Report.find("<h2>Итог</h2>"));
    }
    // With no lines there is no register to name, so the row is left out altogether; the result
    // passed here is not used.
    const std::string Empty = Written({}, PassedResult());
    EXPECT_EQ(Empty.find("Проверено по"), std::string::npos);
}

TEST_F(TJournalReportTest, EndsWithTheTitleBlockForTheSignatures)
{
    const std::string Blank = Written({MarineLine(14)}, PassedResult());
    const std::size_t Block = Blank.find("<table class=\"signatures\">");
    ASSERT_NE(Block, std::string::npos);
    // Measured against the last table of lines, so the block has to follow all of them.
    EXPECT_GT(Block, Blank.rfind("<table class=\"lines\">"));
    for (const char* Role : {"Разработал", "Проверил", "Н. контроль", "Утвердил"})
    {
        // With no names in Head all four roles are still printed, with empty cells to be filled in
        // by hand. The search starts at the block, so the same words earlier in the report cannot
        // satisfy it.
        EXPECT_NE(Blank.find(std::string("<tr><td>") + Role +
                                 "</td><td class=\"name\"></td><td class=\"sign\"></td>",
                             Block),
                  std::string::npos)
            << Role;
    }

    Head.Author = "Иванов И. И.";
    // The angle brackets check that a name is escaped before it goes into the markup. The
    // standards inspector is left unset below, so that row must stay empty while its neighbours
    // are filled.
    Head.Checker = "Петров <П. П.>";
    Head.Approver = "Сидоров С. С.";
    const std::string Named = Written({MarineLine(14)}, PassedResult());
    for (const char* Row : {"<tr><td>Разработал</td><td class=\"name\">Иванов И. И.</td>",
                            "<tr><td>Проверил</td><td class=\"name\">Петров &lt;П. П.&gt;</td>",
                            "<tr><td>Н. контроль</td><td class=\"name\"></td>",
                            "<tr><td>Утвердил</td><td class=\"name\">Сидоров С. С.</td>"})
    {
        EXPECT_NE(Named.find(Row, Named.find("<table class=\"signatures\">")), std::string::npos)
            << Row;
    }
    // The author stands a second time in a plain two-cell row. Its name cell has no class, so the
    // signature row cannot match this search.
    EXPECT_NE(Named.find("<tr><td>Разработал</td><td>Иванов И. И.</td></tr>"), std::string::npos);
}

TEST_F(TJournalReportTest, GivesAFailedLineItsStoryUnderItsRowOnOnePage)
{
    // Only the error and the load differ from a passed line; the other figures stay, which is why
    // the story is still expected to show the drop of 2,12 В.
    TLineResult Failed = PassedResult();
    Failed.Error = "сечение 2,5 мм2 не проходит по нагреву";
    Failed.LoadPercent = 130.5;
    // The message carries the row prefix, as Outcome.Message, while Result.Error holds the bare
    // reason.
    const std::string Report =
        Written({MarineLine(14)}, Failed, "Строка 14: сечение 2,5 мм2 не проходит по нагреву");
    const std::size_t Row = Report.find("<tbody class=\"f\">\n<tr class=\"fail\">");
    ASSERT_NE(Row, std::string::npos);
    const std::size_t Story = Report.find("<tr class=\"story fail\">", Row);
    ASSERT_NE(Story, std::string::npos);
    // The first closing tag after the row and the first one after the story are the same, so no
    // group ends between them and both rows sit in one tbody.
    EXPECT_EQ(Report.find("</tbody>", Row), Report.find("</tbody>", Story));
    EXPECT_NE(ReportAsRead(Report).find("сечение 2,5 мм2 не проходит по нагреву</b> · ΔU 2,12 В"),
              std::string::npos);
    // A load above 100 % is expected in the class of its own, here 130.5 as «130,5».
    EXPECT_NE(Report.find("<small class=\"over\">130,5\u00A0%</small>"), std::string::npos);

    // A line that passes has one row and no story.
    const std::string Passed = Written({MarineLine(14)}, PassedResult());
    // The quote is left open on purpose, so a class list that merely begins with "story" is caught
    // too.
    EXPECT_EQ(Passed.find("class=\"story"), std::string::npos);
    EXPECT_EQ(Passed.find("class=\"fail\""), std::string::npos);
}

} // namespace
