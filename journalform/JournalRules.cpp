#include "JournalRules.h"

#include "JournalTexts.h"
#include "LineDetails.h"
#include "RowEstimate.h"
#include "SafeOutputFile.h"
#include "SheetReadText.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <system_error>
#include <utility>

namespace
{

using enum TJournalControl;

// The progress bar's range for a workbook's sheet read: a step per 0.01 %.
constexpr std::uint64_t SheetProgressSteps = 10000;

std::string Quoted(const std::filesystem::path& File)
{
    return "«" + PathText(File) + "»";
}

// Keeps the order of Failed, because FailureChosen uses the index of the shown row to find the
// line.
std::vector<TFailureRow> FailureRows(const std::vector<TFailedLine>& Failed)
{
    std::vector<TFailureRow> Rows;
    Rows.reserve(Failed.size());
    for (const TFailedLine& Line : Failed)
    {
        Rows.push_back({std::to_string(Line.Row), Line.Position, Line.Consumer, Line.Message});
    }
    return Rows;
}

// The report goes where temporary files go, named after the journal; a report of the
// same journal made before is replaced.
// Empty when the system has no folder for temporary files.
std::filesystem::path ReportPath(const std::filesystem::path& Journal,
                                 std::string_view Extension = ".report.html")
{
    std::error_code Error;
    const std::filesystem::path Folder = std::filesystem::temp_directory_path(Error);
    if (Error)
    {
        return {};
    }
    std::filesystem::path Name = Journal.filename();
    Name.replace_extension(Extension);
    return Folder / Name;
}

// A file named from the working directory, shown whole; as it is when that fails.
std::filesystem::path Absolute(const std::filesystem::path& File)
{
    std::error_code Error;
    // An empty path stays empty, so ShowCatalogue can still tell that there is no catalogue.
    std::filesystem::path Whole = File.empty() ? File : std::filesystem::absolute(File, Error);
    return Error ? File : Whole;
}

} // namespace

TJournalRules::TJournalRules(TJournalView& View, TJournalWorker& Worker, TCatalogueSearch Search)
    : FView(View), FWorker(Worker), FSearch(std::move(Search))
{
}

TJournalRules::~TJournalRules()
{
    Closing();
}

void TJournalRules::Start()
{
    FView.SetText(JournalName, NoJournalText);
    FView.SetText(Summary, "");
    FView.SetText(Status, "");
    FView.SetFailures({});
    FView.SetProgress(0, 1);
    ShowCatalogue();
    ShowLoads();
    ShowState();
}

TJournalOptions TJournalRules::Options() const
{
    TJournalOptions Options;
    Options.Journal = FJournal;
    Options.Catalogue = FChosenCatalogue;
    Options.CatalogueSearch = FSearch ? FSearch(FJournal) : std::vector<std::filesystem::path>();
    Options.Allowance = FAllowance.value_or(0.0);
    Options.JoinLoads = !FLoads.empty();
    Options.Loads = FLoads;
    return Options;
}

std::filesystem::path TJournalRules::CatalogueInUse() const
{
    return FindCatalogue(Options());
}

void TJournalRules::ShowCatalogue()
{
    const std::filesystem::path Catalogue = Absolute(CatalogueInUse());
    FView.SetText(CatalogueName,
                  std::string(CataloguePrefix) +
                      (Catalogue.empty() ? std::string(NoCatalogueText) : PathText(Catalogue)));
}

void TJournalRules::ShowLoads()
{
    FView.SetText(LoadsName,
                  std::string(LoadsPrefix) + (FLoads.empty() ? std::string(LoadsInJournalText)
                                              : IsSameFile(FLoads, FJournal)
                                                  ? std::string(LoadsOnOtherSheetText)
                                                  : PathText(FLoads)));
}

void TJournalRules::ShowState()
{
    const bool Idle = FTask == TTask::None;
    const bool Usable = Idle && FCheck.has_value();
    FView.SetEnabled(CancelButton, !Idle);
    FView.SetEnabled(Progress, !Idle);
    FView.SetEnabled(ReportButton, Usable);
    FView.SetEnabled(DiagramButton, Usable);
    FView.SetEnabled(SaveButton, Usable);
    FView.SetEnabled(Failures, Usable && !FCheck->Failed.empty());
}

