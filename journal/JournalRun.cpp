/*
 * Runs the check of a cable journal from the paths in the options to the exit code. Run checks the
 * paths, loads the catalogue and then reads the journal through CheckJournal as often as NextPass
 * asks, each time with a new processor, writer and report. What lasts between the readings is the
 * calculator, the network, its scout and diagram, the held failures and the current pass. A
 * reading's files are committed only when no other reading follows. Errors that make a file
 * unusable travel as TUnusableFile to RunJournal, which prints them and returns a code.
 */
#include "JournalRun.h"

#include "CableCatalogue.h"
#include "CsvReader.h"
#include "CsvResultWriter.h"
#include "CsvWriter.h"
#include "JournalCalculator.h"
#include "JournalFiles.h"
#include "JournalFormat.h"
#include "JournalProcessor.h"
#include "JournalReport.h"
#include "FailureList.h"
#include "FeederScout.h"
#include "NetworkDiagram.h"
#include "NumberText.h"
#include "SafeOutputFile.h"
#include "ToldRows.h"
#include "XlsxJournalRows.h"
#include "XlsxResultWriter.h"
#include "xlsx/Workbook.h"
#include "zip/ZipReader.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <optional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace
{

// Rows of the single-line diagram on a page of the report, A4 landscape.
constexpr std::size_t DiagramPageRows = 32;

// The rows of a reading that only gathers the network go nowhere.
class TNullResultWriter final : public TJournalResultWriter
{
public:
    void Title(const TCsvRecord& /*Record*/) override {}
    void Header(const TCsvRecord& /*Record*/, const TJournalLayout& /*Layout*/) override {}
    void Blank(const TCsvRecord& /*Record*/, const TJournalLayout& /*Layout*/) override {}
    void Line(const TCsvRecord& /*Record*/, const TJournalLayout& /*Layout*/,
              const TLineOutcome& /*Outcome*/, const TResultCells& /*Cells*/) override
    {
    }
    void Finish(const TJournalSummary& /*Summary*/) override {}
};

class TJournalRun
{
public:
    // Options, both streams and Progress are kept by reference and must outlive the run. The
    // callback given to FFailures ends the progress display, so that a failure's message does not
    // run into it.
    TJournalRun(const TJournalOptions& Options, std::ostream& Out, std::ostream& Err,
                const TJournalProgress& Progress)
        : FOptions(Options), FOut(Out), FErr(Err), FProgress(Progress),
          FResultPath(Options.Result.empty() ? DefaultResultPath(Options.Journal) : Options.Result),
          FFailures(Err,
                    [this]
                    {
                        if (FProgress)
                        {
                            FProgress(TJournalProgressStep{.Done = true});
                        }
                    })
    {
    }

    int Run();
    const TJournalSummary& Summary() const { return FSummary; }

private:
    void CheckPaths() const;
    void LoadCatalogue();
    std::unique_ptr<TJournalReport> OpenReport(char DecimalMark) const;
    void CheckJournal();
    void Check(TJournalRows& Rows, const TJournalFormat& Format, TXlsxJournalRows* Sheet);
    void CheckInto(TJournalRows& Rows, const TJournalFormat& Format, TXlsxJournalRows* Sheet);
    void Process(TJournalProcessor& Processor, TJournalRows& Rows, TJournalResultWriter& Writer,
                 const TXlsxJournalRows* Sheet);
    void SetUpNetwork(TJournalProcessor& Processor);
    void Draw(TJournalReport* Report) const;
    bool NetworkPassFollows();
    bool NextPass();
    void Gather(TJournalRows& Rows, const TJournalFormat& Format, const TXlsxJournalRows* Sheet);
    // The failures of a reading are told when it is known to be the last (what a later one
    // carries down the network may fail or pass a line otherwise); a plain reading's as they
    // come.
    TJournalProcessor::TFailureSink FailureSink();
    std::optional<TLoadTable> OpenLoads(const TJournalFormat& Format) const;
    void CommitReport(TJournalReport* Report) const;
    // With ResultRows set, the rows go to the caller's writer and FResultPath, though still worked
    // out, is neither written nor compared with other paths.
    bool WritesResultFile() const { return !FOptions.ResultRows; }
    void ListFailure(const std::string& Message);
    void ListUnexplainedSources() const;
    void Finish();

    const TJournalOptions& FOptions;
    std::ostream& FOut;
    std::ostream& FErr;
    const TJournalProgress& FProgress;
    std::filesystem::path FResultPath;
    std::filesystem::path FCataloguePath;
    TJournalCalculator FCalculator;
    // Replaced after each reading that writes, so in the end it is the summary of the reading that
    // stands.
    TJournalSummary FSummary;
    TFailureList FFailures; // all are in the result
    // The network step. The first reading checks and writes each line as it comes, keeps
    // the first lines' parts of the network and scouts in constant memory whether any line
    // feeds a board. Without one, what it wrote is the result. With one, the journal is
    // read again with the network's findings applied; a journal too long to be kept in the
    // first reading is first read once more only to gather its network, and written plain
    // when that finds no feeder after all. When the levels the network carried set a line
    // otherwise than its first reading (a device's sensitivity or a withstand to them), the
    // network is summed and carried again and the journal read once more, until the result
    // agrees with itself.
    enum class TPass : std::uint8_t
    {
        First,
        Gather,
        Plain,
        Network,
    };
    TPass FPass = TPass::First;
    // Set by NextPass and read by the loop in Run: the only word CheckJournal's caller gets that
    // the journal must be read again.
    bool FAnotherPass = false;
    TFeederScout FScout;
    TNetwork FNetwork;
    // Counts the repeated network readings, so that their number stays bounded by the number of
    // boards.
    std::size_t FNetworkRounds = 0;
    std::unique_ptr<TNetworkDiagram> FDiagram; // for the report and the picture file
};

TJournalProcessor::TFailureSink TJournalRun::FailureSink()
{
    return [this](const std::string& Message) { ListFailure(Message); };
}

void TJournalRun::SetUpNetwork(TJournalProcessor& Processor)
{
    switch (FPass)
    {
    case TPass::First:
        // The limit bounds what the processor keeps of a journal that may turn out to have no
        // feeders. Past it the network is marked as overflowed while the scout goes on listening.
        FNetwork.SetLimit(TNetwork::FirstReadingLines);
        Processor.CollectNetwork(FNetwork, &FScout);
        break;
    case TPass::Gather:
        // Without a scout the processor adds each line to the network at once instead of deferring
        // it.
        Processor.CollectNetwork(FNetwork, nullptr);
        break;
    case TPass::Network:
        // The diagram is given only here, since the figures it draws must have the network's
        // findings in them.
        Processor.ApplyNetwork(FNetwork);
        if (FDiagram)
        {
            Processor.DrawNetwork(*FDiagram);
        }
        break;
    case TPass::Plain:
        break;
    }
}

// After a reading: true when what it wrote is dropped and the journal is read again; else
// the failures it held are told.
bool TJournalRun::NetworkPassFollows()
{
    // NextPass moves FPass on, so it must be called exactly once after each reading.
    const bool Again = NextPass();
    if (Again)
    {
        FFailures.DropHeld();
    }
    else
    {
        FFailures.TellHeld();
    }
    return Again;
}

bool TJournalRun::NextPass()
{
    // Cleared first, so that each early return below that does not ask for a reading ends the loop
    // in Run.
    FAnotherPass = false;
    if (FPass == TPass::Network)
    {
        // Each round settles one more level of boards: no more rounds than boards.
        if (FNetwork.Revised() && FNetworkRounds++ < FNetwork.Boards().size())
        {
            FNetwork.Rebuild();
            if (FDiagram)
            {
                // Made anew from the rebuilt network, so nothing drawn in the dropped reading is
                // left in it.
                FDiagram = std::make_unique<TNetworkDiagram>(FNetwork);
            }
            FAnotherPass = true;
            return true;
        }
        return false;
    }
    // Asked before the overflow: a long journal without feeders is then finished after one
    // reading, however many lines it has.
    if (FPass == TPass::First && !FScout.MayHaveFeeders())
    {
        return false;
    }
    if (FPass == TPass::First && FNetwork.Overflowed())
    {
        // A fresh network sheds the overflow mark and the first reading's limit, which would
        // otherwise stop the gathering at the same line again.
        FNetwork = TNetwork{};
        FPass = TPass::Gather;
        FAnotherPass = true;
        return true;
    }
    if (FPass == TPass::First || FPass == TPass::Gather)
    {
        FNetwork.Build();
        // Drawn only for someone to see: without a report or a picture file no diagram is built,
        // and Draw does nothing.
        if (FNetwork.HasFeeders() && (!FOptions.Report.empty() || !FOptions.Diagram.empty()))
        {
            FDiagram = std::make_unique<TNetworkDiagram>(FNetwork);
        }
        // Must be worked out before FPass changes below. With feeders the journal is read again in
        // either case. Without them a first reading's result stands as written, but a gathering
        // wrote nothing, so the journal is read once more as Plain.
        FAnotherPass = FNetwork.HasFeeders() || FPass == TPass::Gather;
        FPass = FNetwork.HasFeeders() ? TPass::Network : TPass::Plain;
        return FAnotherPass;
    }
    // Reached after a Plain reading, which is always the last.
    return false;
}

// A reading that only gathers the network: nothing written, nothing told.
void TJournalRun::Gather(TJournalRows& Rows, const TJournalFormat& Format,
                         const TXlsxJournalRows* Sheet)
{
    // No report and an empty failure sink: the later reading reports the same lines, and each
    // failure would otherwise be told twice.
    TJournalProcessor Processor(FCalculator, Format, nullptr, {});
    // The loads are joined here too, so that the network is summed from the same figures the later
    // reading will check.
    std::optional<TLoadTable> Loads = OpenLoads(Format);
    if (Loads)
    {
        Processor.JoinLoads(*Loads);
    }
    SetUpNetwork(Processor);
    TNullResultWriter Writer;
    Process(Processor, Rows, Writer, Sheet);
    // The answer is not needed: after a gathering another reading always follows, and Run learns
    // it from FAnotherPass.
    NetworkPassFollows();
}

// The picture file, and the report's pages of it.
void TJournalRun::Draw(TJournalReport* Report) const
{
    if (!FDiagram)
    {
        return;
    }
    if (Report != nullptr)
    {
        // The pages are handed over before CommitReport writes the report out.
        Report->SetDiagram(FDiagram->Pages(DiagramPageRows));
    }
    if (FOptions.Diagram.empty())
    {
        return;
    }
    try
    {
        TSafeOutputFile File(FOptions.Diagram);
        File.Stream() << FDiagram->Svg();
        File.Commit();
    }
    catch (const TOutputError& Error)
    {
        // The stream's error does not say which of the run's files failed, so the path is added
        // here, as with the result and the report.
        throw TUnusableFile(FileMessage(FOptions.Diagram, Error.what()));
    }
}

// Runs before anything is opened for writing, so that a mistaken option cannot destroy an input or
// make two outputs share one file.
void TJournalRun::CheckPaths() const
{
    const std::filesystem::path& Journal = FOptions.Journal;
    std::error_code Error;
    // The form with an error code does not throw: a path that cannot be examined counts as
    // missing.
    if (!std::filesystem::exists(Journal, Error))
    {
        throw TUnusableFile(FileMessage(Journal, "нет такого файла"));
    }
    if (std::filesystem::is_directory(Journal, Error))
    {
        throw TUnusableFile(FileMessage(Journal, "это папка, а не файл журнала"));
    }
    if (WritesResultFile() && IsSameFile(Journal, FResultPath))
    {
        throw TUnusableFile(FileMessage(FResultPath,
                                        "это сам журнал; журнал только читается, результат "
                                        "записывается в другой файл (ключ -o)"));
    }
    // The consumer list is an input as the journal is: only read.
    const bool LoadsApart = FOptions.JoinLoads && !FOptions.Loads.empty();
    if (LoadsApart && WritesResultFile() && IsSameFile(FOptions.Loads, FResultPath))
    {
        throw TUnusableFile(FileMessage(FResultPath,
                                        "это список нагрузок (--loads); он только читается, "
                                        "результат записывается в другой файл (ключ -o)"));
    }
    if (!FOptions.Report.empty() &&
        (IsSameFile(Journal, FOptions.Report) ||
         (LoadsApart && IsSameFile(FOptions.Loads, FOptions.Report)) ||
         (WritesResultFile() && IsSameFile(FResultPath, FOptions.Report))))
    {
        throw TUnusableFile(
            FileMessage(FOptions.Report,
                        "отчёт нельзя записать поверх журнала, списка нагрузок или результата"));
    }
    if (!FOptions.Diagram.empty() &&
        (IsSameFile(Journal, FOptions.Diagram) ||
         (WritesResultFile() && IsSameFile(FResultPath, FOptions.Diagram)) ||
         (!FOptions.Report.empty() && IsSameFile(FOptions.Report, FOptions.Diagram))))
    {
        throw TUnusableFile(FileMessage(
            FOptions.Diagram, "схему нельзя записать поверх журнала, результата или отчёта"));
    }
}

void TJournalRun::LoadCatalogue()
{
    FCataloguePath = FindCatalogue(FOptions);
    // A missing catalogue is only a warning, since lines that give no brand can still be
    // calculated. One that is found but cannot be read ends the run.
    if (FCataloguePath.empty())
    {
        FErr << "Каталог марок кабелей «Cables.csv» не найден: строки с маркой кабеля не будут "
                "рассчитаны (укажите каталог ключом --catalogue).\n";
        FCalculator.SetCatalogueName("Cables.csv");
        return;
    }
    FCalculator.SetCatalogueName(PathText(FCataloguePath.filename()));
    try
    {
        ReadCableCatalogue(FCataloguePath, [this](TCatalogueEntry&& Entry)
                           { FCalculator.AppendCatalogueEntry(std::move(Entry)); });
    }
    catch (const TCatalogueError& Error)
    {
        // The message is passed on as it stands, without FileMessage around it.
        throw TUnusableFile(Error.what());
    }
}

// Today's date as the report gives it, by the calendar of Greenwich.
std::string TodayText()
{
    const std::chrono::year_month_day Today{
        std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now())};
    // Two digits for the day, two for the month, four for the year and two points make 10
    // characters, and the closing zero fits as well.
    std::array<char, 16> Text{};
    const int Length = std::snprintf(
        Text.data(), Text.size(), "%02u.%02u.%04d", static_cast<unsigned>(Today.day()),
        static_cast<unsigned>(Today.month()), static_cast<int>(Today.year()));
    // snprintf returns a negative number on failure; the text is then empty rather than of a huge
    // size.
    return std::string(Text.data(), static_cast<std::size_t>(std::max(Length, 0)));
}

