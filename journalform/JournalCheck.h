#pragma once

// The journal checked for the window, through the same run as korvel-journal, with
// nothing written: the summary as the console prints it and the lines that failed are
// kept in memory. Ends early when asked to stop.

#include "CableOrder.h"
#include "FailedLine.h"
#include "JournalRun.h"
#include "JournalSummary.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <stop_token>
#include <optional>
#include <string>
#include <vector>

struct TJournalCheck
{
    int Code = JournalPassed;               // JournalPassed, JournalLinesFailed or JournalUnusable
    bool Stopped = false;                   // asked to stop before the end; nothing else holds then
    std::optional<TJournalSummary> Summary; // the figures, when the journal could be checked
    std::string Error;              // why the file could not be used, as the console says it
    bool CatalogueUnusable = false; // the catalogue, not the journal, was unusable
    std::vector<TFailedLine> Failed;
    TCableOrder Order; // as the report and the workbook order it
};

// Told how far the check has come, now and then, on the checking thread.
using TRowsProgress = std::function<void(const TJournalProgressStep& Step)>;

// Checks the journal that Options name; their Result and Report are not written.
TJournalCheck CheckJournal(TJournalOptions Options, const std::stop_token& Stop,
                           const TRowsProgress& Progress);

// What writing a result or a report came to.
struct TJournalWrite
{
    bool Stopped = false;
    std::string Error; // the console's message when the file could not be written
};

// Writes the result to Result exactly as `korvel-journal -o Result` writes it.
TJournalWrite SaveJournalResult(TJournalOptions Options, const std::filesystem::path& Result,
                                const std::stop_token& Stop, const TRowsProgress& Progress);

// Writes the HTML report to Report as `korvel-journal --report Report` writes it; no
// result file.
TJournalWrite WriteJournalReport(TJournalOptions Options, const std::filesystem::path& Report,
                                 const std::stop_token& Stop, const TRowsProgress& Progress);

// Why a file is no catalogue, in the words of the check; empty for a catalogue.
std::string CatalogueError(const std::filesystem::path& Catalogue);

// Writes the single-line diagram to Diagram as `korvel-journal --diagram Diagram` draws
// it; no result file. Drawn is false for a journal whose lines feed no board.
TJournalWrite WriteJournalDiagram(TJournalOptions Options, const std::filesystem::path& Diagram,
                                  const std::stop_token& Stop, bool& Drawn);

// The message of a file that could not be used: the last line of the console's errors.
std::string LastMessage(const std::string& Errors);
