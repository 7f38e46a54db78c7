/*
 * Runs the journal for the window in four ways: a check kept in memory, a saved result, a report
 * and a diagram. Each works on its own copy of the options, sets where the output goes, and calls
 * RunJournal with string streams in place of the console. A stop request travels out of the run as
 * TCheckStopped and is caught here, so callers see a Stopped flag, while an unusable file comes
 * back as the last line of the error text.
 */
#include "JournalCheck.h"

#include "CableCatalogue.h"
#include "FailureCollector.h"

#include <cstdint>
#include <memory>
#include <sstream>
#include <utility>

namespace
{

// The run's own progress is also where a result file being written hears that it should
// stop; the rows kept for the window hear it at every row. A journal whose lines feed
// boards is read again: the bar does not go back for the next reading, it waits where the
// first has come to.
TJournalProgress StoppingProgress(const std::stop_token& Stop, const TRowsProgress& Progress)
{
    // The mark is shared because a std::function may be copied, and the copies must agree on how
    // far the bar has come. If the first reading reached 900 records, the second reports nothing
    // until it is at 900 again.
    auto Shown = std::make_shared<std::uint64_t>(0);
    return [Stop, Progress, Shown](const TJournalProgressStep& Step)
    {
        if (Stop.stop_requested())
        {
            throw TCheckStopped{};
        }
        // Steps that know the input's size are measured by the part read, others by the count of
        // records.
        const std::uint64_t Reached = Step.Size > 0 ? Step.Read : Step.Records;
        if (!Step.Done && Progress && Reached >= *Shown)
        {
            *Shown = Reached;
            Progress(Step);
        }
    };
}

// Failed is held by reference and Order by pointer, so both must outlive the run. Each call makes
// a new collector, which empties them.
TResultRowsFactory Collecting(std::vector<TFailedLine>& Failed, const std::stop_token& Stop,
                              TCableOrder* Order = nullptr)
{
    return [&Failed, Stop, Order](const TJournalFormat& Format)
    { return std::make_unique<TFailureCollector>(Format, Failed, Stop, Order); };
}

TJournalWrite Written(int Code, const std::ostringstream& Err)
{
    TJournalWrite Write;
    // Lines that failed their check are no failure to write, so other codes leave Error empty.
    if (Code == JournalUnusable)
    {
        Write.Error = LastMessage(Err.str());
    }
    return Write;
}

} // namespace

std::string CatalogueError(const std::filesystem::path& Catalogue)
{
    try
    {
        // The entries are dropped; the catalogue is read only to learn whether reading throws.
        ReadCableCatalogue(Catalogue, [](TCatalogueEntry&&) {});
    }
    catch (const TCatalogueError& Error)
    {
        return Error.what();
    }
    return {};
}

std::string LastMessage(const std::string& Errors)
{
    std::string_view Text = Errors;
    // The closing newlines go first, or the search for the last line would find an empty one:
    // "a\nb\n" gives "b". Text without a newline is returned whole.
    while (Text.ends_with('\n'))
    {
        Text.remove_suffix(1);
    }
    const std::size_t LineStart = Text.rfind('\n');
    return std::string(LineStart == std::string_view::npos ? Text : Text.substr(LineStart + 1));
}

TJournalCheck CheckJournal(TJournalOptions Options, const std::stop_token& Stop,
                           const TRowsProgress& Progress)
{
    TJournalCheck Check;
    Check.Order = TCableOrder(Options.Allowance);
    Options.Report.clear();
    Options.ResultRows = Collecting(Check.Failed, Stop, &Check.Order);
    std::ostringstream Out;
    std::ostringstream Err;
    TJournalSummary Summary;
    try
    {
        Check.Code = RunJournal(Options, Out, Err, StoppingProgress(Stop, Progress), &Summary);
    }
    catch (const TCheckStopped&)
    {
        Check.Stopped = true;
        // The lines and cables gathered so far cover only part of the journal, so they are
        // dropped.
        Check.Failed.clear();
        Check.Order = TCableOrder(Options.Allowance);
        return Check;
    }
    if (Check.Code == JournalUnusable)
    {
        Check.Error = LastMessage(Err.str());
        Check.Failed.clear();
        Check.Order = TCableOrder(Options.Allowance);
        // The run's code does not tell which file was at fault, so the catalogue is looked up and
        // read again by itself. An empty path leaves the flag false.
        const std::filesystem::path Catalogue = FindCatalogue(Options);
        Check.CatalogueUnusable = !Catalogue.empty() && !CatalogueError(Catalogue).empty();
    }
    else
    {
        Check.Summary = Summary;
    }
    return Check;
}

TJournalWrite SaveJournalResult(TJournalOptions Options, const std::filesystem::path& Result,
                                const std::stop_token& Stop, const TRowsProgress& Progress)
{
    Options.Result = Result;
    Options.Report.clear();
    // Without a rows factory the run is left to write the result file named above.
    Options.ResultRows = nullptr;
    std::ostringstream Out;
    std::ostringstream Err;
    try
    {
        return Written(RunJournal(Options, Out, Err, StoppingProgress(Stop, Progress)), Err);
    }
    catch (const TCheckStopped&)
    {
        return TJournalWrite{true, {}};
    }
}

TJournalWrite WriteJournalDiagram(TJournalOptions Options, const std::filesystem::path& Diagram,
                                  const std::stop_token& Stop, bool& Drawn)
{
    std::vector<TFailedLine> Failed;
    Options.Diagram = Diagram;
    Options.Report.clear();
    // The collected lines are discarded; the collector is here to hear the stop at each row, as
    // this run is given no progress callback.
    Options.ResultRows = Collecting(Failed, Stop, {});
    std::error_code Ignored;
    std::filesystem::remove(Diagram, Ignored); // one drawn before of the same journal
    std::ostringstream Out;
    std::ostringstream Err;
    try
    {
        TJournalWrite Write = Written(RunJournal(Options, Out, Err), Err);
        // A journal that feeds no board is told by the absence of the file, which is why an
        // earlier diagram is removed before the run. After a stop, Drawn keeps the caller's value.
        Drawn = std::filesystem::exists(Diagram, Ignored);
        return Write;
    }
    catch (const TCheckStopped&)
    {
        return TJournalWrite{true, {}};
    }
}

TJournalWrite WriteJournalReport(TJournalOptions Options, const std::filesystem::path& Report,
                                 const std::stop_token& Stop, const TRowsProgress& Progress)
{
    std::vector<TFailedLine> Failed;
    Options.Report = Report;
    // Replaces the result file with rows in memory that are dropped on return; no order is passed,
    // so the collector asks for no cables.
    Options.ResultRows = Collecting(Failed, Stop);
    std::ostringstream Out;
    std::ostringstream Err;
    try
    {
        return Written(RunJournal(Options, Out, Err, StoppingProgress(Stop, Progress)), Err);
    }
    catch (const TCheckStopped&)
    {
        return TJournalWrite{true, {}};
    }
}
