/*
 * Receives a journal's reading row by row and keeps in the caller's vector only the lines whose
 * outcome failed, each with its cells, result and shared headers. When an order is given, each
 * line's outcome also goes into it. The vector and the order belong to the caller and must outlive
 * the collector. Title, header, blank and data rows each look at the stop token first, so a stop
 * leaves the reading as an exception.
 */
#include "FailureCollector.h"

#include "JournalColumns.h"
#include "JournalValues.h"
#include "TextEncoding.h"

#include <utility>

TFailureCollector::TFailureCollector(const TJournalFormat& Format, std::vector<TFailedLine>& Failed,
                                     std::stop_token Stop, TCableOrder* Order)
    : FFormat(Format), FFailed(Failed), FStop(std::move(Stop)), FOrder(Order)
{
    // A journal whose lines feed boards is read again; the last reading's lines count.
    FFailed.clear();
    // Cables added by an earlier reading would be counted twice, so the caller's order is replaced
    // in place by an empty one that keeps its allowance.
    if (FOrder != nullptr)
    {
        *FOrder = TCableOrder(FOrder->Allowance());
    }
}

void TFailureCollector::StopWhenAsked() const
{
    if (FStop.stop_requested())
    {
        throw TCheckStopped{};
    }
}

void TFailureCollector::Title(const TCsvRecord& /*Record*/)
{
    StopWhenAsked();
}

void TFailureCollector::Header(const TCsvRecord& /*Record*/, const TJournalLayout& Layout)
{
    StopWhenAsked();
    FFaultColumns = Layout.HasFaultColumns();
}

void TFailureCollector::Blank(const TCsvRecord& /*Record*/, const TJournalLayout& /*Layout*/)
{
    StopWhenAsked();
}

std::string TFailureCollector::Cell(const TCsvRecord& Record, std::size_t Field) const
{
    // A record may have fewer fields than the layout; a field it lacks reads as an empty cell.
    if (Field >= Record.Fields.size())
    {
        return {};
    }
    return std::string(TrimmedCell(ToUtf8(Record.Fields[Field].Value, FFormat.Dialect.Encoding)));
}

// Each kept column gets its CellEnd even when the record lacks the field, so the nth cell stays
// under the nth header. With fields 0 and 2 kept, a record of two fields "7" and "x" gives "7",
// CellEnd, CellEnd.
std::string TFailureCollector::Cells(const TCsvRecord& Record, const TJournalLayout& Layout) const
{
    std::string Cells;
    for (std::size_t Field = 0; Field < Layout.FieldCount(); ++Field)
    {
        if (Layout.Kept[Field])
        {
            Cells += Cell(Record, Field);
            Cells += CellEnd;
        }
    }
    return Cells;
}

void TFailureCollector::Line(const TCsvRecord& Record, const TJournalLayout& Layout,
                             const TLineOutcome& Outcome, const TResultCells& /*Cells*/)
{
    StopWhenAsked();
    // This comes before the test for failure because lines that passed need cable too.
    if (FOrder != nullptr)
    {
        FOrder->Add(Outcome);
    }
    if (!Outcome.Failed())
    {
        return;
    }
    TFailedLine Failed;
    Failed.Row = Outcome.Row;
    Failed.Position = Outcome.Position;
    Failed.Consumer = Outcome.Consumer;
    Failed.Message = Outcome.Message;
    // The first failed line builds the headers, with the same Kept filter as Cells; later failures
    // share that vector, and a reading without failures builds none.
    if (!FHeaders)
    {
        std::vector<std::string> Kept;
        for (std::size_t Field = 0; Field < Layout.FieldCount(); ++Field)
        {
            if (Layout.Kept[Field])
            {
                Kept.push_back(Layout.Headers[Field]);
            }
        }
        FHeaders = std::make_shared<const std::vector<std::string>>(std::move(Kept));
    }
    Failed.Headers = FHeaders;
    Failed.Cells = Cells(Record, Layout);
    Failed.Result = Outcome.Result;
    Failed.DecimalMark = FFormat.Dialect.DecimalMark;
    Failed.FaultColumns = FFaultColumns;
    FFailed.push_back(std::move(Failed));
}

void TFailureCollector::Finish(const TJournalSummary& /*Summary*/) {}
