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
    : FCalculator(Calculator), FFormat(Format), FReport(Report), FOnFailure(std::move(OnFailure)),
      FResultFields(Format.Dialect.DecimalMark, Format.Dialect.Encoding)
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

void TJournalProcessor::WriteHeader(const TCsvRecord& Record, TCsvWriter& Writer)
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
    if (FLayout->HasFaultColumns())
    {
        FResultFields.AddFaultColumns();
    }
    WriteInputFields(Record, Writer);
    for (std::size_t Column = 0; Column < FResultFields.Columns(); ++Column)
    {
        Writer.WriteSeparator();
        Writer.WriteText(ResultColumnNames()[Column]);
    }
    WriteExtraFields(Record, Writer);
    Writer.EndRecord();
}

void TJournalProcessor::WriteInputFields(const TCsvRecord& Record, TCsvWriter& Writer) const
{
    if (FLayout->KeepsAll && Record.Fields.size() == FLayout->FieldCount())
    {
        Writer.WriteRaw(Record.Raw); // the fields with their separators, as they were
        return;
    }
    bool First = true;
    for (std::size_t Index = 0; Index < FLayout->FieldCount(); ++Index)
    {
        if (!FLayout->Kept[Index])
        {
            continue;
        }
        if (!First)
        {
            Writer.WriteSeparator();
        }
        First = false;
        if (Index < Record.Fields.size())
        {
            Writer.WriteRaw(Record.Fields[Index].Raw);
        }
    }
}

bool TJournalProcessor::HasExtraFields(const TCsvRecord& Record) const
{
    for (std::size_t Index = FLayout->FieldCount(); Index < Record.Fields.size(); ++Index)
    {
        if (!TrimmedCell(Record.Fields[Index].Value).empty())
        {
            return true;
        }
    }
    return false;
}

// Fields beyond the header's are kept after the results, so that none is lost and the
// results still stand under their headings.
void TJournalProcessor::WriteExtraFields(const TCsvRecord& Record, TCsvWriter& Writer) const
{
    if (!HasExtraFields(Record))
    {
        return;
    }
    for (std::size_t Index = FLayout->FieldCount(); Index < Record.Fields.size(); ++Index)
    {
        Writer.WriteSeparator();
        Writer.WriteRaw(Record.Fields[Index].Raw);
    }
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

void TJournalProcessor::ProcessLine(const TCsvRecord& Record, std::size_t Row, TCsvWriter& Writer)
{
    FError.clear();
    TRowKind Kind = TRowKind::Bad;
    std::string Problem;
    if (Record.UnclosedQuote)
    {
        Problem = "кавычка открыта и не закрыта; строка прочитана так, как будто кавычек нет";
    }
    else if (HasExtraFields(Record))
    {
        Problem = "в строке больше полей, чем столбцов в заголовке (" +
                  std::to_string(Record.Fields.size()) + " вместо " +
                  std::to_string(FLayout->FieldCount()) + "); лишние записаны после результата";
    }
    else
    {
        Kind = FParser->Parse(Record, FLine, Problem);
    }

    WriteInputFields(Record, Writer);
    if (Kind == TRowKind::Blank)
    {
        FResultFields.WriteEmpty(Writer);
        Writer.EndRecord();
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
        Fail(Row, Problem);
    }
    FResultFields.Write(FResult, FError, Writer);
    WriteExtraFields(Record, Writer);
    Writer.EndRecord();

    if (FError.empty())
    {
        if (FReport)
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

void TJournalProcessor::Process(TCsvReader& Reader, TCsvWriter& Writer, const TProgress& Progress)
{
    TCsvRecord Record;
    std::size_t Row = 0;
    while (Reader.Next(Record))
    {
        ++Row;
        if (Row < FFormat.HeaderRow)
        {
            Writer.WriteRaw(Record.Raw); // a title above the header, as it was
            Writer.EndRecord();
        }
        else if (Row == FFormat.HeaderRow)
        {
            WriteHeader(Record, Writer);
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
    if (Progress)
    {
        Progress(Row, true);
    }
}
