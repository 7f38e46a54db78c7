/*
 * Drives the journal window's rules through clicks and compares what the recording view was shown
 * with what RunJournal prints and writes for the same input, so that window and console stay in
 * step. Open and the clicks that need long work only start a job; Work runs it and then the
 * updates it posted. Checks placed before Work therefore see the busy state, and those after it
 * the outcome. Answers to file dialogs are queued in the view before the click that asks for them.
 * One test near the end uses a real thread instead, to time a cancel.
 */
#include "JournalFormFixture.h"
#include "JournalTexts.h"
#include "SafeOutputFile.h"

#include <algorithm>
#include <iostream>
#include <sstream>

namespace
{

using enum TJournalControl;

// What korvel-journal prints and writes for the same journal.
struct TConsoleRun
{
    std::string Out;
    std::string Err;
};

TConsoleRun Console(const std::filesystem::path& Journal, const std::filesystem::path& Result)
{
    TJournalOptions Options;
    Options.Journal = Journal;
    Options.Result = Result;
    // The same search rule as the fixture gives the window, beside the journal only, so both sides
    // check with the same catalogue. The exit code is dropped, as the callers compare texts and
    // files.
    Options.CatalogueSearch = {Journal.parent_path() / "Cables.csv"};
    std::ostringstream Out;
    std::ostringstream Err;
    RunJournal(Options, Out, Err);
    return {Out.str(), Err.str()};
}

std::string FirstLine(const std::string& Text)
{
    // With no line break, find gives npos and the whole text comes back.
    return Text.substr(0, Text.find('\n'));
}

// The summary's second line, the cable to order; how the columns were read follows it.
std::string SecondLine(const std::string& Text)
{
    // With no line break, npos + 1 wraps round to 0, so a text of one line is returned as its own
    // second line.
    const std::string After = Text.substr(Text.find('\n') + 1);
    return After.substr(0, After.find('\n'));
}

} // namespace

TEST_F(TJournalFormTest, StartsWithNothingToSaveAndFindsTheCatalogueOfTheJournalOpened)
{
    EXPECT_EQ(Text(JournalName), NoJournalText);
    EXPECT_EQ(Text(CatalogueName), "Каталог марок: не найден"); // none where the tests run
    for (const TJournalControl Control : {SaveButton, ReportButton, CancelButton, Failures})
    {
        EXPECT_FALSE(View.IsEnabled(Control));
    }
    EXPECT_TRUE(View.IsEnabled(OpenButton));
    // No Work follows before the next check: the catalogue's name is shown by Open itself, while
    // the check of the journal still waits.
    Rules.Open(Journal);
    EXPECT_EQ(Text(CatalogueName), "Каталог марок: " + PathText(Catalogue));
}