std::unique_ptr<TJournalReport> TJournalRun::OpenReport(char DecimalMark) const
{
    if (FOptions.Report.empty())
    {
        // Null means that no report was asked for; the processor, Draw and CommitReport all take
        // it so.
        return nullptr;
    }
    TReportHead Head;
    Head.JournalName = PathText(FOptions.Journal.filename());
    Head.CatalogueName =
        FCataloguePath.empty() ? std::string("не найден") : PathText(FCataloguePath.filename());
    Head.Title = FOptions.Title;
    Head.Project = FOptions.Project;
    Head.Revision = FOptions.Revision;
    Head.Author = FOptions.Author;
    Head.Checker = FOptions.Checker;
    Head.NormController = FOptions.NormController;
    Head.Approver = FOptions.Approver;
    Head.Date = TodayText();
    Head.DecimalMark = DecimalMark;
    Head.Allowance = FOptions.Allowance;
    try
    {
        return std::make_unique<TJournalReport>(FOptions.Report, std::move(Head));
    }
    catch (const TOutputError& Error)
    {
        // Thrown when the report cannot be started, before a line of the journal has been checked.
        throw TUnusableFile(FileMessage(FOptions.Report, Error.what()));
    }
}

void TJournalRun::ListFailure(const std::string& Message)
{
    // No reading can follow a Plain one, so its failures are told at once. Those of a First or
    // Network reading wait for NetworkPassFollows, as the next reading may drop them.
    if (FPass == TPass::Plain)
    {
        FFailures.Tell(Message);
    }
    else
    {
        FFailures.Hold(Message);
    }
}

