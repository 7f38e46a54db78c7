#include "FailureCollector.h"

#include "JournalColumns.h"
#include "JournalValues.h"
#include "TextEncoding.h"

#include <utility>

namespace
{

// How often the rows read are told: often enough for a progress bar that moves.
constexpr std::size_t RowsReadStep = 256;

// "Строка 38: сечение …" -> "сечение …": the list shows the row in a column of its own.
std::string_view WithoutRow(std::string_view Error)
{
    const std::size_t Colon = Error.find(": ");
    return Error.starts_with("Строка ") && Colon != std::string_view::npos ? Error.substr(Colon + 2)
                                                                           : Error;
}

} // namespace

TFailureCollector::TFailureCollector(const TJournalFormat& Format, std::vector<TFailedLine>& Failed,
                                     std::stop_token Stop, TRowsRead RowsRead)
    : FFormat(Format), FFailed(Failed), FStop(std::move(Stop)), FRowsRead(std::move(RowsRead))
{
    // A journal whose lines feed boards is read twice; the second reading's lines count.
    FFailed.clear();
}

void TFailureCollector::CountRow()
{
    if (FStop.stop_requested())
    {
        throw TCheckStopped{};
    }
    if (++FRow % RowsReadStep == 0 && FRowsRead)
    {
        FRowsRead(FRow);
    }
}

void TFailureCollector::Title(const TCsvRecord& /*Record*/)
{
    CountRow();
}

void TFailureCollector::Header(const TCsvRecord& /*Record*/, const TJournalLayout& Layout)
{
    CountRow();
    FFaultColumns = Layout.HasFaultColumns();
}

void TFailureCollector::Blank(const TCsvRecord& /*Record*/, const TJournalLayout& /*Layout*/)
{
    CountRow();
}

std::string TFailureCollector::Cell(const TCsvRecord& Record, std::size_t Field) const
{
    if (Field >= Record.Fields.size())
    {
        return {};
    }
    return std::string(TrimmedCell(ToUtf8(Record.Fields[Field].Value, FFormat.Dialect.Encoding)));
}

std::string TFailureCollector::Column(const TCsvRecord& Record, const TJournalLayout& Layout,
                                      TColumn Which) const
{
    return Layout.Has(Which) ? Cell(Record, Layout.At(Which)) : std::string();
}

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
                             const TLineResult& Result, std::string_view Error,
                             const std::string& /*Cable*/)
{
    CountRow();
    if (Error.empty())
    {
        return;
    }
    TFailedLine Failed;
    Failed.Row = FRow;
    Failed.Position = Column(Record, Layout, TColumn::Position);
    Failed.Consumer = Column(Record, Layout, TColumn::Consumer);
    Failed.Message = std::string(WithoutRow(Error));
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
    Failed.Result = Result;
    Failed.Error = std::string(Error);
    Failed.DecimalMark = FFormat.Dialect.DecimalMark;
    Failed.FaultColumns = FFaultColumns;
    FFailed.push_back(std::move(Failed));
}

void TFailureCollector::Finish(const TJournalSummary& /*Summary*/)
{
    if (FRowsRead)
    {
        FRowsRead(FRow);
    }
}
