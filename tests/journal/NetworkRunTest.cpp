// The network step of a whole journal run: its columns, the second reading, and journals
// that have no network checked exactly as before.

#include "JournalColumns.h"
#include "JournalRun.h"
#include "JournalTestFiles.h"
#include "FaultLevel.h"
#include "JournalComma.h"
#include "NumberText.h"
#include "NetworkTree.h"
#include "TextEncoding.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace
{

std::vector<std::vector<std::string>> Rows(const std::string& Csv)
{
    std::vector<std::vector<std::string>> Out;
    std::istringstream Lines(Csv);
    std::string Line;
    while (std::getline(Lines, Line))
    {
        if (!Line.empty() && Line.back() == '\r')
        {
            Line.pop_back();
        }
        std::vector<std::string> Fields;
        std::size_t Start = 0;
        for (std::size_t End = Line.find(';'); End != std::string::npos;
             End = Line.find(';', Start))
        {
            Fields.push_back(Line.substr(Start, End - Start));
            Start = End + 1;
        }
        Fields.push_back(Line.substr(Start));
        Out.push_back(Fields);
    }
    return Out;
}

std::size_t ColumnOf(const std::vector<std::string>& Header, std::string_view Name)
{
    for (std::size_t Column = 0; Column < Header.size(); ++Column)
    {
        if (Header[Column] == Name)
        {
            return Column;
        }
    }
    return Header.size();
}

class TNetworkRunTest : public testing::Test
{
public:
    TJournalRunOutput Run(const std::string& Text)
    {
        Options.Journal = Folder.Write("Journal.csv", "\xEF\xBB\xBF" + Text);
        Options.Result = Folder / "Journal.result.csv";
        TJournalRunOutput Output = RunOn(Options);
        Result = TJournalFolder::Read(Options.Result);
        return Output;
    }

    TJournalFolder Folder;
    TJournalOptions Options;
    std::string Result;
};

const std::string Header =
    "Поз.;Откуда;Куда;Ток, А;Напряжение, В;Материал изоляции;Длина, м;Сечение, мм2\r\n";

TEST_F(TNetworkRunTest, AFeedersBoardGivesItsLinesTheirDropFromTheSource)
{
    const TJournalRunOutput Output = Run(Header + "Ф1;ГРЩ;ЩР-1;40;380;Резина;60;\r\n"
                                                  "1;щр 1;Насос;20;380;Резина;50;\r\n"
                                                  "2;ЩР1;Вентилятор;10;380;Резина;30;\r\n"
                                                  "3;РЩ-9;Лампа;2;380;Резина;10;\r\n");
    const auto Table = Rows(Result);
    const std::vector<std::string>& Names = Table.at(0);
    const std::size_t Drop = ColumnOf(Names, "Падение напряжения, %");
    const std::size_t FromSource = ColumnOf(Names, NetworkResultColumnNames()[0]);
    const std::size_t Path = ColumnOf(Names, NetworkResultColumnNames()[1]);
    const std::size_t Load = ColumnOf(Names, NetworkResultColumnNames()[2]);
    ASSERT_LT(Load, Names.size()) << Result;
    EXPECT_EQ(Table[1][FromSource], Table[1][Drop]);
    EXPECT_EQ(Table[1][Path], "ГРЩ › ЩР-1");
    EXPECT_EQ(Table[1][Load], "30,000");
    EXPECT_EQ(Table[2][Path], "ГРЩ › ЩР-1 › Насос");
    EXPECT_EQ(Table[2][Load], "");
    // Each figure as written: the sum is the feeder's drop and the line's.
    const auto Number = [](std::string Text)
    {
        std::replace(Text.begin(), Text.end(), ',', '.');
        return std::stod(Text);
    };
    EXPECT_NEAR(Number(Table[2][FromSource]), Number(Table[1][Drop]) + Number(Table[2][Drop]),
                0.011);
    // A board nobody feeds, with no name of a source, is named once, as a notice.
    EXPECT_NE(Output.Err.find("«РЩ-9» (строка 5)"), std::string::npos) << Output.Err;
    EXPECT_EQ(Output.ExitCode, JournalPassed);
    EXPECT_TRUE(Output.Summary.Network);

    // Checked again, the result's own network columns give way to fresh ones.
    const std::string First = Result;
    Options.Journal = Folder.Write("Again.csv", First);
    Options.Result = Folder / "Again.result.csv";
    RunOn(Options);
    EXPECT_EQ(TJournalFolder::Read(Options.Result), First);
}

// More boards than the run keeps the keys of, each left from in two spellings, line after
// line in turn: every consumer is found on its own board's path.
TEST_F(TNetworkRunTest, ManyBoardsInTurnEachGiveTheirLinesTheirOwnPath)
{
    constexpr int Boards = 1100;
    std::string Text = Header;
    for (int Board = 1; Board <= Boards; ++Board)
    {
        Text += "Ф" + std::to_string(Board) + ";ГРЩ;ЩР-" + std::to_string(Board) +
                ";40;380;Резина;20;\r\n";
    }
    for (int Round = 0; Round < 2; ++Round)
    {
        for (int Board = 1; Board <= Boards; ++Board)
        {
            const std::string From =
                (Round == 0 ? "ЩР-" : "щр ") + std::to_string(Board); // two spellings
            Text += "Н" + std::to_string(Board) + ";" + From + ";Насос " + std::to_string(Board) +
                    ";5;380;Резина;10;\r\n";
        }
    }
    Run(Text);
    const auto Table = Rows(Result);
    const std::size_t Path = ColumnOf(Table.at(0), NetworkResultColumnNames()[1]);
    ASSERT_LT(Path, Table.at(0).size()) << Result.substr(0, 2000);
    for (int Round = 0; Round < 2; ++Round)
    {
        for (int Board = 1; Board <= Boards; ++Board)
        {
            const int Row = Boards * (Round + 1) + Board;
            ASSERT_LT(static_cast<std::size_t>(Row), Table.size());
            EXPECT_EQ(Table[static_cast<std::size_t>(Row)].at(Path),
                      "ГРЩ › ЩР-" + std::to_string(Board) + " › Насос " + std::to_string(Board))
                << "row " << Row;
        }
    }
}

// The first reading keeps the names of a Windows-1251 journal as its cells write them and
// makes them only once a line may feed a board: a feeder after its consumers, names with
// blanks at their edges, give the paths a journal in UTF-8 gives.
TEST_F(TNetworkRunTest, AFeederAfterItsConsumersGivesThemTheirPathInEitherEncoding)
{
    const std::string Text = Header + "1; ЩР-1 ;Насос ;20;380;Резина;50;\r\n"
                                      "2;щр 1;Вентилятор;10;380;Резина;30;\r\n"
                                      "Ф1;ГРЩ; ЩР-1;40;380;Резина;60;\r\n";
    Run(Text);
    const std::string FromUtf8 = Result;
    Options.Journal = Folder.Write("Journal1251.csv", Encoded(Text, TEncoding::Cp1251));
    Options.Result = Folder / "Journal1251.result.csv";
    const TJournalRunOutput Output = RunOn(Options);
    EXPECT_TRUE(Output.Summary.Network);
    const auto Table = Rows(ToUtf8(TJournalFolder::Read(Options.Result), TEncoding::Cp1251));
    const std::size_t Path = ColumnOf(Table.at(0), NetworkResultColumnNames()[1]);
    ASSERT_LT(Path, Table.at(0).size());
    EXPECT_EQ(Table.at(1).at(Path), "ГРЩ › ЩР-1 › Насос");
    EXPECT_EQ(Table.at(2).at(Path), "ГРЩ › ЩР-1 › Вентилятор");
    EXPECT_EQ(Table.at(3).at(Path), "ГРЩ › ЩР-1");
    const auto Utf8Table = Rows(FromUtf8);
    for (std::size_t Row = 1; Row < Table.size(); ++Row)
    {
        EXPECT_EQ(Table.at(Row).at(Path), Utf8Table.at(Row).at(Path)) << Row;
    }
}

TEST_F(TNetworkRunTest, ABlankFaultLevelIsCarriedFromTheLargestFeederAndAWrittenOneWins)
{
    Run("Поз.;Откуда;Куда;Ток, А;Напряжение, В;Материал изоляции;Длина, м;Ток КЗ, кА;Время "
        "отключения, с;Защита, А\r\n"
        "Ф1;ГРЩ;ЩР-1;40;380;Резина;60;10;0,1;50\r\n"
        "Ф2;АРЩ;ЩР-1;40;380;Резина;60;2;0,1;50\r\n"
        "1;ЩР-1;Насос;10;380;Резина;40;;;C16\r\n"
        "2;ЩР-1;Вентилятор;10;380;Резина;30;5;0,1;16\r\n"
        "3;ЩР-1;Кран;10;380;Резина;20;;;63\r\n");
    const auto Table = Rows(Result);
    const std::vector<std::string>& Names = Table.at(0);
    const std::size_t Carried = ColumnOf(Names, "Ток КЗ от фидера, кА");
    const std::size_t Final = ColumnOf(Names, "Сечение итоговое, мм2");
    const std::size_t Minimum = ColumnOf(Names, "Ток КЗ в конце мин., кА");
    ASSERT_LT(Carried, Names.size()) << Result;
    // Ф1's far end at its own final cross-section: the larger of the two feeders.
    TFaultCable Feeder;
    Feeder.Length = 60.0;
    while (Feeder.Section + 1 < SectionCount &&
           NumberToGeneralText(Sections[Feeder.Section], JournalComma()) != Table[1][Final])
    {
        ++Feeder.Section;
    }
    EXPECT_EQ(Table[3][Carried], NumberToText(FarEndMaximum(10.0, Feeder), 3, JournalComma()))
        << Result;
    EXPECT_NE(Table[3][Minimum], "");
    // Without a clearing time of its own the carried level checks no withstand.
    EXPECT_EQ(Table[3][ColumnOf(Names, "Ошибка")], "");
    EXPECT_EQ(Table[4][Carried], "");
    EXPECT_EQ(Table[1][Carried], "");

    // Selectivity with the feeders' 50 A breakers: 5 kA at a 16 A breaker is above the
    // feeders' 5·50 A, so it is not shown and only noted; a 63 A breaker below fails.
    const std::size_t Notice = ColumnOf(Names, "Замечание");
    ASSERT_LT(Notice, Names.size());
    const std::string NotShown = "селективность с защитой фидера ЩР-1 (автомат 50 А) по току не "
                                 "доказана — проверьте по характеристикам";
    EXPECT_EQ(Table[3][Notice], NotShown);
    EXPECT_EQ(Table[4][Notice], NotShown);
    EXPECT_EQ(Table[1][Notice], "");
    EXPECT_NE(Table[5][ColumnOf(Names, "Ошибка")].find("защита 63 А больше защиты фидера 50 А"),
              std::string::npos)
        << Result;
    EXPECT_EQ(Table[5][Notice], "");
}

TEST_F(TNetworkRunTest, TheFarEndMinimumIsOfTheCrossSectionTheSumRaisedTo)
{
    Run("Поз.;Откуда;Куда;Ток, А;Напряжение, В;Материал изоляции;Длина, м;Ток КЗ, кА;Время "
        "отключения, с\r\n"
        "Ф1;ГРЩ;ЩР-1;40;380;Резина;250;10;0,1\r\n"
        "1;ЩР-1;Насос;10;380;Резина;150;0,5;0,1\r\n");
    const auto Table = Rows(Result);
    const std::vector<std::string>& Names = Table.at(0);
    ASSERT_EQ(Table.at(2)[ColumnOf(Names, "Определило")], "падение от источника") << Result;
    ASSERT_EQ(Table[2][ColumnOf(Names, "Сечение итоговое, мм2")], "10");
    TFaultCable Line;
    Line.Length = 150.0;
    Line.Section = 5; // 10 mm²
    Line.EndTemperature = FaultEndTemperature(imRbr);
    EXPECT_EQ(Table[2][ColumnOf(Names, "Ток КЗ в конце мин., кА")],
              NumberToText(FarEndMinimum(0.5, Line), 3, JournalComma()));
}

double Number(std::string Text)
{
    std::replace(Text.begin(), Text.end(), ',', '.');
    return Text.empty() ? 0.0 : std::stod(Text);
}

TSection SectionOf(const std::string& Text)
{
    TSection Section = 0;
    while (Section + 1 < SectionCount &&
           NumberToGeneralText(Sections[Section], JournalComma()) != Text)
    {
        ++Section;
    }
    return Section;
}

// The result agrees with itself: the level carried to a line's board follows from its
// feeder's row as written (its supply-end level and final cross-section), and the drop from
// the source is the feeder's and the line's own.
void ExpectFeederAndLineAgree(const std::vector<std::vector<std::string>>& Table,
                              std::size_t Feeder, std::size_t Line)
{
    const std::vector<std::string>& Names = Table.at(0);
    const auto Cell = [&](std::size_t Row, std::string_view Name)
    { return Table.at(Row).at(ColumnOf(Names, Name)); };
    const std::string Written = Cell(Feeder, "Ток КЗ, кА");
    TFaultCable Cable;
    Cable.Length = Number(Cell(Feeder, "Длина, м"));
    Cable.Section = SectionOf(Cell(Feeder, "Сечение итоговое, мм2"));
    const double SupplyEnd =
        Number(Written.empty() ? Cell(Feeder, "Ток КЗ от фидера, кА") : Written);
    EXPECT_EQ(Cell(Line, "Ток КЗ от фидера, кА"),
              NumberToText(FarEndMaximum(SupplyEnd, Cable), 3, JournalComma()))
        << "row " << Line;
    EXPECT_NEAR(Number(Cell(Line, "Падение от источника, %")),
                Number(Cell(Feeder, "Падение от источника, %")) +
                    Number(Cell(Line, "Падение напряжения, %")),
                0.011)
        << "row " << Line;
}

const std::string FaultHeader = "Поз.;Откуда;Куда;Ток, А;Напряжение, В;Материал изоляции;Длина, "
                                "м;Сечение, мм2;Ток КЗ, кА;Время отключения, с;Защита, А\r\n";

// ГРЩ › ЩР-1 › ЩР-2 › Насос, the level written at ГРЩ only: the feeder of ЩР-2 is raised
// above what its own first checks chose, by the drop from the source or by its D25's
// sensitivity to the level carried to ЩР-1; what ЩР-2 gets follows from the raised one.
TEST_F(TNetworkRunTest, TheCarriedLevelFollowsTheFeedersFinalCrossSection)
{
    struct TCase
    {
        const char* Name;
        std::string SubFeeder;
        std::string Governing;
    };
    const TCase Cases[] = {
        {"by the drop from the source", "Ф2;ЩР-1;ЩР-2;20;380;Резина;150;;;;",
         "падение от источника"},
        {"by its sensitivity", "Ф2;ЩР-1;ЩР-2;20;380;Резина;150;;;;D25", "чувствительность защиты"},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        Run(FaultHeader + "Ф1;ГРЩ;ЩР-1;40;380;Резина;120;;10;0,1;50\r\n" + Case.SubFeeder +
            "\r\n1;ЩР-2;Насос;10;380;Резина;20;;;;C16\r\n");
        const auto Table = Rows(Result);
        ASSERT_EQ(Table.at(2).at(ColumnOf(Table.at(0), "Определило")), Case.Governing) << Result;
        ExpectFeederAndLineAgree(Table, 1, 2);
        ExpectFeederAndLineAgree(Table, 2, 3);
    }
}

// A line whose device asks a larger cross-section of the level carried to its board: its
// drop from the source is of that cross-section; a given one that fails by it is told.
TEST_F(TNetworkRunTest, TheChecksOfTheCarriedLevelAreThoseOfTheResult)
{
    Run(FaultHeader + "Ф1;ГРЩ;ЩР-1;40;380;Резина;120;;10;0,1;50\r\n"
                      "1;ЩР-1;Насос;10;380;Резина;120;;;;D16\r\n");
    const auto Table = Rows(Result);
    ASSERT_EQ(Table.at(2).at(ColumnOf(Table.at(0), "Определило")), "чувствительность защиты")
        << Result;
    ExpectFeederAndLineAgree(Table, 1, 2);

    const TJournalRunOutput Output =
        Run(FaultHeader + "Ф1;ГРЩ;ЩР-1;40;380;Резина;120;;10;0,1;50\r\n"
                          "1;ЩР-1;Насос;10;380;Резина;120;6;;;D16\r\n");
    EXPECT_EQ(Output.Summary.SensitivityFailed, 1U);
    const std::size_t Told = Output.Err.find("Строка 3: сечение 6 мм2 не проходит по "
                                             "чувствительности защиты");
    EXPECT_NE(Told, std::string::npos) << Output.Err;
    EXPECT_EQ(Output.Err.find("Строка 3:", Told + 1), std::string::npos) << Output.Err;

    // A clearing time without a level of its own fails the first reading, which has no
    // carried level yet, and passes with it: the result's verdict is the one told.
    const TJournalRunOutput Timed =
        Run(FaultHeader + "Ф1;ГРЩ;ЩР-1;40;380;Резина;120;;10;0,1;50\r\n"
                          "1;ЩР-1;Насос;10;380;Резина;20;;;0,01;C16\r\n");
    EXPECT_EQ(Timed.Summary.Failed, 0U);
    EXPECT_EQ(Timed.Err.find("Строка 3"), std::string::npos) << Timed.Err;
    EXPECT_EQ(Rows(Result).at(2).at(ColumnOf(Rows(Result).at(0), "Ошибка")), "");
}

TEST_F(TNetworkRunTest, ALoopFailsItsLinesAndIsToldOnce)
{
    const TJournalRunOutput Output = Run(Header + "Ф1;ЩР-1;ЩР-2;40;380;Резина;60;\r\n"
                                                  "Ф2;ЩР-2;ЩР-1;40;380;Резина;60;\r\n"
                                                  "1;ЩР-2;Насос;20;380;Резина;50;\r\n");
    EXPECT_EQ(Output.Summary.Failed, 2U);
    EXPECT_NE(Output.Err.find("Строка 2: петля питания: щит питает сам себя через другие щиты "
                              "(ЩР-1 › ЩР-2 › ЩР-1)\n"),
              std::string::npos)
        << Output.Err;
    EXPECT_NE(Output.Err.find("Строка 3: петля питания"), std::string::npos);
    EXPECT_EQ(Output.Err.find("Строка 4"), std::string::npos);
}

// Beyond the lines the first reading keeps, the network is gathered in a reading of its
// own; each failure is still told once.
TEST_F(TNetworkRunTest, ALongJournalWithANetworkIsGatheredAndToldOnce)
{
    std::string Text = Header;
    const std::size_t Consumers = TNetwork::FirstReadingLines + 5;
    for (std::size_t Line = 1; Line <= Consumers; ++Line)
    {
        Text +=
            std::to_string(Line) + ";ЩР-1;Насос " + std::to_string(Line) + ";2;380;Резина;20;\r\n";
    }
    Text += "Плохая;ЩР-1;Лампа;;380;Резина;20;\r\n"; // no load: fails on its own
    Text += "Ф1;ГРЩ;ЩР-1;40;380;Резина;60;\r\n";     // the feeder comes last
    const TJournalRunOutput Output = Run(Text);
    EXPECT_EQ(Output.Summary.Lines, Consumers + 2);
    EXPECT_TRUE(Output.Summary.Network);
    const auto Table = Rows(Result);
    const std::size_t Path = ColumnOf(Table.at(0), NetworkResultColumnNames()[1]);
    ASSERT_LT(Path, Table.at(0).size());
    EXPECT_EQ(Table.at(Consumers).at(Path), "ГРЩ › ЩР-1 › Насос " + std::to_string(Consumers));
    const std::string Told = "Строка " + std::to_string(Consumers + 2) + ":";
    const std::size_t First = Output.Err.find(Told);
    EXPECT_NE(First, std::string::npos) << Output.Err;
    EXPECT_EQ(Output.Err.find(Told, First + 1), std::string::npos) << Output.Err;
}

TEST_F(TNetworkRunTest, AJournalWithoutANetworkIsCheckedAsBefore)
{
    // The same lines with every «Откуда» a source: the result is that of the journal
    // without the two columns, but for the columns themselves.
    Run(Header + "1;ГРЩ;Насос;20;380;Резина;50;\r\n"
                 "2;ДГ1;ГРЩ;200;380;Резина;10;\r\n");
    const std::string WithSources = Result;
    EXPECT_EQ(WithSources.find(NetworkResultColumnNames()[0]), std::string::npos);
    Run("Поз.;Ток, А;Напряжение, В;Материал изоляции;Длина, м;Сечение, мм2\r\n"
        "1;20;380;Резина;50;\r\n"
        "2;200;380;Резина;10;\r\n");
    const auto Lines = Rows(WithSources);
    const auto Without = Rows(Result);
    ASSERT_EQ(Lines.size(), Without.size());
    for (std::size_t Row = 0; Row < Lines.size(); ++Row)
    {
        std::vector<std::string> Cut = Lines[Row];
        Cut.erase(Cut.begin() + 1, Cut.begin() + 3);
        EXPECT_EQ(Cut, Without[Row]);
    }
}

} // namespace
