#pragma once

// The journal's report: one self-contained HTML file in Russian, laid out for A4
// landscape, for the two who read it: the buyer who orders the cable and the register's
// surveyor who approves the design. A head with the document's particulars and the
// register's rules the lines follow, a summary, the cable to order by brand, cores and
// cross-section (replacements for failed lines included and marked), the lines to change,
// then every line in one row with its conditions and short bars of its load and of its
// voltage drop against their limits, what is wrong with a failed line under its row, and
// the title block for the signatures. The lines go to side files as they come, so a long
// journal is never held in memory; the order is kept by cable, and the report is put
// together at the end.

#include "CableOrder.h"
#include "JournalSummary.h"
#include "LineOutcome.h"
#include "ResultCells.h"
#include "SafeOutputFile.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string_view>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

// The document's particulars; empty ones are left out.
struct TReportHead
{
    std::string JournalName; // the file's name, without its folder
    std::string CatalogueName;
    std::string Title;
    std::string Project; // vessel or project
    std::string Revision;
    std::string Author;         // «Разработал»
    std::string Checker;        // «Проверил»
    std::string NormController; // «Н. контроль»
    std::string Approver;       // «Утвердил»
    std::string Date;           // of the check
    char DecimalMark = ',';
    double Allowance = 0.0; // per cent added to the cable to order for cutting
};

struct TReportLine
{
    std::size_t Row = 0; // the spreadsheet's row number
    std::string Position;
    std::string Consumer;
    std::string From;
    std::string To;
    std::string Load; // as given, with its unit
    std::string Voltage;
    std::string Supply;   // "~3", "~1" or "=": alternating current and phases, or direct
    std::string Brand;    // the catalogue's spelling; empty for a line without one
    std::string Material; // insulation and conductor temperature of a line without a brand
    std::string Cores;    // "1", "2", "3" or "4"; empty when the journal does not say
    unsigned CableCount = 1;
    std::string Register; // short codes, explained under the table
    std::string EnvTemp;
    std::string Laying;
    std::string Regime;
    std::string Sheath;
    std::string Length;
    std::optional<double> LengthValue; // m
    std::string Fault; // «Ток КЗ, кА» as written, where the checks took it; carried: empty
};

class TJournalReport
{
public:
    TJournalReport(std::filesystem::path Final, TReportHead Head);
    ~TJournalReport();
    TJournalReport(const TJournalReport&) = delete;
    TJournalReport& operator=(const TJournalReport&) = delete;

    // A title row above the journal's header, its cells joined.
    void AddTitle(const std::string& Text);
    // Each line gets a note of its short-circuit and protection checks.
    void AddFaultColumn() { FFaultColumn = true; }
    // The line's outcome, with the result cells made of it.
    void AddLine(const TReportLine& Line, const TLineOutcome& Outcome, const TResultCells& Cells);
    // A row that heads a group of lines ("Машинное отделение").
    void AddHeading(std::size_t Row, const std::string& Text);
    // The network's single-line diagram, inline SVG pages, put before the lines.
    void SetDiagram(std::string Pages) { FDiagram = std::move(Pages); }
    // Writes the report and renames it into place.
    void Commit(const TJournalSummary& Summary);

private:
    void AddReplacement(const TReportLine& Line, const TLineResult& Result);
    std::string Number(double Value, int Digits) const;
    std::string Section(TSection Value) const;
    std::string Marked(const std::string& Text) const;
    std::string CableText(const TReportLine& Line, std::optional<TSection> Section,
                          unsigned Count) const;
    std::string ShortCableText(const TReportLine& Line, std::optional<TSection> Section,
                               unsigned Count) const;
    std::string SectionStory(const TLineResult& Result) const;
    static std::string_view GoverningCode(TGoverning Governing);
    void AddBars(const TLineResult& Result, const TResultCells& Cells);
    void AddStory(const TLineResult& Result, const std::string& Error);
    std::size_t LineColumnCount() const;
    std::string RulesText() const;
    void WriteSignatures(std::ostream& Out) const;
    void WriteHead(std::ostream& Out) const;
    static void WriteColumns(std::ostream& Out, const TJournalSummary& Summary);
    void WriteSummary(std::ostream& Out, const TJournalSummary& Summary) const;
    void WriteOrderRows(std::ostream& Out, TOrderGroup Group) const;
    void WriteOrder(std::ostream& Out) const;
    void WriteLinesHead(std::ostream& Out) const;
    void WriteDiagram(std::ostream& Out) const;
    void AddSourceDrop(const TLineResult& Result);
    std::string FaultCell(const TReportLine& Line, const TLineResult& Result) const;

    std::filesystem::path FFinal;
    std::filesystem::path FLinesPath;
    std::filesystem::path FReplacementsPath;
    std::ofstream FLines;
    std::ofstream FReplacements;
    TReportHead FHead;
    std::vector<std::string> FTitles;
    TCableOrder FOrder;
    std::size_t FReplacementCount = 0;
    std::string FRow;
    bool FFaultColumn = false;
    std::string FDiagram;
    bool FMarine = false; // a line follows the marine register's rules
    bool FRiver = false;
};