// A board that lines leave from, fed by no line, whose name is no known source: said
// once, as a notice; its lines are summed from its busbars.
void TJournalRun::ListUnexplainedSources() const
{
    // The network must have been built, so Run asks for this only when the last pass was Network.
    const std::vector<std::string> Names = FNetwork.UnexplainedSources();
    if (Names.empty())
    {
        return;
    }
    if (FProgress)
    {
        // Ends the progress display before the notice is written.
        FProgress(TJournalProgressStep{.Done = true});
    }
    std::string Text;
    for (const std::string& Name : Names)
    {
        Text += (Text.empty() ? "" : ", ") + Name;
    }
    FErr << "Внимание: «Откуда» называет щиты, которые не питает ни одна строка журнала и "
            "которые не похожи на источник (ГРЩ, АРЩ, генератор, аккумуляторы, питание с "
            "берега): "
         << Text << "; падение для их потребителей считается от их шин.\n";
}

void TJournalRun::Finish()
{
    // The list on the error stream may be shorter than the number of failures; the remainder is
    // given as a count with the column that holds them.
    if (FFailures.Untold() > 0)
    {
        FErr << "… и ещё " << FFailures.Untold() << " строк с ошибками (все — в столбце «"
             << ResultColumnNames()[static_cast<std::size_t>(TResultColumn::Error)]
             << "» результата).\n";
    }
    FOut << SummaryLine(FSummary) << '\n';
    if (!FSummary.Laid.empty())
    {
        FOut << "Проложено не по проекту и проходит проверку:\n";
        for (const std::string& Line : FSummary.Laid)
        {
            FOut << "  " << Line << '\n';
        }
    }
    if (!FSummary.Columns.empty())
    {
        FOut << "Столбцы журнала:\n";
        for (const std::string& Line : FSummary.Columns)
        {
            FOut << "  " << Line << '\n';
        }
    }
    if (WritesResultFile())
    {
        FOut << "Результат: «" << PathText(FResultPath) << "»\n";
    }
    if (!FOptions.Report.empty())
    {
        FOut << "Отчёт: «" << PathText(FOptions.Report) << "»\n";
    }
    if (!FOptions.Diagram.empty())
    {
        // The diagram exists only when the journal has feeders. Without them no picture file was
        // written, and the reason is printed in place of its path.
        if (FDiagram)
        {
            FOut << "Схема: «" << PathText(FOptions.Diagram) << "»\n";
        }
        else
        {
            FOut << "Схема не нарисована: ни одна строка журнала не питает щит, от которого "
                    "уходят другие строки («Куда» одной строки — «Откуда» других).\n";
        }
    }
}