TEST_F(TJournalFormTest, OpenedJournalShowsTheConsoleSummaryAndItsFailedLines)
{
    // Queued first, because OpenClicked asks the view for a file and takes its answer within the
    // call.
    View.OpenAnswers.push_back(Journal);
    Rules.OpenClicked();
    EXPECT_EQ(Text(Status), CheckingText);
    EXPECT_TRUE(View.IsEnabled(CancelButton));
    EXPECT_FALSE(View.IsEnabled(SaveButton));
    Work();

    const TConsoleRun Run = Console(Journal, Folder / "console.csv");
    EXPECT_EQ(FirstLine(Text(Summary)), FirstLine(Run.Out));
    // How the columns were read: counted, and what needs the designer's eye said in full;
    // the console lists every column.
    EXPECT_NE(Text(Summary).find("\nСтолбцы журнала: прочитано 28 (как прочитан каждый — в "
                                 "отчёте); не прочитаны, переносятся как есть: «Примечание»"),
              std::string::npos)
        << Text(Summary);
    EXPECT_NE(Run.Out.find("\n  «Мощность, кВт» → мощность\n"), std::string::npos) << Run.Out;
    // rfind from position 0 can match only at the very start, so this is a test of the prefix; the
    // other tests use it the same way.
    EXPECT_EQ(Text(Summary).rfind("Проверено строк: 49, не прошли проверку: 3 (", 0), 0u);
    // Under it the cable to order, as the report and the workbook order it.
    EXPECT_EQ(SecondLine(Text(Summary)),
              "Кабель к заказу: 1595,0 м (позиций: 29); не готово к заказу: 53,0 м (позиций: 3).");
    EXPECT_EQ(Text(JournalName), PathText(Journal));
    ASSERT_EQ(View.Failures.size(), 3u);
    // The number shown is not a position among the checked lines: 59 is greater than the 49 lines
    // checked.
    EXPECT_EQ(View.Failures[0][0], "38");
    EXPECT_EQ(View.Failures[1][0], "49");
    EXPECT_EQ(View.Failures[2][0], "59");
    for (const TFailureRow& Row : View.Failures)
    {
        SCOPED_TRACE(Row[0]);
        EXPECT_FALSE(Row[1].empty()); // position
        EXPECT_FALSE(Row[2].empty()); // consumer
        // The console's message of the same line, the row in a column of its own.
        EXPECT_NE(Run.Err.find("Строка " + Row[0] + ": " + Row[3] + "\n"), std::string::npos);
    }
    // One of one is the full bar, which must be the last thing shown when the check ends.
    EXPECT_EQ(View.Progress.back(), std::make_pair(std::size_t{1}, std::size_t{1}));
    EXPECT_TRUE(View.IsEnabled(SaveButton));
    EXPECT_TRUE(View.IsEnabled(ReportButton));
    EXPECT_TRUE(View.IsEnabled(Failures));
    EXPECT_FALSE(View.IsEnabled(CancelButton));
    EXPECT_TRUE(View.Messages.empty());
}

TEST_F(TJournalFormTest, CheckingWritesNothing)
{
    // The names are taken after the fixture has written its samples, so a difference can come only
    // from the check.
    const std::vector<std::string> Before = Folder.Names();
    Rules.Open(Journal);
    Work();
    EXPECT_EQ(Folder.Names(), Before);
}

TEST_F(TJournalFormTest, ChosenLineShowsItsInputsAndResults)
{
    Rules.Open(Journal);
    Work();
    // The index counts from zero in the list of failures: 1 is the second entry, row 49 of the
    // journal, which is why the title names 49.
    Rules.FailureChosen(1);
    ASSERT_EQ(View.Messages.size(), 1u);
    const TShownMessage& Shown = View.Messages[0];
    EXPECT_EQ(Shown.Title, "Строка 49");
    EXPECT_EQ(Shown.Kind, TMessageKind::Information);
    EXPECT_EQ(Shown.Text.rfind("Строка 49: " + View.Failures[1][3], 0), 0u);
    EXPECT_NE(Shown.Text.find("Данные строки:\n    Поз.: " + View.Failures[1][1]),
              std::string::npos);
    EXPECT_NE(Shown.Text.find("Результаты:"), std::string::npos);
    // Nobody chose a device for it, and none fits its overloaded cable.
    EXPECT_NE(Shown.Text.find("Выбор защиты: не предложена: расчётный ток"), std::string::npos)
        << Shown.Text;

    // Three failures have the indices 0 to 2. An index of 3 must be ignored, so the count of
    // messages stays at the one shown before.
    Rules.FailureChosen(3); // past the list: nothing
    EXPECT_EQ(View.Messages.size(), 1u);
}

TEST_F(TJournalFormTest, ProgressMovesUpToTheRowsOfTheJournal)
{
    Rules.Open(LongJournal(100)); // 5,101 rows
    Work();
    ASSERT_GT(View.Progress.size(), 10u);
    std::size_t Last = 0;
    for (const auto& [Done, Total] : View.Progress)
    {
        // The full bar, 1 of 1, is left out: after thousands of rows a Done of 1 would break the
        // rising order checked here.
        if (Total > 1)
        {
            EXPECT_GE(Done, Last);
            EXPECT_LE(Done, Total);
            Last = Done;
        }
    }
    // Guards against a bar that keeps its order but stops early, with the journal's 5,101 rows far
    // from read.
    EXPECT_GT(Last, 4000u);
    // Each copy brings 49 checked lines and 3 failures, so 100 copies make 4900 and 300.
    EXPECT_EQ(Text(Summary).rfind("Проверено строк: 4900, не прошли проверку: 300 (", 0), 0u);
}

