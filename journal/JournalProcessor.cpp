#include "JournalProcessor.h"

#include "JournalValues.h"
#include "QuotedText.h"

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
        FLayout = FFormat.Header.empty() ? ReadLayout(Record, FFormat.Dialect.Encoding)
                                         : ReadLayout(FFormat.Header);
    }
    catch (const TLayoutError& Error)
    {
        throw TJournalFormatError(Error.what());
    }
    if (FLoads != nullptr)
    {
        FLoads->JoinOn(*FLayout);
        FLayout->JoinedFaultColumns = FLoads->Layout().HasFaultColumns();
    }
    FParser.emplace(*FLayout, FFormat.Dialect.Encoding);
    if (FLoads != nullptr)
    {
        FParser->JoinLoads(*FLoads);
    }
    FSummary.Columns = DescribeColumns(*FLayout);
    const auto HasLoad = [](const TJournalLayout& Layout)
    { return Layout.Has(TColumn::Power) || Layout.Has(TColumn::Current); };
    if (!HasLoad(*FLayout) && (FLoads == nullptr || !HasLoad(FLoads->Layout())))
    {
        FSummary.Columns.emplace_back("внимание: в журнале нет ни мощности, ни тока — возьмите "
                                      "нагрузки из списка потребителей (--loads ФАЙЛ[:ЛИСТ])");
    }
    if (FLoads != nullptr)
    {
        for (std::string& Line :
             DescribeJoinedColumns(*FLayout, FLoads->Layout(), FLoads->Key(), FLoads->Name()))
        {
            FSummary.Columns.push_back(std::move(Line));
        }
    }
    FUnreadWatch.emplace(*FLayout, FFormat.Dialect.Encoding);
    if (FLayout->HasFaultColumns())
    {
        FSummary.FaultChecks = true;
        if (FReport)
        {
            FReport->AddFaultColumn();
        }
    }
}

std::string TJournalProcessor::CellText(const TCsvRecord& Record, TColumn Column) const
{
    return FParser->CellText(Record, Column);
}

std::string TJournalProcessor::TitleText(const TCsvRecord& Record) const
{
    std::string Text;
    for (const TCsvField& Field : Record.Fields)
    {
        const std::string Cell(TrimmedCell(ToUtf8(Field.Value, FFormat.Dialect.Encoding)));
        if (!Cell.empty())
        {
            Text += (Text.empty() ? "" : " ") + Cell;
        }
    }
    return Text;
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

namespace
{

std::string_view RegimeCode(TLoadRegime Regime)
{
    switch (Regime)
    {
    case lrContinuous:
        return "П";
    case lrIntermittent:
        return "ПК";
    case lrShortTerm30:
        return "К30";
    case lrShortTerm60:
        return "К60";
    }
    return "";
}

std::string_view CoresText(TCoreCount Cores, std::string_view Written)
{
    switch (Cores)
    {
    case ccSingle:
        return "1";
    case ccDouble:
        return "2";
    case ccThreeFour:
        return Written == "4" ? "4" : "3";
    }
    return "";
}

} // namespace

// The line's conditions as the engine took them, in the report's short codes.
void TJournalProcessor::AddConditions(const TCsvRecord& Record, TReportLine& Line) const
{
    const TCalcCableSection& Calc = FCalculator.Calc();
    Line.Supply = Calc.GetCurrentSort() == csDC     ? "="
                  : Calc.GetPhaseCount() == pcThree ? "~3"
                                                    : "~1";
    Line.Voltage = FLine.Voltage ? std::string(*FLine.Voltage) : Calc.GetVoltage();
    if (FLine.Brand)
    {
        Line.Brand = FCalculator.CableName(FLine);
    }
    else
    {
        Line.Material = FCalculator.CableName(FLine);
    }
    Line.Cores = CoresText(Calc.GetCableCores(), CellText(Record, TColumn::Cores));
    Line.CableCount = FLine.CableCount.value_or(1);
    Line.Register = Calc.GetMarRegister() ? "М" : "Р";
    Line.EnvTemp = Calc.GetEnvTemp();
    Line.Laying = Calc.GetHeavyLaying() ? "Т" : "Л";
    Line.Regime = RegimeCode(Calc.GetLoadRegime());
    Line.Sheath = Calc.GetMtlCover() ? "М" : "—";
    Line.LengthValue = FLine.Length;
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
        // The number as read, without a unit the cell may have written after it.
        Line.Load = std::string(FLine.LoadText) + (FLine.LoadIsPower ? " кВт" : " А");
        AddConditions(Record, Line);
    }
    else
    {
        Line.Load = CellText(Record, TColumn::Power) + CellText(Record, TColumn::Current);
        Line.Voltage = CellText(Record, TColumn::Voltage);
        Line.Brand = CellText(Record, TColumn::Brand);
        Line.Material = CellText(Record, TColumn::Material);
        Line.Cores = CellText(Record, TColumn::Cores);
    }
    Line.Length = CellText(Record, TColumn::Length);
    FReport->AddLine(Line, FResult, FError);
}

// A laid cable that fails says what was laid, and whether the designed one would have
// passed: then the fault is the laying's, not the design's.
std::string TJournalProcessor::LaidFailure(const std::string& Problem)
{
    TLineResult Designed;
    FCalculator.Compute(*FParser->DesignedLine(), Designed);
    std::string Failure =
        std::string(*FLine.LaidNote) +
        (Designed.Failed() ? ": " : "; кабель по проекту проходит, проложенный — нет: ") + Problem;
    FCalculator.Compute(FLine, FResult); // the engine left as the laid cable's, for the report
    return Failure;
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

    if (Kind != TRowKind::Blank)
    {
        FUnreadWatch->Watch(Record);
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
        if (!Problem.empty() && FLine.LaidNote)
        {
            Problem = LaidFailure(Problem);
        }
    }
    if (!Problem.empty())
    {
        Fail(Row, Problem);
    }
    Writer.Line(Record, *FLayout, FResult, FError,
                Kind == TRowKind::Line && Writer.WantsCables() ? FCalculator.CableName(FLine)
                                                               : std::string());

    if (FError.empty())
    {
        FSummary.Add(FResult);
        if (FLine.LaidNote)
        {
            FSummary.Laid.push_back("Строка " + std::to_string(Row) + ": " +
                                    std::string(*FLine.LaidNote));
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
        if (Row < FFormat.HeaderTop())
        {
            Writer.Title(Record);
            if (FReport)
            {
                FReport->AddTitle(TitleText(Record));
            }
        }
        else if (Row < FFormat.HeaderRow)
        {
            // A header row over the lowest: its cells as they are, no results under it.
            if (!FLayout)
            {
                ReadHeader(Record);
            }
            Writer.Blank(Record, *FLayout);
        }
        else if (Row == FFormat.HeaderRow)
        {
            if (!FLayout)
            {
                ReadHeader(Record);
            }
            Writer.Header(Record, *FLayout);
        }
        else if (Row == FFormat.HeaderRow + 1 && IsColumnNumbering(Record))
        {
            Writer.Blank(Record, *FLayout);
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
    if (FLoads != nullptr)
    {
        for (const std::string& Load : FLoads->Unused())
        {
            FSummary.Columns.push_back("нагрузка из " + FLoads->Name() +
                                       " без строки в журнале: " + Load);
        }
    }
    if (FUnreadWatch)
    {
        for (std::string& Warning : FUnreadWatch->Warnings())
        {
            FSummary.Columns.push_back(std::move(Warning));
        }
    }
    Writer.Finish(FSummary);
    if (Progress)
    {
        Progress(Row, true);
    }
}