void TJournalRun::CommitReport(TJournalReport* Report) const
{
    if (Report == nullptr)
    {
        return;
    }
    try
    {
        Report->Commit(FSummary);
    }
    catch (const TOutputError& Error)
    {
        throw TUnusableFile(FileMessage(FOptions.Report, Error.what()));
    }
}

// The progress is told from the start: a workbook's size is known before its first row.
void TJournalRun::Process(TJournalProcessor& Processor, TJournalRows& Rows,
                          TJournalResultWriter& Writer, const TXlsxJournalRows* Sheet)
{
    // Told stands between the processor and the rows, so the processor must read from it and not
    // from Rows, or no progress would be seen.
    TToldRows Told(Rows, Sheet, FProgress);
    Told.Tell(false);
    Processor.Process(Told, Writer);
    Told.Tell(true);
}

// The consumer list of --loads, read whole before the journal's first line.
std::optional<TLoadTable> TJournalRun::OpenLoads(const TJournalFormat& Format) const
{
    if (!FOptions.JoinLoads)
    {
        return std::nullopt;
    }
    // Opened again for each reading. The processor keeps only a pointer to the table, so the
    // caller must hold it until the reading is over.
    return OpenLoadTable(FOptions, Format.Dialect.Encoding);
}

// The rows go to the caller's writer; no result file.
void TJournalRun::CheckInto(TJournalRows& Rows, const TJournalFormat& Format,
                            TXlsxJournalRows* Sheet)
{
    const std::unique_ptr<TJournalReport> Report = OpenReport(Format.Dialect.DecimalMark);
    TJournalProcessor Processor(FCalculator, Format, Report.get(), FailureSink());
    std::optional<TLoadTable> Loads = OpenLoads(Format);
    if (Loads)
    {
        Processor.JoinLoads(*Loads);
    }
    SetUpNetwork(Processor);
    // Asked for a new writer in each reading. Rows given to an earlier one belong to a dropped
    // reading, so the caller must take the last writer's rows as the result.
    const std::unique_ptr<TJournalResultWriter> Writer = FOptions.ResultRows(Format);
    Process(Processor, Rows, *Writer, Sheet);
    // Copied before the report is committed, because CommitReport writes its head from FSummary.
    FSummary = Processor.Summary();
    if (NetworkPassFollows())
    {
        // Report goes out of scope uncommitted, and its destructor removes the side file with the
        // dropped reading's lines.
        return;
    }
    Draw(Report.get());
    CommitReport(Report.get());
}

