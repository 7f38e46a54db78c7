// The sample journal of a small vessel, checked as the README shows.

#include "JournalRun.h"

#include "JournalTestFiles.h"

#include <gtest/gtest.h>

namespace
{

TEST(SampleJournal, IsCheckedWithTheThreeCablesThatFailOnPurpose)
{
    const TJournalFolder Folder;
    TJournalOptions Options;
    Options.Journal = KORVEL_SAMPLE_JOURNAL;
    Options.Catalogue = KORVEL_SAMPLE_CATALOGUE;
    Options.Result = Folder / "Journal.result.csv";
    Options.Report = Folder / "Journal.html";
    const TJournalRunOutput Output = RunOn(Options);
    EXPECT_EQ(Output.ExitCode, JournalLinesFailed);
    EXPECT_EQ(Output.Summary.Lines, 49U);
    EXPECT_EQ(Output.Summary.Failed, 3U);
    EXPECT_GT(Output.Summary.ByVoltageDrop, 0U);
    // Each check sets the cross-section of one line at least.
    EXPECT_GT(Output.Summary.ByHeating, 0U);
    EXPECT_GT(Output.Summary.ByShortCircuit, 0U);
    EXPECT_GT(Output.Summary.ByProtection, 0U);
    // The navigation lights' cables are raised for the drop from АРЩ through ЩНО.
    EXPECT_TRUE(Output.Summary.Network);
    EXPECT_GT(Output.Summary.BySourceDrop, 0U);
    // The report counts them and notes each line's figures of the two new checks: Ф1, rubber
    // at 65 °C (k 137.86), 20 kA for 0.04 s needs 20 000·0.2/137.86 = 29.02 mm².
    const std::string Report = ReportAsRead(TJournalFolder::Read(Options.Report));
    EXPECT_NE(Report.find("<tr><td>Сечение определил ток КЗ</td><td class=\"n\">2</td></tr>"),
              std::string::npos);
    EXPECT_NE(Report.find("<th>Ток КЗ и защита</th>"), std::string::npos);
    EXPECT_NE(Report.find("<td>Iкз в начале 20 кА задан; k 137,86; Sмин 29,02 мм2 → 35 мм2; "
                          "автомат 10 А, предложен; Iz 52,98 А; Iкз мин в конце 9,317 кА</td>"
                          "<td>ток КЗ</td>"),
              std::string::npos)
        << Report;
    EXPECT_NE(Output.Err.find("Строка 38: сечение 1,5 мм2 не проходит по падению напряжения"),
              std::string::npos)
        << Output.Err;
    EXPECT_NE(Output.Err.find("Строка 49: сечение 35 мм2 не проходит по нагреву"),
              std::string::npos)
        << Output.Err;
    // О5 passes its own 5 % and fails on the sum alone, through its board's feeder О2.
    EXPECT_NE(Output.Err.find("Строка 59: падение от «ГРЩ, секция 2» 6,13 % больше допустимых "
                              "5 %: ГРЩ, секция 2 › ЩО-2 1,73 %, ЩО-2 › Коридоры, светильники "
                              "4,39 %; подходит 4 мм2"),
              std::string::npos)
        << Output.Err;
}

} // namespace
