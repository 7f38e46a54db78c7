// The consumer list chosen in the window, as --loads gives it to the console: the check,
// the saved result and the report take their loads from it.

#include "JournalFormFixture.h"
#include "JournalTexts.h"
#include "SafeOutputFile.h"

#include <sstream>

namespace
{

using enum TJournalControl;

class TJournalLoadsTest : public TJournalFormTest
{
public:
    // The journal in the ГОСТ form, with no load columns; its consumer list on its
    // second sheet, «Потребители».
    std::filesystem::path Gost =
        Folder.Write("Journal-GOST.xlsx", TTestFolder::Read(KORVEL_GOST_JOURNAL));

    struct TConsoleRun
    {
        int Code = 0;
        std::string Out;
        std::string Err;
    };

    TConsoleRun Console(const std::filesystem::path& Loads, const std::string& Sheet,
                        const std::filesystem::path& Result) const
    {
        TJournalOptions Options;
        Options.Journal = Gost;
        Options.Result = Result;
        Options.Catalogue = Catalogue;
        Options.JoinLoads = true;
        Options.Loads = Loads;
        Options.LoadsSheet = Sheet;
        std::ostringstream Out;
        std::ostringstream Err;
        const int Code = RunJournal(Options, Out, Err);
        return {Code, Out.str(), Err.str()};
    }

