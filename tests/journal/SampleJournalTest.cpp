// The sample journal of a small vessel, checked as the README shows.

#include "FaultLevel.h"
#include "JournalComma.h"
#include "JournalRun.h"
#include "NumberText.h"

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
    // at 65 °C (k 137.86), ГРЩ's 8 kA for 0.04 s needs 8 000·0.2/137.86 = 11.61 mm².
    const std::string Report = ReportAsRead(TJournalFolder::Read(Options.Report));
    EXPECT_NE(Report.find("<tr><td>Сечение определил ток КЗ</td><td class=\"n\">2</td></tr>"),
              std::string::npos);
    EXPECT_NE(Report.find("<th>Ток КЗ и защита</th>"), std::string::npos);
    EXPECT_NE(Report.find("<td>k 137,86; Sмин 11,61 мм2 → 16 мм2; автомат 10 А, предложен; Iz "
                          "32,89 А; Iкз мин в конце 4,088 кА</td><td>ток КЗ</td>"),
              std::string::npos)
        << Report;
    // The fault level is written at ГРЩ only; ЩР-3's follows from its feeder Ф3 as the
    // result writes it, 8 kA through 2 × 35 mm² over 25 m, and sets the sauna's withstand.
    TFaultCable Feeder;
    Feeder.Length = 25.0;
    Feeder.Section = 8; // 35 mm²
    Feeder.CableCount = 2;
    EXPECT_NE(Report.find("<td>Iкз в начале " +
                          NumberToText(FarEndMaximum(8.0, Feeder), 3, JournalComma()) +
                          " кА от фидера; k 115,00;"),
              std::string::npos)
        << Report;
    // The crane's D16 asks 10 mm² of its 150 m; the floodlights' old 1,5 mm² and C10 fail;
    // the boards' breakers under their feeders' are not shown selective by current.
    EXPECT_EQ(Output.Summary.BySensitivity, 1U);
    EXPECT_EQ(Output.Summary.SensitivityFailed, 1U);
    EXPECT_EQ(Output.Summary.SelectivityNotices, 8U);
    EXPECT_NE(Output.Err.find("Строка 38: сечение 1,5 мм2 не проходит по падению напряжения: "
                              "7,55 % больше допустимых 5 %; по чувствительности защиты: автомат "
                              "C10 не отключит КЗ в конце линии: 0,08 кА меньше 0,10 кА (10·In); "
                              "подходит 2,5 мм2"),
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
