#pragma once

// The writing room (journal/write/): what leaves the program — the result fields, the CSV
// and workbook writers, the summary and the report. A writer renders lines that the
// readers and checks produced; it may use both rooms, they never use it.

// Where a journal's result goes, row by row as the journal is read: a CSV file in the
// journal's own dialect or a workbook. Every row of the journal gives one row of the
// result: its input cells, then the result columns.

#include "CsvRecord.h"
#include "JournalLayout.h"
#include "JournalSummary.h"
#include "LineOutcome.h"
#include "ResultCells.h"

#include <string>
#include <string_view>

class TJournalResultWriter
{
public:
    virtual ~TJournalResultWriter() = default;

    // A row above the header, as it was.
    virtual void Title(const TCsvRecord& Record) = 0;
    // The header row with the result columns' names after the journal's own.
    virtual void Header(const TCsvRecord& Record, const TJournalLayout& Layout) = 0;
    // A blank row or a heading between groups: its cells, the results left empty.
    virtual void Blank(const TCsvRecord& Record, const TJournalLayout& Layout) = 0;
    // A row of a header of several rows above its lowest: its cells, and above the
    // result columns what a form puts over a group of columns.
    virtual void HeaderAbove(const TCsvRecord& Record, const TJournalLayout& Layout)
    {
        Blank(Record, Layout);
    }
    // A consumer's row with what it came to, and its result cells made of that. The
    // outcome's cable and conditions are given when WantsCables.
    virtual void Line(const TCsvRecord& Record, const TJournalLayout& Layout,
                      const TLineOutcome& Outcome, const TResultCells& Cells) = 0;
    // After the last row, with the figures of the whole journal.
    virtual void Finish(const TJournalSummary& Summary) = 0;
    // True when Line needs each line's cable.
    virtual bool WantsCables() const { return false; }
};