    static std::string FirstLine(const std::string& Text)
    {
        return Text.substr(0, Text.find('\n'));
    }
};

TEST_F(TJournalLoadsTest, TheJournalsOwnWorkbookGivesItsOtherSheetToCheckSaveAndReport)
{
    EXPECT_EQ(Text(LoadsName), "Нагрузки: из журнала");
    Rules.Open(Gost);
    Work();
    // Without its list, no line has a load.
    ASSERT_EQ(View.Failures.size(), 49u);
    EXPECT_NE(View.Failures[0][3].find("не задана ни мощность, ни ток"), std::string::npos);

    View.OpenAnswers.push_back(Gost);
    Rules.LoadsClicked();
    EXPECT_EQ(Text(LoadsName), "Нагрузки: другой лист книги журнала");
    EXPECT_TRUE(Worker.Pending()); // checked again with its loads
    Work();
    EXPECT_TRUE(View.Messages.empty());
    const TConsoleRun Run = Console({}, "Потребители", Folder / "console.csv");
    EXPECT_EQ(Run.Code, JournalLinesFailed);
    EXPECT_EQ(FirstLine(Text(Summary)), FirstLine(Run.Out));
    EXPECT_EQ(View.Failures.size(), 4u);
    // The list names each failed line as the report does, its consumer from the list.
    for (const auto& Failure : View.Failures)
    {
        EXPECT_FALSE(Failure[1].empty()) << Failure[0];
        EXPECT_FALSE(Failure[2].empty()) << Failure[0];
    }
    EXPECT_NE(Text(Summary).find("нагрузки из «Journal-GOST.xlsx», лист «Потребители»"),
              std::string::npos)
        << Text(Summary);

    View.SaveAnswers.push_back(Folder / "Окно.csv");
    Rules.SaveClicked();
    Work();
    EXPECT_TRUE(View.Messages.empty());
    EXPECT_EQ(TTestFolder::Read(Folder / "Окно.csv"), TTestFolder::Read(Folder / "console.csv"));

    Rules.ReportClicked();
    Work();
    ASSERT_EQ(View.Opened.size(), 1u);
    const std::string Html = TTestFolder::Read(View.Opened[0]);
    std::filesystem::remove(View.Opened[0]);
    EXPECT_NE(Html.find("лист «Потребители»"), std::string::npos);
}

TEST_F(TJournalLoadsTest, AListInAFileOfItsOwnIsShownAndNeverSavedOver)
{
    const std::string List = "Обозначение кабеля;Pн, кВт\r\n1;30\r\n";
    const std::filesystem::path Loads = Folder.Write("Потребители.csv", List);
    Rules.Open(Gost);
    Work();
    View.OpenAnswers.push_back(Loads);
    Rules.LoadsClicked();
    EXPECT_EQ(Text(LoadsName), "Нагрузки: " + PathText(Loads));
    Work();
    EXPECT_EQ(FirstLine(Text(Summary)), FirstLine(Console(Loads, "", Folder / "c.csv").Out));

    View.SaveAnswers.push_back(Loads);
    Rules.SaveClicked();
    EXPECT_FALSE(Worker.Pending());
    ASSERT_EQ(View.Messages.size(), 1u);
    EXPECT_EQ(View.Messages[0].Text, OverLoadsText);
    EXPECT_EQ(TTestFolder::Read(Loads), List);

    // Another journal does not take this one's list.
    Rules.Open(Journal);
    EXPECT_EQ(Text(LoadsName), "Нагрузки: из журнала");
    Work();
    EXPECT_EQ(View.Failures.size(), 3u);
}

// As a catalogue is: a list that cannot be read is refused before anything changes.
TEST_F(TJournalLoadsTest, AnUnreadableListIsRefusedAndTheJournalAndItsCheckStay)
{
    struct TCase
    {
        const char* Name;
        const char* File;
        const char* Contents; // nullptr: no such file
        const char* Message;
    };
    const TCase Cases[] = {
        {"no header", "Список.csv", "Н1;30\r\n", "нет строки заголовка"},
        {"a broken workbook", "Книга.xlsx", "PK\x03\x04\x14\x00\x06\x00", "Книга.xlsx"},
        {"gone since it was chosen", "Нет.csv", nullptr, "не открывается"},
    };
    Rules.Open(Gost);
    Work();
    const std::string Summary = Text(TJournalControl::Summary);
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        const std::filesystem::path File = Folder / Case.File;
        if (Case.Contents != nullptr)
        {
            Folder.Write(Case.File, Case.Contents);
        }
        View.Messages.clear();
        View.OpenAnswers.push_back(File);
        Rules.LoadsClicked();
        EXPECT_FALSE(Worker.Pending());
        ASSERT_EQ(View.Messages.size(), 1u);
        EXPECT_EQ(View.Messages[0].Kind, TMessageKind::Error);
        EXPECT_EQ(View.Messages[0].Text, LastMessage(Console(File, "", Folder / "c.csv").Err));
        EXPECT_NE(View.Messages[0].Text.find(Case.Message), std::string::npos)
            << View.Messages[0].Text;
        EXPECT_EQ(Text(LoadsName), "Нагрузки: из журнала");
        EXPECT_EQ(Text(JournalName), PathText(Gost));
        EXPECT_EQ(Text(TJournalControl::Summary), Summary);
        EXPECT_TRUE(View.IsEnabled(SaveButton));
    }
}

// A list that is read but does not join the journal: the journal stays for another list.
TEST_F(TJournalLoadsTest, AListThatDoesNotJoinKeepsTheJournal)
{
    Rules.Open(Gost);
    Work();
    View.OpenAnswers.push_back(Folder.Write("Мощности.csv", "Pн, кВт\r\n30\r\n"));
    Rules.LoadsClicked();
    Work();
    ASSERT_EQ(View.Messages.size(), 1u);
    EXPECT_NE(View.Messages[0].Text.find("нет общего столбца"), std::string::npos)
        << View.Messages[0].Text;
    EXPECT_EQ(Text(JournalName), PathText(Gost));
    EXPECT_FALSE(View.IsEnabled(SaveButton));

    View.OpenAnswers.push_back(Gost);
    Rules.LoadsClicked();
    Work();
    EXPECT_EQ(View.Messages.size(), 1u);
    EXPECT_EQ(View.Failures.size(), 4u);
    EXPECT_TRUE(View.IsEnabled(SaveButton));
}

} // namespace