// Must run before FWorker.Start, whose lambda copies the new FGeneration; with the old number its
// progress and outcome would be ignored.
void TJournalRules::Begin(TTask Task, std::string_view StatusText)
{
    FTask = Task;
    ++FGeneration;
    FView.SetText(Status, StatusText);
    FView.SetProgress(0, 1);
    ShowState();
}

// Runs on the worker: how far the check has come reaches the progress bar through the
// window's thread. A workbook tells the part of its sheet read, in steps of the bar's own,
// and the status the time left, as the console does; a CSV journal its rows, of the Total
// estimated.
TRowsProgress TJournalRules::ProgressPoster(std::size_t Generation, std::size_t Total)
{
    const auto Start = std::chrono::steady_clock::now();
    return [this, Generation, Total, Start](const TJournalProgressStep& Step)
    {
        const auto Elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now() - Start);
        FView.Post(
            [this, Generation, Total, Step, Elapsed]
            {
                if (Generation != FGeneration)
                {
                    return;
                }
                if (Step.Size > 0)
                {
                    const std::uint64_t Read = std::min(Step.Read, Step.Size);
                    FView.SetProgress(
                        static_cast<std::size_t>(Read * SheetProgressSteps / Step.Size),
                        SheetProgressSteps);
                    FView.SetText(Status,
                                  std::string(CheckingText) + " " + SheetReadText(Step, Elapsed));
                    return;
                }
                const std::size_t Rows = Step.Records;
                FView.SetProgress(Total == 0 ? Rows : std::min(Rows, Total), Total);
            });
    };
}

// Called at the end of the worker's task. The order inside matters: FTask is cleared first, Then
// may set FCheck, and ShowState comes last so that the buttons reflect both.
void TJournalRules::Finish(std::size_t Generation, const std::function<void()>& Then)
{
    FView.Post(
        [this, Generation, Then]
        {
            if (Generation == FGeneration)
            {
                FTask = TTask::None;
                Then();
                ShowState();
            }
        });
}

void TJournalRules::Open(const std::filesystem::path& Journal)
{
    // A consumer list belongs to the journal it was chosen for.
    const std::filesystem::path Whole = Absolute(Journal);
    if (!FJournal.empty() && !IsSameFile(Whole, FJournal))
    {
        FLoads.clear();
    }
    FJournal = Whole;
    FCheck.reset();
    FView.SetText(JournalName, PathText(FJournal));
    FView.SetText(Summary, "");
    FView.SetFailures({});
    ShowCatalogue();
    ShowLoads();
    Begin(TTask::Checking, CheckingText);
    FWorker.Start(
        [this, Generation = FGeneration, Options = Options()](const std::stop_token& Stop)
        {
            const std::size_t Total = EstimatedRows(Options.Journal, Stop);
            // Shared, not copied, on its way to the window's thread: a long journal's
            // failed lines are many.
            auto Check = std::make_shared<TJournalCheck>(
                CheckJournal(Options, Stop, ProgressPoster(Generation, Total)));
            Finish(Generation, [this, Check] { Checked(std::move(*Check)); });
        });
}

namespace
{

// What the console lists after its summary, as far as the window has room: the cables laid
// otherwise than designed counted, the columns read counted and what needs the designer's
// eye about them in full; the report lists them all.
std::string ReadingNotes(const TJournalSummary& Summary)
{
    std::string Text;
    if (!Summary.Laid.empty())
    {
        Text += "\nПроложено не по проекту и проходит проверку: линий " +
                std::to_string(Summary.Laid.size()) + " (какие — в отчёте)";
    }
    // How each column was read takes a page of the report; the window counts them and
    // says in full only what needs the designer's eye.
    const std::size_t Read = Summary.Columns.size() - Summary.ColumnNotes.size();
    if (!Summary.Columns.empty())
    {
        Text += "\nСтолбцы журнала: прочитано " + std::to_string(Read) +
                " (как прочитан каждый — в отчёте)";
    }
    for (const std::string& Note : Summary.ColumnNotes)
    {
        Text += "; " + Note;
    }
    return Text;
}

} // namespace