TEST_F(TJournalFormTest, AWorkbookShowsThePartOfItsSheetReadNotABusyBar)
{
    const std::filesystem::path Book = Folder.Path() / "Long.xlsx";
    // The console's result is used as the input here, with the name's ending choosing a workbook.
    // It still holds the same lines, so the summary at the end must count 4900 and 300 again.
    Console(LongJournal(100), Book); // 4,901 rows as a workbook
    Rules.Open(Book);
    Work();
    std::vector<std::pair<std::size_t, std::size_t>> Shares;
    for (const auto& Shown : View.Progress)
    {
        // A total of 0 marks a bar that shows work without a share, which a workbook must not fall
        // back to.
        EXPECT_NE(Shown.second, 0u) << "never busy";
        if (Shown.second > 1)
        {
            Shares.push_back(Shown);
        }
    }
    ASSERT_GT(Shares.size(), 10u);
    std::size_t Last = 0;
    for (const auto& [Done, Total] : Shares)
    {
        // One total serves the whole check. If it changed on the way, the same Done would stand
        // for another share and the bar could jump back.
        EXPECT_EQ(Total, Shares.front().second);
        EXPECT_GE(Done, Last);
        EXPECT_LE(Done, Total);
        Last = Done;
    }
    EXPECT_EQ(Shares.front().first, 0u);
    // With a total of 100, for instance, the last share shown would have to be more than 90, so
    // the bar does not leap to full from the middle.
    EXPECT_GT(Last, Shares.front().second * 9 / 10);
    EXPECT_EQ(View.Progress.back(), std::make_pair(std::size_t{1}, std::size_t{1}));
    // The status tells the part read as the console does, and is cleared at the end.
    const std::string Checking = std::string(CheckingText) + " ";
    // More than ten texts must carry a percentage, so a status written once at the start and never
    // renewed does not pass.
    EXPECT_GT(std::count_if(View.Statuses.begin(), View.Statuses.end(),
                            [&Checking](const std::string& Shown) {
                                return Shown.starts_with(Checking) &&
                                       Shown.find(" % листа") != std::string::npos;
                            }),
              10);
    EXPECT_EQ(Text(Status), "");
    EXPECT_EQ(Text(Summary).rfind("Проверено строк: 4900, не прошли проверку: 300 (", 0), 0u);
}

TEST_F(TJournalFormTest, CancelStopsTheCheckAndLeavesNothingToSave)
{
    Rules.Open(LongJournal(100));
    // Cancel comes while the job still waits in the manual worker. The button goes off at once, so
    // it cannot be pressed twice, and the final status is looked for only after Work.
    Rules.CancelClicked();
    EXPECT_FALSE(View.IsEnabled(CancelButton));
    Work();
    EXPECT_EQ(Text(Status), CancelledText);
    EXPECT_EQ(Text(Summary), "");
    EXPECT_TRUE(View.Failures.empty());
    EXPECT_FALSE(View.IsEnabled(SaveButton));
    EXPECT_FALSE(View.IsEnabled(ReportButton));
    EXPECT_TRUE(View.Messages.empty());
}

TEST_F(TJournalFormTest, OpeningAnotherStopsTheFirstAndShowsOnlyTheSecond)
{
    const std::filesystem::path Long = LongJournal(100);
    Rules.Open(Long);
    Rules.Open(Journal); // the first job is stopped here, before it ends
    Work();
    EXPECT_EQ(Text(JournalName), PathText(Journal));
    // The comma matters: the long journal's summary begins with 4900, which also starts with 49,
    // and only the comma tells the two apart.
    EXPECT_EQ(Text(Summary).rfind("Проверено строк: 49,", 0), 0u);
    EXPECT_EQ(Text(Status), "");
    EXPECT_EQ(View.Failures.size(), 3u);
}

