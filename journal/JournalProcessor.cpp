#include "JournalProcessor.h"

#include "JournalValues.h"

#include <string_view>
#include <utility>

namespace
{

// How often the progress is told, in records.
constexpr std::size_t ProgressStep = 8192;

} // namespace

TJournalProcessor::TJournalProcessor(TJournalCalculator& Calculator, const TJournalFormat& Format,
                                     TJournalReport* Report, TFailureSink OnFailure)
    : FCalculator(Calculator), FFormat(Format), FReport(Report), FOnFailure(std::move(OnFailure))
{
}

void TJournalProcessor::Fail(std::size_t Row, const std::string& Message)
{
    FError = "Строка " + std::to_string(Row) + ": " + Message;
    if (FOnFailure)
    {
        FOnFailure(FError);
    }
}

void TJournalProcessor::ReadHeader(const TCsvRecord& Record)
{
    try
    {
        FLayout = ReadLayout(Record, FFormat.Dialect.Encoding);
    }
    catch (const TLayoutError& Error)
    {
        throw TJournalFormatError(Error.what());
    }
    FParser.emplace(*FLayout, FFormat.Dialect.Encoding);
}

std::string TJournalProcessor::CellText(const TCsvRecord& Record, TColumn Column) const
{
    const std::size_t Index = FLayout->At(Column);
    if (Index >= Record.Fields.size())
    {
        return {};
    }
    return std::string(TrimmedCell(ToUtf8(Record.Fields[Index].Value, FFormat.Dialect.Encoding)));
}

void TJournalProcessor::AddHeadingToReport(const TCsvRecord& Record, std::size_t Row)
{
    std::string Text;
    for (const TColumn Column : {TColumn::Position, TColumn::Consumer, TColumn::From, TColumn::To})
    {
        const std::string Cell = CellText(Record, Column);
        if (!Cell.empty())
        {
            Text += (Text.empty() ? "" : " ") + Cell;
        }
    }
    if (!Text.empty())
    {
        FReport->AddHeading(Row, Text);
    }
}

void TJournalProcessor::AddToReport(const TCsvRecord& Record, std::size_t Row, TRowKind Kind)
{
    TReportLine Line;
    Line.Row = Row;
    Line.Position = CellText(Record, TColumn::Position);
    Line.Consumer = CellText(Record, TColumn::Consumer);
    Line.From = CellText(Record, TColumn::From);
    Line.To = CellText(Record, TColumn::To);
    if (Kind == TRowKind::Line)
    {
        Line.Load = FLine.LoadIsPower ? CellText(Record, TColumn::Power) + " кВт"
                                      : CellText(Record, TColumn::Current) + " А";
        Line.Voltage = FLine.Voltage ? std::string(*FLine.Voltage) : "380";
        Line.Cable = FCalculator.CableName(FLine);
    }
    else
    {
        Line.Load = CellText(Record, TColumn::Power) + CellText(Record, TColumn::Current);
        Line.Voltage = CellText(Record, TColumn::Voltage);
        Line.Cable = CellText(Record, TColumn::Brand) + CellText(Record, TColumn::Material);
    }
    Line.Length = CellText(Record, TColumn::Length);
    FReport->AddLine(Line, FResult, FError);
}

void TJournalProcessor::ProcessLine(const TCsvRecord& Record, std::size_t Row,
                                    TJournalResultWriter& Writer)
{
    FError.clear();
    TRowKind Kind = TRowKind::Bad;
    std::string Problem;
    if (Record.UnclosedQuote)
    {
        Problem = "кавычка открыта и не закрыта; строка прочитана так, как будто кавычек нет";
    }
    else if (HasExtraFields(Record, *FLayout))
    {
        Problem = "в строке больше полей, чем столбцов в заголовке (" +
                  std::to_string(Record.Fields.size()) + " вместо " +
                  std::to_string(FLayout->FieldCount()) + "); лишние записаны после результата";
    }
    else
    {
        Kind = FParser->Parse(Record, FLine, Problem);
    }

    if (Kind == TRowKind::Blank)
    {
        Writer.Blank(Record, *FLayout);
        if (FReport)
        {
            AddHeadingToReport(Record, Row);
        }
        return;
    }
    FResult.Computed = false;
    FResult.LoadComputed = false;
    FResult.Replacement.reset();
    FResult.Governing = TGoverning::None;
    FResult.Error.clear();
    if (Kind == TRowKind::Line)
    {
        FCalculator.Compute(FLine, FResult);
        Problem = FResult.Error;
    }
    if (!Problem.empty())
    {
        Fail(Row, std::move(Problem));
    }
    Writer.Line(Record, *FLayout, FResult, FError);

    if (FError.empty())
    {
        if (FReport || Writer.WantsTotals())
        {
            const std::string Cable = FCalculator.CableName(FLine);
            FSummary.Add(FResult, &Cable);
        }
        else
        {
            FSummary.Add(FResult, nullptr);
        }
    }
    else
    {
        FSummary.AddFailed();
    }
    if (FReport)
    {
        AddToReport(Record, Row, Kind);
    }
}

void TJournalProcessor::Process(TJournalRows& Rows, TJournalResultWriter& Writer,
                                const TProgress& Progress)
{
    TCsvRecord Record;
    std::size_t Row = 0;
    while (Rows.Next(Record))
    {
        ++Row;
        if (Row < FFormat.HeaderRow)
        {
            Writer.Title(Record);
        }
        else if (Row == FFormat.HeaderRow)
        {
            ReadHeader(Record);
            Writer.Header(Record, *FLayout);
        }
        else
        {
            ProcessLine(Record, Row, Writer);
        }
        if (Progress && Row % ProgressStep == 0)
        {
            Progress(Row, false);
        }
    }
    Writer.Finish(FSummary);
    if (Progress)
    {
        Progress(Row, true);
    }
}