void TJournalRun::Check(TJournalRows& Rows, const TJournalFormat& Format, TXlsxJournalRows* Sheet)
{
    // Comes before the choice of output, as a gathering writes to neither kind.
    if (FPass == TPass::Gather)
    {
        Gather(Rows, Format, Sheet);
        return;
    }
    if (!WritesResultFile())
    {
        CheckInto(Rows, Format, Sheet);
        return;
    }
    // Optional, so that it can be opened inside the try and still live to the end. It is declared
    // before Csv and Writer, which write to its stream, and so is destroyed after them.
    std::optional<TSafeOutputFile> Result;
    try
    {
        Result.emplace(FResultPath);
    }
    catch (const TOutputError& Error)
    {
        throw TUnusableFile(FileMessage(FResultPath, Error.what()));
    }
    const std::unique_ptr<TJournalReport> Report = OpenReport(Format.Dialect.DecimalMark);
    TJournalProcessor Processor(FCalculator, Format, Report.get(), FailureSink());
    std::optional<TLoadTable> Loads = OpenLoads(Format);
    if (Loads)
    {
        Processor.JoinLoads(*Loads);
    }
    std::optional<TCsvWriter> Csv;
    std::unique_ptr<TJournalResultWriter> Writer;
    // The result's own path decides its kind, not the journal's: a CSV journal can give a
    // workbook, and then Sheet is null and the sheet gets a default name.
    if (IsWorkbookPath(FResultPath))
    {
        Writer = std::make_unique<TXlsxResultWriter>(
            Result->Stream(), Sheet != nullptr ? Sheet->SheetName() : std::string("Журнал"),
            Format.HeaderRow, Format.HeaderTop(), Sheet, Format.Dialect.Encoding,
            FOptions.Allowance);
    }
    else
    {
        Csv.emplace(Result->Stream(), Format.Dialect);
        // The byte order mark has to come before any record, so it is written before the writer
        // gets the stream.
        Csv->WriteBom();
        Writer = std::make_unique<TCsvResultWriter>(*Csv, Sheet == nullptr);
    }
    SetUpNetwork(Processor);
    try
    {
        Process(Processor, Rows, *Writer, Sheet);
    }
    catch (const std::length_error& Error)
    {
        // A result too long for its format is the result file's trouble, so the message names that
        // file and not the journal.
        throw TUnusableFile(FileMessage(FResultPath, Error.what()));
    }
    FSummary = Processor.Summary();
    if (NetworkPassFollows())
    {
        // Result is left uncommitted: what this reading wrote is dropped, and the next one opens
        // the file anew.
        return;
    }
    // The picture comes first, then the result, then the report. A picture that fails to be
    // written thus stops the run before the result is committed, while a failing report leaves the
    // result in place.
    Draw(Report.get());
    try
    {
        Result->Commit();
    }
    catch (const TOutputError& Error)
    {
        throw TUnusableFile(FileMessage(FResultPath, Error.what()));
    }
    CommitReport(Report.get());
}