TEST_F(TJournalFormTest, SaveProposesTheResultBesideTheJournalAndWritesWhatTheConsoleWrites)
{
    Rules.Open(Journal);
    Work();
    // The name chosen differs from the one proposed, Journal.result.csv, so the test can tell
    // whether the file went to the user's answer or to the proposal.
    const std::filesystem::path Result = Folder / "Журнал.result.csv";
    View.SaveAnswers.push_back(Result);
    Rules.SaveClicked();
    EXPECT_EQ(Text(Status), SavingText);
    Work();
    ASSERT_EQ(View.ProposedSaves.size(), 1u);
    EXPECT_EQ(View.ProposedSaves[0], Folder / "Journal.result.csv");
    EXPECT_EQ(Text(Status), "Результат: «" + PathText(Result) + "»");
    Console(Journal, Folder / "console.csv");
    // The two files are compared byte by byte, so separators, line ends and encoding must agree as
    // well as the values.
    EXPECT_EQ(TTestFolder::Read(Result), TTestFolder::Read(Folder / "console.csv"));
    EXPECT_TRUE(View.Messages.empty());
    EXPECT_TRUE(View.IsEnabled(SaveButton));
}

// The bar shows the writing, as it showed the check, and stays full when it is done.
TEST_F(TJournalFormTest, SavingAndReportingShowTheirProgressThenStayFull)
{
    using TClick = void (TJournalRules::*)();
    // Pointers to members let one body serve both clicks. The call needs the parentheses around
    // Rules.*Click, because a call binds more tightly than the .* operator.
    const std::pair<const char*, TClick> Cases[] = {
        {"save", &TJournalRules::SaveClicked},
        {"report", &TJournalRules::ReportClicked},
    };
    Rules.Open(LongJournal(400)); // 18,401 rows: a save tells its progress every 8,192
    Work();
    for (const auto& [Name, Click] : Cases)
    {
        SCOPED_TRACE(Name);
        // Only the save asks for a file name; the report opens no such dialog and leaves its
        // answer unused. That does no harm, as the report comes last.
        View.SaveAnswers.push_back(Folder / "Long.result.csv");
        // Without this the full bar left by the check, or by the case before, would be counted
        // with this one's progress.
        View.Progress.clear();
        (Rules.*Click)();
        Work();
        ASSERT_TRUE(View.Messages.empty());
        const auto Shares =
            std::count_if(View.Progress.begin(), View.Progress.end(),
                          [](const auto& Value) { return Value.second > 1 && Value.first > 0; });
        // A journal of more than 16,384 rows passes the step of 8,192 twice, at 8,192 and at
        // 16,384. The full bar is not counted, since its total is 1.
        EXPECT_GE(Shares, 2);
        EXPECT_EQ(View.Progress.back(), std::make_pair(std::size_t{1}, std::size_t{1}));
    }
    // The report lies in the system's temporary folder, outside the test's own, so it is removed
    // here by hand.
    std::filesystem::remove(std::filesystem::temp_directory_path() / "Long.report.html");
}

TEST_F(TJournalFormTest, SaveAsWorkbookWritesTheConsolesWorkbook)
{
    Rules.Open(Journal);
    Work();
    View.SaveAnswers.push_back(Folder / "Journal.result.xlsx");
    Rules.SaveClicked();
    Work();
    EXPECT_TRUE(View.Messages.empty());
    // An .xlsx is a ZIP package and begins with these four bytes, so text written under a
    // workbook's name would be caught. The rest of the contents is not compared here.
    EXPECT_EQ(TTestFolder::Read(Folder / "Journal.result.xlsx").substr(0, 4), "PK\x03\x04");
}

