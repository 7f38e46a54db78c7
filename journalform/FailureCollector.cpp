#include "FailureCollector.h"

#include "CsvWriter.h"
#include "JournalColumns.h"
#include "JournalValues.h"
#include "TextEncoding.h"

#include <sstream>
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
    : FFormat(Format), FFailed(Failed), FStop(std::move(Stop)), FRowsRead(std::move(RowsRead)),
      FResultFields(Format.Dialect.DecimalMark, TEncoding::Utf8)
{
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
    if (Layout.HasFaultColumns())
    {
        FResultFields.AddFaultColumns();
    }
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

TNamedTexts TFailureCollector::Inputs(const TCsvRecord& Record, const TJournalLayout& Layout) const
{
    TNamedTexts Inputs;
    for (std::size_t Field = 0; Field < Layout.FieldCount(); ++Field)
    {
        if (std::string Text = Cell(Record, Field); !Text.empty() && Layout.Kept[Field])
        {
            Inputs.emplace_back(Layout.Headers[Field], std::move(Text));
        }
    }
    return Inputs;
}

// The result columns as the result file writes them, read back from one CSV record.
TNamedTexts TFailureCollector::Results(const TLineResult& Result, std::string_view Error)
{
    const TCsvDialect Dialect{TEncoding::Utf8, ';', "\n", FFormat.Dialect.DecimalMark};
    std::ostringstream Stream;
    {
        TCsvWriter Writer(Stream, Dialect);
        FResultFields.Write(Result, Error, Writer);
        Writer.EndRecord();
        Writer.Flush();
    }
    const std::string Text = Stream.str();
    TCsvRecord Record;
    std::size_t Pos = 0;
    ParseCsvRecord(Text, Pos, true, Dialect.Separator, Text.size() + 1, Record);
    TNamedTexts Results;
    for (std::size_t Column = 0; Column < FResultFields.Columns(); ++Column)
    {
        // The first field is the empty one before the first separator; the error is
        // the details' first line already.
        if (Column != static_cast<std::size_t>(TResultColumn::Error) &&
            Column + 1 < Record.Fields.size() && !Record.Fields[Column + 1].Value.empty())
        {
            Results.emplace_back(std::string(ResultColumnNames()[Column]),
                                 std::string(Record.Fields[Column + 1].Value));
        }
    }
    return Results;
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
    Failed.Inputs = Inputs(Record, Layout);
    Failed.Results = Results(Result, Error);
    FFailed.push_back(std::move(Failed));
}

void TFailureCollector::Finish(const TJournalSummary& /*Summary*/)
{
    if (FRowsRead)
    {
        FRowsRead(FRow);
    }
}
