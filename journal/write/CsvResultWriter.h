#pragma once

// The result as CSV in the journal's own dialect: the input fields as they stood in the
// file (or, for a worksheet's rows, as texts), the result columns after them.

#include "CsvWriter.h"
#include "JournalResultWriter.h"
#include "ResultFields.h"

class TCsvResultWriter final : public TJournalResultWriter
{
public:
    // RawRecords: the records are CSV text of the same dialect, copied byte for byte.
    TCsvResultWriter(TCsvWriter& Writer, bool RawRecords = true);

    void Title(const TCsvRecord& Record) override;
    void Header(const TCsvRecord& Record, const TJournalLayout& Layout) override;
    void Blank(const TCsvRecord& Record, const TJournalLayout& Layout) override;
    void HeaderAbove(const TCsvRecord& Record, const TJournalLayout& Layout) override;
    void Line(const TCsvRecord& Record, const TJournalLayout& Layout, const TLineOutcome& Outcome,
              const TResultCells& Cells) override;
    void Finish(const TJournalSummary& Summary) override;

private:
    void AddResultColumns(const TJournalLayout& Layout);
    void WriteField(const TCsvField& Field);
    void WriteInputFields(const TCsvRecord& Record, const TJournalLayout& Layout);
    void WriteExtraFields(const TCsvRecord& Record, const TJournalLayout& Layout);

    TCsvWriter& FWriter;
    bool FRawRecords;
    TResultFields FResultFields;
    bool FGroupNamed = false; // the result columns' group, over them in the header's top row
};