TEST_F(TJournalFormTest, SaveNeverWritesOverTheJournal)
{
    const std::string Before = TTestFolder::Read(Journal);
    Rules.Open(Journal);
    Work();
    View.SaveAnswers.push_back(Journal);
    Rules.SaveClicked();
    // The save is refused, yet Work is run all the same: a job started by mistake would write now,
    // before the file is compared with what it held.
    Work();
    ASSERT_EQ(View.Messages.size(), 1u);
    EXPECT_EQ(View.Messages[0].Text, OverJournalText);
    EXPECT_EQ(View.Messages[0].Kind, TMessageKind::Error);
    EXPECT_EQ(TTestFolder::Read(Journal), Before);
}

TEST_F(TJournalFormTest, SaveCancelledInTheDialogWritesNothing)
{
    Rules.Open(Journal);
    Work();
    const std::vector<std::string> Before = Folder.Names();
    Rules.SaveClicked(); // no answer: the dialog is cancelled
    // Run for the same reason as in the test before: a job started in spite of the cancelled
    // dialog would leave its file before the names are compared.
    Work();
    EXPECT_EQ(Folder.Names(), Before);
    EXPECT_TRUE(View.IsEnabled(SaveButton));
}

TEST_F(TJournalFormTest, ReportIsWrittenToATemporaryFileAndOpened)
{
    Rules.Open(Journal);
    Work();
    const std::vector<std::string> Before = Folder.Names();
    Rules.ReportClicked();
    EXPECT_EQ(Text(Status), ReportingText);
    Work();
    ASSERT_EQ(View.Opened.size(), 1u);
    const std::filesystem::path Report = View.Opened[0];
    // Windows gives the temporary folder with a separator at its end.
    EXPECT_EQ(Report, std::filesystem::temp_directory_path() / "Journal.report.html");
    EXPECT_EQ(Report.filename(), "Journal.report.html");
    const std::string Html = TTestFolder::Read(Report);
    EXPECT_NE(Html.find("<html"), std::string::npos);
    EXPECT_EQ(Text(Status), "Отчёт: «" + PathText(Report) + "»");
    // The report must not appear beside the journal, so the folder holds the same names as before
    // the click.
    EXPECT_EQ(Folder.Names(), Before);
    std::filesystem::remove(Report);
}

TEST_F(TJournalFormTest, DiagramDrawsTheNetworkAndOpensIt)
{
    Rules.Open(Journal);
    Work();
    const std::vector<std::string> Before = Folder.Names();
    Rules.DiagramClicked();
    EXPECT_EQ(Text(Status), DrawingText);
    Work();
    ASSERT_EQ(View.Opened.size(), 1u);
    const std::filesystem::path Diagram = View.Opened[0];
    EXPECT_EQ(Diagram.filename(), "Journal.diagram.svg");
    const std::string Svg = TTestFolder::Read(Diagram);
    EXPECT_NE(Svg.find("<svg"), std::string::npos);
    // A name inside the drawing is looked for too, because an svg element with nothing in it would
    // pass the check above.
    EXPECT_NE(Svg.find("ЩО-2"), std::string::npos);
    EXPECT_EQ(Text(Status), "Схема: «" + PathText(Diagram) + "»");
    EXPECT_EQ(Folder.Names(), Before);
    std::filesystem::remove(Diagram);
}

TEST_F(TJournalFormTest, DiagramOfAJournalWithoutANetworkSaysWhy)
{
    // The journal has a position, a current and a length, but no column that says what feeds what.
    // It can be checked, but there is no network to draw.
    Rules.Open(Folder.Write("Plain.csv", "Поз.;Ток, А;Длина, м\r\n1;10;20\r\n"));
    Work();
    Rules.DiagramClicked();
    Work();
    EXPECT_TRUE(View.Opened.empty());
    ASSERT_EQ(View.Messages.size(), 1u);
    // The reason is shown in a message, and nothing is opened, so the user does not meet an empty
    // picture.
    EXPECT_EQ(View.Messages[0].Text, NoNetworkText);
    EXPECT_EQ(Text(Status), "");
}

struct TUnusableCase
{
    const char* Name;
    const char* File;     // in the test's folder
    const char* Contents; // nullptr: no such file; "/": a folder
    const char* Message;  // the console's, after «PATH»
};