void TJournalRules::Checked(TJournalCheck Check)
{
    if (Check.Stopped)
    {
        FView.SetText(Status, CancelledText);
        return;
    }
    FView.SetText(Status, "");
    if (Check.Code == JournalUnusable)
    {
        // A catalogue that cannot be read, or a consumer list that does not join, is no
        // fault of the journal: it stays, to be checked again with another.
        if (!Check.CatalogueUnusable && FLoads.empty())
        {
            FJournal.clear();
            FView.SetText(JournalName, NoJournalText);
        }
        FView.SetProgress(0, 1);
        ShowError(Check.Error);
        return;
    }
    FView.SetProgress(1, 1);
    FView.SetFailures(FailureRows(Check.Failed));
    FCheck = std::move(Check);
    ShowSummary();
}

// The order's figures are the report's and the workbook's, from the same lines, with the
// allowance the window holds now.
void TJournalRules::ShowSummary()
{
    if (!FCheck || !FCheck->Summary)
    {
        FView.SetText(Summary, "");
        return;
    }
    FCheck->Order.SetAllowance(FAllowance.value_or(0.0));
    FView.SetText(Summary, SummaryLine(*FCheck->Summary) + "\n" +
                               OrderSummaryLine(FCheck->Order, ',') +
                               ReadingNotes(*FCheck->Summary));
}

void TJournalRules::AllowanceChanged(std::string_view Text)
{
    FAllowance = Text.find_first_not_of(' ') == std::string_view::npos ? std::optional(0.0)
                                                                       : AllowanceValue(Text);
    if (FAllowance)
    {
        ShowSummary();
    }
}

// A document is not made with an allowance that cannot be read.
bool TJournalRules::AllowanceUsable()
{
    if (!FAllowance)
    {
        ShowError(std::string(BadAllowanceText));
    }
    return FAllowance.has_value();
}

void TJournalRules::ShowError(const std::string& Message)
{
    FView.ShowMessage(JournalWindowTitle, Message, TMessageKind::Error);
}

void TJournalRules::OpenClicked()
{
    if (const auto Journal = FView.AskOpenFile(OpenJournalTitle, JournalFilter))
    {
        Open(*Journal);
    }
}

void TJournalRules::CatalogueClicked()
{
    const auto Catalogue = FView.AskOpenFile(ChooseCatalogueTitle, CatalogueFilter);
    if (!Catalogue)
    {
        return;
    }
    // Refused before anything changes: the journal, its check and the catalogue in use
    // stay as they were.
    if (const std::string Error = CatalogueError(*Catalogue); !Error.empty())
    {
        ShowError(Error);
        return;
    }
    FChosenCatalogue = *Catalogue;
    ShowCatalogue();
    if (!FJournal.empty())
    {
        Open(FJournal); // its lines are checked again against the catalogue chosen
    }
}

void TJournalRules::LoadsClicked()
{
    const auto Loads = FView.AskOpenFile(ChooseLoadsTitle, LoadsFilter);
    if (!Loads)
    {
        return;
    }
    // As a catalogue is: refused before anything changes.
    TJournalOptions Chosen = Options();
    Chosen.JoinLoads = true;
    Chosen.Loads = Absolute(*Loads);
    if (const std::string Error = LoadsError(Chosen); !Error.empty())
    {
        ShowError(Error);
        return;
    }
    FLoads = Chosen.Loads;
    ShowLoads();
    if (!FJournal.empty())
    {
        Open(FJournal); // its lines are checked again with the loads of the list
    }
}

// Only asks for the stop. FTask stays set until the task's outcome arrives through Finish, and the
// button is disabled meanwhile so that the request is not repeated.
void TJournalRules::CancelClicked()
{
    FWorker.RequestStop();
    FView.SetEnabled(CancelButton, false);
}

void TJournalRules::SaveClicked()
{
    if (Busy() || !FCheck || !AllowanceUsable())
    {
        return;
    }
    const auto Result =
        FView.AskSaveFile(SaveResultTitle, ResultFilter, DefaultResultPath(FJournal));
    if (!Result)
    {
        return;
    }
    if (IsSameFile(*Result, FJournal))
    {
        ShowError(std::string(OverJournalText));
        return;
    }
    if (!FLoads.empty() && IsSameFile(*Result, FLoads))
    {
        ShowError(std::string(OverLoadsText));
        return;
    }
    Begin(TTask::Saving, SavingText);
    FWorker.Start(
        [this, Generation = FGeneration, Options = Options(),
         Result = *Result](const std::stop_token& Stop)
        {
            const TJournalWrite Write =
                SaveJournalResult(Options, Result, Stop,
                                  ProgressPoster(Generation, EstimatedRows(Options.Journal, Stop)));
            Finish(Generation, [this, Write, Result] { Saved(Write, Result); });
        });
}

