#pragma once

// A whole journal checked: read record by record, each line computed and written to the
// result at once, the report put together at the end.

#include "JournalFormat.h"
#include "JournalResultWriter.h"
#include "JournalSummary.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <functional>
#include <memory>
#include <ostream>
#include <vector>

inline constexpr int JournalPassed = 0;
inline constexpr int JournalLinesFailed = 1;
inline constexpr int JournalUnusable = 2;

// Makes the writer that receives the result's rows, given the journal's format.
using TResultRowsFactory =
    std::function<std::unique_ptr<TJournalResultWriter>(const TJournalFormat& Format)>;

struct TJournalOptions
{
    std::filesystem::path Journal;
    std::string Sheet;               // a workbook's sheet to check; empty: the first
    std::filesystem::path Result;    // empty: beside the journal, NAME.result.csv or .xlsx
    std::filesystem::path Report;    // empty: no report
    std::filesystem::path Diagram;   // the network's single-line diagram, SVG; empty: none
    std::filesystem::path Catalogue; // empty: the first of CatalogueSearch that exists
    // The consumer list the lines take their loads from (--loads FILE[:SHEET]) when
    // JoinLoads: a CSV file or a workbook's sheet (the first when LoadsSheet is empty);
    // an empty Loads is the journal's own workbook.
    bool JoinLoads = false;
    std::filesystem::path Loads;
    std::string LoadsSheet;
    std::vector<std::filesystem::path> CatalogueSearch;
    // The report's particulars, UTF-8; empty ones are left out.
    std::string Title;
    std::string Project;
    std::string Revision;
    std::string Author; // «Разработал»
    // The title block's other names: «Проверил», «Н. контроль», «Утвердил».
    std::string Checker;
    std::string NormController;
    std::string Approver;
    // Per cent added to the cable to order for cutting, in the report and the workbook.
    double Allowance = 0.0;
    // When set, the result's rows go to the writer it makes and no result file is
    // written: a window checks first and saves only when it is asked to.
    TResultRowsFactory ResultRows;
};

// How far a run has come: the records read and, for a workbook, the part of its sheet
// read — bytes of the sheet's XML, of the size its zip's directory declares before the
// reading starts (both 0 for a CSV journal).
struct TJournalProgressStep
{
    std::size_t Records = 0;
    std::uint64_t Read = 0;
    std::uint64_t Size = 0;
    bool Done = false;
};

// Called now and then while the records are read; with Done on the last call, and before
// a message is written to the error stream, so that the message stands on a line of its
// own.
using TJournalProgress = std::function<void(const TJournalProgressStep& Step)>;

// The catalogue the check reads: the one named, else the first of CatalogueSearch that
// exists; empty when there is none.
std::filesystem::path FindCatalogue(const TJournalOptions& Options);

// The result's path when none is given: NAME.result.csv beside a CSV journal,
// NAME.result.xlsx beside a workbook.
std::filesystem::path DefaultResultPath(const std::filesystem::path& Journal);

// Checks the journal. Out gets the summary, Err the messages: the failed lines and why
// the file could not be used. Returns JournalPassed, JournalLinesFailed or
// JournalUnusable. Summary, when given, receives the figures.
int RunJournal(const TJournalOptions& Options, std::ostream& Out, std::ostream& Err,
               const TJournalProgress& Progress = {}, TJournalSummary* Summary = nullptr);

// Why the consumer list Options name (Loads, LoadsSheet) cannot be read, as the check
// says it; empty when it can. Whether it joins the journal shows only in the check.
std::string LoadsError(const TJournalOptions& Options);