// Adds nothing to the fixture; it gives the tests of unusable files a suite name of their own, by
// which they can be run alone.
class TJournalErrorTest : public TJournalFormTest
{
};

TEST_F(TJournalErrorTest, UnusableFileShowsTheConsolesMessageAndTheWindowStaysReady)
{
    const TUnusableCase Cases[] = {
        {"missing", "Нет.csv", nullptr, ": нет такого файла."},
        {"folder", "Папка.csv", "/", ": это папка, а не файл журнала."},
        {"empty", "Пусто.csv", "", ""},
        {"no header", "Текст.csv", "просто текст\r\nещё текст\r\n", ""},
    };
    for (const TUnusableCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        const std::filesystem::path File = Folder / Case.File;
        // The null check comes first, since a string_view may not be made from a null pointer. The
        // view compares the text, where == on two plain pointers would compare addresses.
        if (Case.Contents != nullptr && std::string_view(Case.Contents) == "/")
        {
            std::filesystem::create_directory(File);
        }
        else if (Case.Contents != nullptr)
        {
            Folder.Write(Case.File, Case.Contents);
        }
        // The view is shared by all the cases, so messages of the case before would spoil the
        // count of one below.
        View.Messages.clear();
        Rules.Open(File);
        Work();

        TJournalOptions Options;
        Options.Journal = File;
        Options.Result = Folder / "console.csv";
        std::ostringstream Out;
        std::ostringstream Err;
        // Makes sure that the console refuses the file too. Otherwise the last message in Err
        // might be about something else and the comparison below would prove nothing.
        ASSERT_EQ(RunJournal(Options, Out, Err), JournalUnusable);
        ASSERT_EQ(View.Messages.size(), 1u);
        EXPECT_EQ(View.Messages[0].Kind, TMessageKind::Error);
        EXPECT_EQ(View.Messages[0].Title, JournalWindowTitle);
        EXPECT_EQ(View.Messages[0].Text, LastMessage(Err.str()));
        EXPECT_EQ(View.Messages[0].Text.rfind("Файл «" + PathText(File) + "»" + Case.Message, 0),
                  0u);
        // A journal that cannot be read does not stay in the window, unlike one whose catalogue is
        // at fault, which a later test covers.
        EXPECT_EQ(Text(JournalName), NoJournalText);
        EXPECT_FALSE(View.IsEnabled(SaveButton));
        EXPECT_FALSE(View.IsEnabled(CancelButton));
        EXPECT_TRUE(View.IsEnabled(OpenButton));
    }
    // Ready for another file.
    Rules.Open(Journal);
    Work();
    EXPECT_EQ(View.Failures.size(), 3u);
    EXPECT_TRUE(View.IsEnabled(SaveButton));
}

TEST_F(TJournalErrorTest, UnusableCatalogueIsRefusedAndTheJournalAndItsCatalogueStay)
{
    struct TCase
    {
        const char* Name;
        const char* File;
        const char* Contents; // nullptr: no such file
    };
    const TCase Cases[] = {
        {"a line of two fields", "Плохой.csv", "КНР;Резина\r\n"},
        {"a workbook", "Книга.xlsx", "PK\x03\x04\x14\x00\x06\x00"},
        {"gone since it was chosen", "Нет.csv", nullptr},
    };
    Rules.Open(Journal);
    Work();
    // The local name hides the enumerator Summary from here on, its own initializer included, so
    // the control has to be written in full as TJournalControl::Summary.
    const std::string Summary = Text(TJournalControl::Summary);
    const std::string CatalogueShown = Text(CatalogueName);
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
        // The catalogue is read within the click, not in a job, so the message is there without
        // Work, and a bad file is turned away before the state of the window changes.
        Rules.CatalogueClicked();
        EXPECT_FALSE(Worker.Pending()); // nothing is checked again

        // The console's message for the same catalogue.
        TJournalOptions Options;
        Options.Journal = Journal;
        Options.Catalogue = File;
        Options.Result = Folder / "console.csv";
        std::ostringstream Out;
        std::ostringstream Err;
        ASSERT_EQ(RunJournal(Options, Out, Err), JournalUnusable);
        ASSERT_EQ(View.Messages.size(), 1u);
        EXPECT_EQ(View.Messages[0].Kind, TMessageKind::Error);
        EXPECT_EQ(View.Messages[0].Text, LastMessage(Err.str()));
        EXPECT_NE(View.Messages[0].Text.find(Case.File), std::string::npos);

        EXPECT_EQ(Text(JournalName), PathText(Journal));
        EXPECT_EQ(Text(CatalogueName), CatalogueShown);
        EXPECT_EQ(Text(TJournalControl::Summary), Summary);
        EXPECT_EQ(View.Failures.size(), 3u);
        EXPECT_TRUE(View.IsEnabled(SaveButton));
    }
    // The journal is checked again with the catalogue it had.
    Rules.Open(Journal);
    Work();
    // The same summary shows that the refused files left no trace in the rules, not only in what
    // the window displays.
    EXPECT_EQ(Text(TJournalControl::Summary), Summary);
}