// A written file leaves the bar full, as the check left it.
void TJournalRules::ShowWritten(const TJournalWrite& Write)
{
    if (!Write.Stopped && Write.Error.empty())
    {
        FView.SetProgress(1, 1);
    }
}

void TJournalRules::Saved(const TJournalWrite& Write, const std::filesystem::path& Result)
{
    ShowWritten(Write);
    FView.SetText(Status, Write.Stopped         ? std::string(SaveCancelledText)
                          : Write.Error.empty() ? std::string(ResultPrefix) + Quoted(Result)
                                                : std::string());
    if (!Write.Error.empty())
    {
        ShowError(Write.Error);
    }
}

void TJournalRules::ReportClicked()
{
    if (Busy() || !FCheck || !AllowanceUsable())
    {
        return;
    }
    const std::filesystem::path Report = ReportPath(FJournal);
    if (Report.empty())
    {
        ShowError(std::string(NoTemporaryFolderText));
        return;
    }
    Begin(TTask::Reporting, ReportingText);
    FWorker.Start(
        [this, Generation = FGeneration, Options = Options(), Report](const std::stop_token& Stop)
        {
            const TJournalWrite Write = WriteJournalReport(
                Options, Report, Stop,
                ProgressPoster(Generation, EstimatedRows(Options.Journal, Stop)));
            Finish(Generation, [this, Write, Report] { Reported(Write, Report); });
        });
}

void TJournalRules::Reported(const TJournalWrite& Write, const std::filesystem::path& Report)
{
    ShowWritten(Write);
    FView.SetText(Status, Write.Stopped         ? std::string(ReportCancelledText)
                          : Write.Error.empty() ? std::string(ReportPrefix) + Quoted(Report)
                                                : std::string());
    if (!Write.Error.empty())
    {
        ShowError(Write.Error);
        return;
    }
    if (!Write.Stopped)
    {
        FView.OpenFile(Report);
    }
}

// The diagram goes where the report goes, beside it, and opens in the browser.
void TJournalRules::DiagramClicked()
{
    if (Busy() || !FCheck)
    {
        return;
    }
    const std::filesystem::path Diagram = ReportPath(FJournal, ".diagram.svg");
    if (Diagram.empty())
    {
        ShowError(std::string(NoFolderForDiagramText));
        return;
    }
    Begin(TTask::Drawing, DrawingText);
    FWorker.Start(
        [this, Generation = FGeneration, Options = Options(), Diagram](const std::stop_token& Stop)
        {
            bool Drawn = false;
            const TJournalWrite Write = WriteJournalDiagram(Options, Diagram, Stop, Drawn);
            Finish(Generation,
                   [this, Write, Diagram, Drawn] { TJournalRules::Drawn(Write, Diagram, Drawn); });
        });
}

void TJournalRules::Drawn(const TJournalWrite& Write, const std::filesystem::path& Diagram,
                          bool Drawn)
{
    const bool Shown = Write.Error.empty() && !Write.Stopped && Drawn;
    FView.SetText(Status, Write.Stopped ? std::string(DiagramCancelledText)
                          : Shown       ? std::string(DiagramPrefix) + Quoted(Diagram)
                                        : std::string());
    if (!Write.Error.empty())
    {
        ShowError(Write.Error);
        return;
    }
    if (Write.Stopped)
    {
        return;
    }
    if (!Drawn)
    {
        FView.ShowMessage(DiagramTitle, NoNetworkText, TMessageKind::Information);
        return;
    }
    FView.OpenFile(Diagram);
}

// The index comes from the window's list, so it is checked against the current check, which may be
// absent.
void TJournalRules::FailureChosen(std::size_t Index)
{
    if (FCheck && Index < FCheck->Failed.size())
    {
        const TFailedLine& Line = FCheck->Failed[Index];
        FView.ShowMessage(LineDetailsTitle(Line), LineDetailsText(Line), TMessageKind::Information);
    }
}

void TJournalRules::CloseClicked()
{
    Closing();
    FView.CloseWindow();
}

// Both CloseClicked and the destructor come here, so it may run twice. Raising FGeneration after
// the stop makes outcomes already posted, but not yet run, fail their comparison and leave the
// view alone.
void TJournalRules::Closing()
{
    FWorker.Stop();
    ++FGeneration;
    FTask = TTask::None;
}
