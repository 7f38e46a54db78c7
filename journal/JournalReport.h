#pragma once

// The journal's report: one self-contained HTML file in Russian, laid out for A4
// landscape. A summary, the cable to order per brand and cross-section, then every line
// with a bar of its load against the permissible current and of its voltage drop
// against the limit; lines that fail stand out. The lines go to a side file as they
// come, so a long journal is never held in memory; the report is put together at the end.

#include "JournalLine.h"
#include "JournalSummary.h"
#include "SafeOutputFile.h"

#include <filesystem>
#include <fstream>
#include <string>

struct TReportLine
{
    std::size_t Row = 0; // the spreadsheet's row number
    std::string Position;
    std::string Consumer;
    std::string From;
    std::string To;
    std::string Load; // as given, with its unit
    std::string Voltage;
    std::string Cable; // brand, or insulation and conductor temperature
    std::string Length;
};

class TJournalReport
{
public:
    TJournalReport(std::filesystem::path Final, std::string JournalName, std::string CatalogueName);
    ~TJournalReport();
    TJournalReport(const TJournalReport&) = delete;
    TJournalReport& operator=(const TJournalReport&) = delete;

    // Each line gets a note of its short-circuit and protection checks.
    void AddFaultColumn() { FFaultColumn = true; }
    void AddLine(const TReportLine& Line, const TLineResult& Result, const std::string& Error);
    // A row that heads a group of lines ("Машинное отделение").
    void AddHeading(std::size_t Row, const std::string& Text);
    // Writes the report and renames it into place.
    void Commit(const TJournalSummary& Summary);

private:
    void WriteHead(std::ostream& Out, const TJournalSummary& Summary) const;

    std::filesystem::path FFinal;
    std::filesystem::path FLinesPath;
    std::ofstream FLines;
    std::string FJournalName;
    std::string FCatalogueName;
    std::string FRow;
    bool FFaultColumn = false;
};