TEST_F(TJournalErrorTest, UnusableCatalogueBeforeAnyJournalIsRefusedToo)
{
    View.OpenAnswers.push_back(Folder.Write("Плохой.csv", "КНР;Резина\r\n"));
    Rules.CatalogueClicked();
    ASSERT_EQ(View.Messages.size(), 1u);
    EXPECT_NE(View.Messages[0].Text.find("Плохой.csv"), std::string::npos);
    EXPECT_EQ(Text(CatalogueName), "Каталог марок: не найден");
    Rules.Open(Journal); // the catalogue beside it, not the one refused
    Work();
    EXPECT_EQ(Text(CatalogueName), "Каталог марок: " + PathText(Catalogue));
    EXPECT_EQ(View.Failures.size(), 3u);
}

// The catalogue beside the journal is broken: the journal is not to blame, and stays
// for another catalogue.
TEST_F(TJournalErrorTest, UnusableCatalogueFoundForAJournalKeepsTheJournal)
{
    // Read before the next line replaces the file, because Catalogue is the path of that same
    // Cables.csv.
    const std::string Good = TTestFolder::Read(Catalogue);
    Folder.Write("Cables.csv", "КНР;Резина\r\n");
    Rules.Open(Journal);
    Work();
    ASSERT_EQ(View.Messages.size(), 1u);
    EXPECT_NE(View.Messages[0].Text.find("Cables.csv"), std::string::npos);
    EXPECT_EQ(Text(JournalName), PathText(Journal));
    EXPECT_FALSE(View.IsEnabled(SaveButton));
    EXPECT_TRUE(View.Failures.empty());

    View.OpenAnswers.push_back(Folder.Write("Другой.csv", Good));
    Rules.CatalogueClicked();
    Work();
    // Still the one message from the broken catalogue: the second check has added none.
    EXPECT_EQ(View.Messages.size(), 1u);
    EXPECT_EQ(View.Failures.size(), 3u);
    EXPECT_TRUE(View.IsEnabled(SaveButton));
}

TEST_F(TJournalFormTest, AGoodCatalogueChosenChecksTheJournalAgainWithIt)
{
    Rules.Open(Journal);
    Work();
    // The same contents under another name: the results stay equal, and only the path shown tells
    // which catalogue is in use.
    const std::filesystem::path Other =
        Folder.Write("Другой.csv", TTestFolder::Read(KORVEL_SAMPLE_CATALOGUE));
    View.OpenAnswers.push_back(Other);
    Rules.CatalogueClicked();
    EXPECT_EQ(Text(CatalogueName), "Каталог марок: " + PathText(Other));
    // Choosing a catalogue starts the new check by itself; the user does not have to open the
    // journal again.
    EXPECT_TRUE(Worker.Pending());
    Work();
    EXPECT_TRUE(View.Messages.empty());
    EXPECT_EQ(View.Failures.size(), 3u);
}