// One pass over the journal, read from its start.
void TJournalRun::CheckJournal()
{
    if (IsWorkbookFile(FOptions.Journal))
    {
        // Source and reader are made anew in each pass, so each reading starts at the first row
        // and detects the format again.
        TXlsxJournalRows Sheet(FOptions.Journal, FOptions.Sheet);
        const TJournalFormat Format = Sheet.DetectFormat();
        // The sheet is passed twice: as the rows to read, and as the workbook itself for its name,
        // its progress and the result writer.
        Check(Sheet, Format, &Sheet);
    }
    else
    {
        std::ifstream Journal(FOptions.Journal, std::ios::in | std::ios::binary);
        if (!Journal.is_open())
        {
            throw TUnusableFile(FileMessage(FOptions.Journal, "файл не открывается для чтения"));
        }
        TCsvReader Reader(Journal);
        const TJournalFormat Format = DetectJournalFormat(Reader);
        Check(Reader, Format, nullptr);
    }
}

int TJournalRun::Run()
{
    CheckPaths();
    LoadCatalogue();

    if (const std::string Cause = NotAWorkbookCause(FOptions.Journal); !Cause.empty())
    {
        throw TUnusableFile(FileMessage(FOptions.Journal, Cause));
    }
    try
    {
        CheckJournal();
        // The loop ends because First and Gather never come back and the Network rounds are
        // bounded. A long journal with 3 boards takes at most 6 readings: First, Gather, Network
        // and 3 repeats.
        while (FAnotherPass)
        {
            CheckJournal();
        }
        if (FPass == TPass::Network)
        {
            ListUnexplainedSources();
        }
    }
    catch (const TJournalFormatError& Error)
    {
        // The readers' errors carry no path. Each kind is turned into a TUnusableFile naming the
        // journal, the one kind RunJournal catches.
        throw TUnusableFile(FileMessage(FOptions.Journal, Error.what()));
    }
    catch (const TCsvReadError& Error)
    {
        throw TUnusableFile(FileMessage(FOptions.Journal, Error.what()));
    }
    catch (const TWorkbookError& Error)
    {
        throw TUnusableFile(FileMessage(FOptions.Journal, Error.what()));
    }
    catch (const TZipError& Error)
    {
        throw TUnusableFile(FileMessage(FOptions.Journal, Error.what()));
    }
    catch (const TXmlError& Error)
    {
        throw TUnusableFile(FileMessage(FOptions.Journal, Error.what()));
    }
    Finish();
    // Failed lines give a code of their own: the run itself succeeded and its result is written.
    return FSummary.Failed > 0 ? JournalLinesFailed : JournalPassed;
}

} // namespace

