// Loads kept in the designer's consumer list (--loads): joined to the journal's lines on
// the first key both have, a line without a consumer and a consumer without a line named.

#include "JournalRun.h"

#include "JournalTestFiles.h"
#include "SafeOutputFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace
{

// Runs the journal program on a small journal and a separate loads list, and checks what it says
// and writes. The fixture gives each test its own folder holding a one-cable catalogue and turns
// the joining on. Run then writes both input files, runs the program and leaves the exit code,
// messages and summary in Output for the test to check. Options lasts between runs within a test,
// so anything a test changes there must be set before Run and stays in force for the next one.
class TLoadsJoinTest : public testing::Test
{
public:
    TLoadsJoinTest()
    {
        Options.Catalogue =
            Folder.Write("Cables.csv", Encoded("КНР;Резина;65\r\n", TEncoding::Cp1251));
        Options.JoinLoads = true;
    }

    // Replaces only the two input paths and Output. The journal goes out in Windows-1251 while the
    // list keeps the UTF-8 bytes of its literal, so headers and keys have to match across two
    // encodings.
    void Run(const std::string& Journal, const std::string& Loads)
    {
        Options.Journal = Folder.Write("Journal.csv", Encoded(Journal, TEncoding::Cp1251));
        Options.Loads = Folder.Write("Потребители.csv", Loads);
        Output = RunOn(Options);
    }

    TJournalFolder Folder;
    TJournalOptions Options;
    TJournalRunOutput Output;
};

// Windows-1251 has no «×»: a journal saved in it writes the Cyrillic «х».
const std::string Journal = "Обозначение кабеля;Марка;Кол., число и сечение жил;Длина, м\r\n"
                            "1-1;КНР;3х16;40\r\n"
                            "1-2;КНР;3х35;40\r\n"
                            "1 - 3;КНР;3х2,5;20\r\n";

TEST_F(TLoadsJoinTest, EachLineTakesItsLoadFromItsConsumer)
{
    // The unit inside «30 кВт» must not matter: it has to give the same load as the bare 30 below
    // it.
    Run(Journal, "Поз.;Обозначение кабеля;Наименование;Pн, кВт;cos φ\r\n"
                 "Н1;1-1;Насос 1;30 кВт;0,85\r\n"
                 "Н2;1-2;Насос 2;30;0,85\r\n"
                 "Л1;1-3;Освещение;1;1\r\n" // blanks do not matter in a key
                 "Н4;1-4;Насос 4;5;0,85\r\n");
    EXPECT_EQ(Output.Summary.Lines, 3U);
    EXPECT_EQ(Output.Summary.Failed, 1U) << Output.Err;
    // 30 kW at cos φ 0,85 is 30000 / (√3 · 380 · 0,85) = 53,624 A. The same load passes on the 35
    // mm2 of 1-2, so only one line fails. Rows count from the header, which makes 1-1 row 2.
    EXPECT_NE(Output.Err.find("Строка 2: сечение 16 мм2 не проходит по нагреву: ток 53,624 А"),
              std::string::npos)
        << Output.Err;
    for (const std::string Line : {
             "  нагрузки из «Потребители.csv» по «Обозначение кабеля»\n",
             "  «Pн, кВт» из «Потребители.csv» → мощность\n",
             "  нагрузка из «Потребители.csv» без строки в журнале: строка 5 (1-4)\n",
         })
    {
        EXPECT_NE(Output.Out.find(Line), std::string::npos) << Line << Output.Out;
    }
    // The report names the consumer and its load as the list gives them.
    const std::string Result = TJournalFolder::Read(DefaultResultPath(Options.Journal));
    // With no result path set, the result is at the default path derived from the journal's. It is
    // decoded from Windows-1251 before the search.
    EXPECT_NE(ToUtf8(Result, TEncoding::Cp1251).find("1-1;КНР;3х16;40;53,624;30,000;"),
              std::string::npos);
}

// The list's «Допустимое падение, %» is the line's limit of the sum from the source too.
TEST_F(TLoadsJoinTest, AJoinedDropLimitHoldsTheSumFromTheSource)
{
    Run("Обозначение кабеля;Откуда;Куда;Марка;Кол., число и сечение жил;Длина, м\r\n"
        "Ф1;ГРЩ;ЩР-1;КНР;3х16;100\r\n"
        "1;ЩР-1;Насос;КНР;3х2,5;50\r\n",
        "Обозначение кабеля;Ток, А;Допустимое падение, %\r\nФ1;30;\r\n1;10;3\r\n");
    EXPECT_EQ(Output.Summary.Failed, 1U) << Output.Err;
    // The text searched for stops at the decimal comma, so the test holds the sum to 3,… % without
    // fixing its decimals. The feeder's own limit cell is blank, and it does not fail.
    EXPECT_NE(Output.Err.find("Строка 3: падение от «ГРЩ» 3,"), std::string::npos) << Output.Err;
    EXPECT_NE(Output.Err.find("больше допустимых 3 %"), std::string::npos) << Output.Err;
}

TEST_F(TLoadsJoinTest, WhatCannotBeJoinedIsSaid)
{
    struct TCase
    {
        const char* Name;
        std::string Loads;
        int ExitCode;
        std::string Message;
    };
    // A missing consumer fails just its line, while a repeated key, no shared column or no header
    // makes the whole run unusable. Key 1-1 stands in rows 2 and 4 with loads 30 and 5, and
    // neither is chosen.
    const TCase Cases[] = {
        {"a line without a consumer", "Обозначение кабеля;Pн, кВт\r\n1-1;30\r\n1-2;30\r\n",
         JournalLinesFailed,
         "Строка 4: нагрузка не найдена в «Потребители.csv» по «Обозначение кабеля» = «1 - 3»"},
        {"two consumers of one key", "Обозначение кабеля;Pн, кВт\r\n1-1;30\r\n1-2;30\r\n1-1;5\r\n",
         JournalUnusable,
         "в списке нагрузок «Потребители.csv» «Обозначение кабеля» = «1-1» дважды: строки 2 и 4"},
        {"no key in common", "Поз.;Pн, кВт\r\nН1;30\r\n", JournalUnusable,
         "у журнала и списка нагрузок «Потребители.csv» нет общего столбца"},
        {"no header", "Н1;30\r\n", JournalUnusable, "Потребители.csv»: нет строки заголовка"},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        Run(Journal, Case.Loads);
        EXPECT_EQ(Output.ExitCode, Case.ExitCode);
        EXPECT_NE(Output.Err.find(Case.Message), std::string::npos) << Output.Err;
    }
}

TEST_F(TLoadsJoinTest, AJournalWithoutLoadsNorALoadsListIsToldWhereTheyMayBe)
{
    // The journal has no load column, so with the joining off all three lines fail.
    Options.JoinLoads = false;
    Run(Journal, "");
    EXPECT_EQ(Output.Summary.Failed, 3U);
    EXPECT_NE(Output.Out.find("  внимание: в журнале нет ни мощности, ни тока — возьмите нагрузки "
                              "из списка потребителей (--loads ФАЙЛ[:ЛИСТ])\n"),
              std::string::npos)
        << Output.Out;
}

TEST_F(TLoadsJoinTest, TheKeyIsThePositionWhenTheJournalHasNoDesignation)
{
    // The list writes the key as «н 1» and the journal as «Н1»: letter case and blanks do not
    // count.
    Run("Поз.;Марка;Кол., число и сечение жил;Длина, м\r\nН1;КНР;3х35;40\r\n",
        "Поз.;Наименование;Pн, кВт;cos φ\r\nн 1;Насос;30;0,85\r\n");
    EXPECT_EQ(Output.ExitCode, JournalPassed) << Output.Err;
    EXPECT_EQ(Output.Summary.Lines, 1U);
}

TEST_F(TLoadsJoinTest, TheLoadsListIsNeverOverwritten)
{
    // All three journal lines have a consumer here, so a refusal can come only from the output
    // path.
    const std::string List = "Обозначение кабеля;Pн, кВт\r\n1-1;30\r\n1-2;30\r\n1 - 3;1\r\n";
    // The directory must exist for the path through sub/.. to lead back to the list.
    std::filesystem::create_directory(Folder / "sub");
    // The name through the folder's own operator: a plain literal is no UTF-8 on Windows.
    const std::filesystem::path Loads = Folder / "Потребители.csv";
    const std::filesystem::path Same[] = {Loads, Folder / "sub" / ".." / Loads.filename()};
    for (const std::filesystem::path& Over : Same)
    {
        SCOPED_TRACE(PathText(Over));
        Options.Result = Over;
        // The previous spelling's second half left the report path set; cleared, it leaves the
        // result as the only output aimed at the list.
        Options.Report.clear();
        Run(Journal, List);
        EXPECT_EQ(Output.ExitCode, JournalUnusable);
        EXPECT_NE(Output.Err.find("это список нагрузок"), std::string::npos) << Output.Err;
        // An exit code alone would not show that the list survived, so its bytes are compared.
        EXPECT_EQ(TJournalFolder::Read(Options.Loads), List);

        Options.Result.clear();
        Options.Report = Over;
        Run(Journal, List);
        EXPECT_EQ(Output.ExitCode, JournalUnusable);
        EXPECT_NE(Output.Err.find("отчёт нельзя записать поверх журнала, списка нагрузок"),
                  std::string::npos)
            << Output.Err;
        EXPECT_EQ(TJournalFolder::Read(Options.Loads), List);
    }
}

} // namespace