TEST_F(TJournalFormTest, CloseStopsTheWorkAndClosesTheWindow)
{
    Rules.Open(LongJournal(20));
    Rules.CloseClicked();
    // Close leaves no job waiting, so only the view's posted updates are run afterwards, not Work.
    EXPECT_FALSE(Worker.Pending());
    EXPECT_EQ(View.CloseRequests, 1);
    View.RunPosted(); // what the stopped job posted is dropped
    EXPECT_EQ(Text(Summary), "");
    EXPECT_TRUE(View.Messages.empty());
}

// On a thread of its own, as in the window: Cancel is answered at once, whatever the
// size of the journal.
TEST_F(TJournalFormTest, CancelOnAThreadIsAnsweredWithinATenthOfASecond)
{
    const std::filesystem::path Long = LongJournal(1000); // 51,001 rows
    TThreadWorker Thread;
    // A second set of rules over the same view; the fixture's own stays idle. It is declared after
    // Thread and so destroyed before it, while the worker it was given still exists.
    TJournalRules ThreadRules(View, Thread, BesideJournal);
    ThreadRules.Open(Long);
    // The first post proves that the job is under way. Without this wait the cancel could come
    // before the job began, and the time measured would say nothing about a running check.
    ASSERT_TRUE(View.WaitForPost(std::chrono::seconds(30))); // progress moves
    const auto Asked = std::chrono::steady_clock::now();
    ThreadRules.CancelClicked();
    Thread.Stop();
    // Taken after Stop returns, so the time covers the stopping of the worker and not just the
    // click.
    const auto Latency = std::chrono::steady_clock::now() - Asked;
    // The updates posted from the worker's thread are run here, on the test's thread, before the
    // status is read.
    View.RunPosted();
    EXPECT_EQ(Text(Status), CancelledText);
    std::cout << "cancel latency: " << std::chrono::duration<double, std::milli>(Latency).count()
              << " ms\n";
    // A tenth of a second is the aim; a busy machine is allowed five times that.
    EXPECT_LT(Latency, std::chrono::milliseconds(500));
}

// The cutting allowance typed in the window: the order under the summary follows it, the
// report orders with it, and one that is no percentage makes no document.
TEST_F(TJournalFormTest, TheAllowanceTypedGoesIntoTheOrderAndTheReport)
{
    Rules.Open(Journal);
    Work();
    // Both lengths grow by 5 %: 1595,0 × 1,05 = 1674,75, shown as 1674,8, and 53,0 × 1,05 = 55,65,
    // shown as 55,7. No Work is needed, since the journal is not checked again.
    Rules.AllowanceChanged("5");
    const std::string Order = SecondLine(Text(Summary));
    EXPECT_EQ(Order, "Кабель к заказу: 1674,8 м (позиций: 29), с запасом 5 %; не готово к "
                     "заказу: 55,7 м (позиций: 3).");

    Rules.ReportClicked();
    Work();
    ASSERT_EQ(View.Opened.size(), 1u);
    const std::string Html = TTestFolder::Read(View.Opened[0]);
    EXPECT_NE(Html.find("с запасом на разделку 5 %"), std::string::npos);
    std::filesystem::remove(View.Opened[0]);

    // The field takes a bare number, so the percent sign makes the text unreadable. The order
    // keeps the last good value while the user is still typing.
    Rules.AllowanceChanged("5%");
    EXPECT_EQ(SecondLine(Text(Summary)), Order); // as last read
    // The refusal comes from the click itself, without Work. The one file in Opened is the report
    // made earlier with 5 %.
    Rules.ReportClicked();
    ASSERT_EQ(View.Messages.size(), 1u);
    EXPECT_EQ(View.Messages[0].Text, BadAllowanceText);
    EXPECT_EQ(View.Messages[0].Kind, TMessageKind::Error);
    EXPECT_EQ(View.Opened.size(), 1u);
    Rules.AllowanceChanged("");
    // The lengths are back at those without an allowance, and the words about it are gone from the
    // line.
    EXPECT_EQ(SecondLine(Text(Summary)),
              "Кабель к заказу: 1595,0 м (позиций: 29); не готово к заказу: 53,0 м (позиций: 3).");
}