std::filesystem::path FindCatalogue(const TJournalOptions& Options)
{
    if (!Options.Catalogue.empty())
    {
        // A path given by the user is returned without a look at the disk, so a mistyped one is
        // not quietly replaced by a catalogue from the search places.
        return Options.Catalogue;
    }
    for (const std::filesystem::path& Place : Options.CatalogueSearch)
    {
        // A place that cannot be examined is passed over like a missing one; the first regular
        // file in the order given wins.
        std::error_code Error;
        if (std::filesystem::is_regular_file(Place, Error))
        {
            return Place;
        }
    }
    return {};
}

std::filesystem::path DefaultResultPath(const std::filesystem::path& Journal)
{
    std::filesystem::path Result = Journal;
    // Only the last extension is taken off: "deck.2.csv" becomes "deck.2.result.csv". The new one
    // depends on what IsWorkbookFile finds the journal to be.
    Result.replace_extension();
    Result += IsWorkbookFile(Journal) ? ".result.xlsx" : ".result.csv";
    return Result;
}

int RunJournal(const TJournalOptions& Options, std::ostream& Out, std::ostream& Err,
               const TJournalProgress& Progress, TJournalSummary* Summary)
{
    try
    {
        TJournalRun Run(Options, Out, Err, Progress);
        const int Code = Run.Run();
        // Filled only when the run comes to its end; after an unusable file the caller's summary
        // is left as it was.
        if (Summary != nullptr)
        {
            *Summary = Run.Summary();
        }
        return Code;
    }
    catch (const TUnusableFile& Error)
    {
        // Exceptions of other kinds are not caught here and reach the caller.
        Err << Error.what() << '\n';
        return JournalUnusable;
    }
}

std::string LoadsError(const TJournalOptions& Options)
{
    try
    {
        // Opened only to see whether it fails, and the table is thrown away. There is no journal
        // here to take an encoding from, so UTF-8 is passed. An empty return means that the list
        // can be used.
        OpenLoadTable(Options, TEncoding::Utf8);
    }
    catch (const TUnusableFile& Error)
    {
        return Error.what();
    }
    return {};
}
