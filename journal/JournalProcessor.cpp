/*
 * Takes a journal's rows one at a time from the reader through parsing and calculation to the
 * result writer, the report and the diagram. Process tells titles, header and consumers apart by
 * row number; the header must come first, because it creates the layout and the parser that
 * consumer rows need. ProcessLine fills one outcome, reused from row to row, and the outputs take
 * their figures from it and from its cells. The calculator's engine is shared too, and cable
 * descriptions read it as the last calculation left it. Totals and notes gather in the summary,
 * which the writer gets at the end.
 */
#include "JournalProcessor.h"

#include "BoardNames.h"
#include "FaultDevice.h"
#include "JournalComma.h"
#include "JournalValues.h"
#include "NumberText.h"
#include "ResultFields.h"
#include "QuotedText.h"

#include <string_view>
#include <utility>

namespace
{

// How often the progress is told, in records.
constexpr std::size_t ProgressStep = 8192;

} // namespace

// Report may be null and OnFailure empty; both are tested before they are used.
TJournalProcessor::TJournalProcessor(TJournalCalculator& Calculator, const TJournalFormat& Format,
                                     TJournalReport* Report, TFailureSink OnFailure)
    : FCalculator(Calculator), FFormat(Format), FReport(Report), FOnFailure(std::move(OnFailure))
{
}

void TJournalProcessor::ReadHeader(const TCsvRecord& Record)
{
    try
    {
        // Record is read only when the format brings no header of its own; otherwise the layout
        // comes from FFormat.Header, whichever header row called this.
        FLayout = FFormat.Header.empty() ? ReadLayout(Record, FFormat.Dialect.Encoding)
                                         : ReadLayout(FFormat.Header);
    }
    catch (const TLayoutError& Error)
    {
        // Callers see a repeated column as an error of the format, with the same text.
        throw TJournalFormatError(Error.what());
    }
    // The layout is completed before the parser is made from it: first the network flag, then the
    // join with the consumer list and its fault columns.
    FLayout->Network = FApply != nullptr;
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
    DescribeColumnsRead();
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

// How each column was read, told to the designer with the summary.
void TJournalProcessor::DescribeColumnsRead()
{
    FSummary.Columns = DescribeColumns(*FLayout);
    FSummary.ColumnNotes.clear();
    AddColumnNote(DescribeUnreadColumns(*FLayout));
    const auto HasLoad = [](const TJournalLayout& Layout)
    { return Layout.Has(TColumn::Power) || Layout.Has(TColumn::Current); };
    // The warning is given only when neither the journal nor the joined list has a power or
    // current column; either one is enough.
    if (!HasLoad(*FLayout) && (FLoads == nullptr || !HasLoad(FLoads->Layout())))
    {
        AddColumnNote("внимание: в журнале нет ни мощности, ни тока — возьмите нагрузки из "
                      "списка потребителей (--loads ФАЙЛ[:ЛИСТ])");
    }
    if (FLoads != nullptr)
    {
        std::vector<std::string> Joined =
            DescribeJoinedColumns(*FLayout, FLoads->Layout(), FLoads->Key(), FLoads->Name());
        for (std::size_t Line = 0; Line < Joined.size(); ++Line)
        {
            // The first says where the loads come from; the others how each column was read.
            if (Line == 0)
            {
                AddColumnNote(std::move(Joined[Line]));
            }
            else
            {
                FSummary.Columns.push_back(std::move(Joined[Line]));
            }
        }
    }
}

// A line of the column report that the window shows in full, beside the count of the
// columns read.
void TJournalProcessor::AddColumnNote(std::string Note)
{
    // Empty notes are dropped here, so callers may pass a description without testing it.
    if (!Note.empty())
    {
        // The note is copied into the first list and moved into the second, so this order must
        // stay.
        FSummary.ColumnNotes.push_back(Note);
        FSummary.Columns.push_back(std::move(Note));
    }
}

std::string TJournalProcessor::CellText(const TCsvRecord& Record, TColumn Column) const
{
    return FParser->CellText(Record, Column);
}

// Title rows come before the header, when there is no parser yet, so the cells are decoded here
// directly. Blank ones are skipped: «А», «», «Б» give «А Б».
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

// Only the naming columns make up a heading, and a row blank in all of them adds none. FReport
// must be set, which the caller tests.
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

// The engine holds three and four cores as one value, so the journal's cell decides: exactly «4»
// gives 4, and anything else, a blank included, gives 3. The view returned is of a literal and
// does not depend on Written.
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

// A fresh outcome for the row, nothing of the row before left in it; its texts keep their
// room from row to row. The calculator makes a consumer's result afresh itself.
void TJournalProcessor::BeginOutcome(std::size_t Row, TRowKind Kind)
{
    FOutcome.Row = Row;
    FOutcome.Kind = Kind;
    FOutcome.Message.clear();
    FOutcome.Position.clear();
    FOutcome.Consumer.clear();
    if (FOutcome.Cable)
    {
        // The name's buffer is taken out before reset destroys the cable; DescribeCable moves it
        // back for the next one.
        FCableNameRoom = std::move(FOutcome.Cable->Name);
        FOutcome.Cable.reset();
        if (FReport != nullptr) // the conditions are the report's alone (DescribeCable)
        {
            // Conditions are filled only together with a cable, so a row that had none left
            // nothing to clear.
            FOutcome.Conditions = TLineConditions{};
        }
    }
    if (Kind != TRowKind::Line)
    {
        // The error text is carried round the assignment, which would otherwise give up its
        // buffer.
        std::string Error = std::move(FOutcome.Result.Error);
        Error.clear();
        FOutcome.Result = TLineResult{};
        FOutcome.Result.Error = std::move(Error);
    }
}

// The line's cable and, for the report, its conditions as the engine took them, in the
// report's short codes.
void TJournalProcessor::DescribeCable(const TCsvRecord& Record)
{
    // Reads the engine as this line's calculation left it, so nothing else may be computed in
    // between. LaidFailure keeps to this by computing the laid cable again at its end.
    const TCalcCableSection& Calc = FCalculator.Calc();
    TLineCable& Cable = FOutcome.Cable.emplace();
    Cable.Name = std::move(FCableNameRoom);
    Cable.Name.assign(FCalculator.CableName(FLine));
    Cable.Branded = FLine.Brand.has_value();
    // Without «Число жил» the line is rated as 3–4 cores, which nobody chose; a brand of
    // single-core wires gives its own.
    if (FLine.Cores || Calc.GetCableCores() != ccThreeFour)
    {
        Cable.Cores = CoresText(Calc.GetCableCores(), FParser->CellBytes(Record, TColumn::Cores));
    }
    // A line that gives no number of cables is a feeder of one.
    Cable.Count = FLine.CableCount.value_or(1);
    Cable.Length = FLine.Length;
    // The conditions are the report's alone: the result's writers order the cable only.
    if (FReport == nullptr)
    {
        return;
    }

    TLineConditions& Conditions = FOutcome.Conditions;
    // Direct current is asked about first, because the phases matter only for alternating current.
    Conditions.Supply = Calc.GetCurrentSort() == csDC     ? "="
                        : Calc.GetPhaseCount() == pcThree ? "~3"
                                                          : "~1";
    // A voltage the line gives is shown as it was read; otherwise it is the engine's own.
    Conditions.Voltage = FLine.Voltage ? std::string(*FLine.Voltage) : Calc.GetVoltage();
    Conditions.Register = Calc.GetMarRegister() ? "М" : "Р";
    Conditions.EnvTemp = Calc.GetEnvTemp();
    Conditions.Laying = Calc.GetHeavyLaying() ? "Т" : "Л";
    Conditions.Regime = RegimeCode(Calc.GetLoadRegime());
    Conditions.Sheath = Calc.GetMtlCover() ? "М" : "—";
}

void TJournalProcessor::AddToReport(const TCsvRecord& Record)
{
    TReportLine Line;
    Line.Row = FOutcome.Row;
    Line.Position = CellText(Record, TColumn::Position);
    Line.Consumer = CellText(Record, TColumn::Consumer);
    Line.From = CellText(Record, TColumn::From);
    Line.To = CellText(Record, TColumn::To);
    // With a report, ProcessLine describes the cable of every computed row, so a missing cable
    // here means a row that could not be read. Its cells are then shown as the journal has them.
    if (FOutcome.Cable)
    {
        const TLineCable& Cable = *FOutcome.Cable;
        const TLineConditions& Conditions = FOutcome.Conditions;
        // The number as read, without a unit the cell may have written after it.
        Line.Load = std::string(FLine.LoadText) + (FLine.LoadIsPower ? " кВт" : " А");
        Line.Supply = Conditions.Supply;
        Line.Voltage = Conditions.Voltage;
        (Cable.Branded ? Line.Brand : Line.Material) = Cable.Name;
        Line.Cores = Cable.Cores;
        Line.CableCount = Cable.Count;
        Line.Register = Conditions.Register;
        Line.EnvTemp = Conditions.EnvTemp;
        Line.Laying = Conditions.Laying;
        Line.Regime = Conditions.Regime;
        Line.Sheath = Conditions.Sheath;
        Line.LengthValue = Cable.Length;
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
    // A carried fault comes from the network, not from the line's own cell, so Fault stays empty
    // for it.
    if (!FOutcome.Result.CarriedFault)
    {
        Line.Fault = WrittenFault(Record, FOutcome.Kind);
    }
    FReport->AddLine(Line, FOutcome, FCells);
}

// The line's own «Ток КЗ, кА» as the journal writes it, where the checks took it.
std::string TJournalProcessor::WrittenFault(const TCsvRecord& Record, TRowKind Kind) const
{
    // Kind is tested first because FLine counts only for a row that was parsed as a line. A row
    // refused before parsing leaves in it the values of an earlier row.
    if (Kind != TRowKind::Line || !FLine.FaultChecks || !FLine.ShortCircuitCurrent ||
        FLine.FaultCarried)
    {
        return {};
    }
    return CellText(Record, TColumn::ShortCircuitCurrent);
}

// A laid cable that fails says what was laid, and whether the designed one would have
// passed: then the fault is the laying's, not the design's.
void TJournalProcessor::LaidFailure()
{
    TLineResult Designed;
    // The designed cable gets a result of its own but goes through the same engine, which
    // afterwards no longer describes the laid one. FOutcome.Message is untouched and still tells
    // why the laid cable failed.
    FCalculator.Compute(*FParser->DesignedLine(), Designed);
    std::string Failure = std::string(*FLine.LaidNote);
    // When both cables fail, the text is the note, a colon and the failure. When only the laid one
    // fails, the words that the designed cable passes stand between them.
    Failure += Designed.Failed() ? ": " : "; кабель по проекту проходит, проложенный — нет: ";
    Failure += FOutcome.Message;
    // Only the message gets the longer wording; the result's own Error stays as the calculation
    // wrote it.
    FCalculator.Compute(FLine, FOutcome.Result); // the engine left as the laid cable's
    FOutcome.Message = std::move(Failure);
}

void TJournalProcessor::ProcessLine(const TCsvRecord& Record, std::size_t Row,
                                    TJournalResultWriter& Writer)
{
    // Starting from Bad lets the two refusals below set only their Problem. Parsing is skipped for
    // them, so FLine is then not this row's.
    TRowKind Kind = TRowKind::Bad;
    std::string Problem;
    if (Record.UnclosedQuote)
    {
        Problem = "кавычка открыта и не закрыта; строка прочитана так, как будто кавычек нет";
    }
    else if (HasExtraFields(Record, *FLayout))
    {
        // The message gives both counts: 9 fields under a header of 7 columns read as «9 вместо
        // 7».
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
        // Rows that cannot be read are watched as well as consumers; blank ones are not.
        FUnreadWatch->Watch(Record);
    }
    if (Kind == TRowKind::Blank)
    {
        Writer.Blank(Record, *FLayout);
        if (FReport)
        {
            AddHeadingToReport(Record, Row);
        }
        // A blank row leaves before BeginOutcome, so it is neither counted nor collected, and
        // FOutcome still holds the row before.
        return;
    }
    BeginOutcome(Row, Kind);
    if (Kind == TRowKind::Line)
    {
        // A fault level carried from the network is part of the line's input, so it has to be in
        // place before the calculation checks the withstand.
        CarryFault(Row);
        FCalculator.Compute(FLine, FOutcome.Result);
        // Copied, not moved: Result.Error must keep its text, because Failed() of the result is
        // judged by it.
        FOutcome.Message.assign(FOutcome.Result.Error);
        if (FOutcome.Result.Failed() && FLine.LaidNote)
        {
            LaidFailure();
        }
        if (Writer.WantsCables() || FReport)
        {
            DescribeCable(Record);
        }
    }
    else
    {
        FOutcome.Message.assign(Problem);
    }
    if (FCollect)
    {
        // Stands before the network's results are applied, so it is given the failure as the
        // line's own calculation or parsing decided it.
        Collect(Record, Row, Kind, FOutcome.Failed());
    }
    if (FApply)
    {
        // Revise is given only lines whose current and power were found; a line may have these and
        // still lack a final cross-section. Apply runs for unreadable rows too.
        if (Kind == TRowKind::Line && FOutcome.Result.LoadComputed)
        {
            FApply->Revise(Row, FOutcome.Result.FinalSection, FOutcome.Result.Drop,
                           FOutcome.Failed());
        }
        Apply(Row);
    }
    // The cells are made once the network has had its say. The failure sink, diagram, writer and
    // summary below all rely on them or on the outcome, so a change to the outcome belongs above
    // this line.
    FillResultCells(FOutcome, FCells);
    if (FOutcome.Failed())
    {
        // Only a failed row has these two filled; BeginOutcome left them empty for the others.
        FOutcome.Position = CellText(Record, TColumn::Position);
        FOutcome.Consumer = CellText(Record, TColumn::Consumer);
        if (FOnFailure)
        {
            FOnFailure(FCells.Error);
        }
    }
    if (FDiagram)
    {
        Draw(Record, Row, Kind, FOutcome.Failed());
    }
    Writer.Line(Record, *FLayout, FOutcome, FCells);

    if (FOutcome.Failed())
    {
        FSummary.AddFailed(FOutcome.Result);
    }
    else
    {
        FSummary.Add(FOutcome.Result);
        // Only laid cables that pass are listed here, since a failing one has the note in its
        // message. Kind is tested because LaidNote may be left from an earlier row.
        if (FLine.LaidNote && Kind == TRowKind::Line)
        {
            FSummary.Laid.push_back("Строка " + std::to_string(Row) + ": " +
                                    std::string(*FLine.LaidNote));
        }
    }
    if (FReport)
    {
        AddToReport(Record);
    }
}

// A record shorter than its header gives an empty view. The text is neither trimmed nor brought to
// UTF-8, and the view must not outlive what the record holds.
std::string_view TJournalProcessor::CellValue(const TCsvRecord& Record, TColumn Column) const
{
    const std::size_t Index = FLayout->At(Column);
    return Index < Record.Fields.size() ? Record.Fields[Index].Value : std::string_view();
}

// The line's figures as the result writes them.
void TJournalProcessor::Draw(const TCsvRecord& Record, std::size_t Row, TRowKind Kind, bool Failed)
{
    // Runs after FillResultCells, whose cells it reads, and while the engine still holds this
    // row's cable. A row that was not computed keeps its names, message and failure mark but gets
    // no cable, device, current or drop.
    TDiagramLine Line;
    Line.Position = CellText(Record, TColumn::Position);
    Line.Consumer = CellText(Record, TColumn::Consumer);
    Line.Failed = Failed;
    const char Mark = FFormat.Dialect.DecimalMark;
    if (Kind == TRowKind::Line && FOutcome.Result.Computed)
    {
        const TCalcCableSection& Calc = FCalculator.Calc();
        const unsigned Count = FLine.CableCount.value_or(1);
        // Two cables named «ВВГ» with 3 cores, a section of 16 and a length of 40 give «2 × ВВГ
        // 3×16, 40 м». A single cable has no count before it.
        if (Count > 1)
        {
            Line.Cable = std::to_string(Count);
            Line.Cable += " × ";
        }
        Line.Cable += FCalculator.CableName(FLine);
        // The cores are written only together with a final cross-section; without one the name
        // stands alone.
        if (FOutcome.Result.FinalSection)
        {
            Line.Cable += ' ';
            Line.Cable +=
                CoresText(Calc.GetCableCores(), FParser->CellBytes(Record, TColumn::Cores));
            Line.Cable += "×";
            Line.Cable += SectionText(*FOutcome.Result.FinalSection);
        }
        if (FLine.Length)
        {
            Line.Cable += ", ";
            Line.Cable += CellText(Record, TColumn::Length);
            Line.Cable += " м";
        }
        if (FOutcome.Result.ProtectionRating)
        {
            Line.Device = FaultDeviceText(TFaultDevice{FOutcome.Result.ProtectionDevice,
                                                       *FOutcome.Result.ProtectionRating,
                                                       FOutcome.Result.ProtectionCharacteristic,
                                                       {}});
        }
        // The current takes as many digits as the window shows it with, the drops below a fixed
        // two.
        AppendFixed(FOutcome.Result.Current, FOutcome.Result.Digits, Mark, Line.Current);
        if (FOutcome.Result.Drop)
        {
            AppendFixed(FOutcome.Result.Drop->Percent, 2, Mark, Line.Drop);
        }
    }
    // Kept outside the block above, so a drop summed from the source is drawn even for a line that
    // was not computed.
    if (FOutcome.Result.SourceDrop)
    {
        AppendFixed(*FOutcome.Result.SourceDrop, 2, Mark, Line.SourceDrop);
    }
    // The fault figures and the checks' words as the result's cells write them.
    Line.FaultCarried = FOutcome.Result.CarriedFault.has_value();
    // A carried fault is taken from the result's cell, any other from the journal's own.
    if (Line.FaultCarried)
    {
        AppendCellText(FCells[TResultColumn::CarriedFault], Mark, Line.Fault);
    }
    else
    {
        Line.Fault = WrittenFault(Record, Kind);
    }
    AppendCellText(FCells[TResultColumn::FarEndMinimum], Mark, Line.FarEndMinimum);
    Line.SensitivityFailed = FOutcome.Result.SensitivityFailed;
    Line.Message = FOutcome.Message;
    Line.Notice = FOutcome.Result.Notice;
    FDiagram->SetLine(Row, std::move(Line));
}

void TJournalProcessor::Process(TJournalRows& Rows, TJournalResultWriter& Writer,
                                const TProgress& Progress)
{
    TCsvRecord Record;
    std::size_t Row = 0;
    while (Rows.Next(Record))
    {
        // Rows are counted from 1, titles and header included, so the number agrees with the row
        // numbers in FFormat and in the messages.
        ++Row;
        // With HeaderTop 3 and HeaderRow 4, rows 1 and 2 are titles, row 3 is an upper header row,
        // row 4 the header, and consumers follow from row 5.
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
                // The writer needs the layout from the topmost header row on, so a header of
                // several rows is read here and the lowest row finds it ready.
                ReadHeader(Record);
            }
            Writer.HeaderAbove(Record, *FLayout);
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
            // Numbering is recognised only directly under the header; the same row further down
            // goes to ProcessLine like any other.
            Writer.Blank(Record, *FLayout);
        }
        else
        {
            ProcessLine(Record, Row, Writer);
        }
        if (Progress && Row % ProgressStep == 0)
        {
            // Told at rows 8192, 16384 and so on; a shorter journal gets only the closing call,
            // with true.
            Progress(Row, false);
        }
    }
    if (FLoads != nullptr)
    {
        // Which loads found no line is known only after the last row, so these notes cannot be
        // added with the header's.
        for (const std::string& Load : FLoads->Unused())
        {
            AddColumnNote("нагрузка из " + FLoads->Name() + " без строки в журнале: " + Load);
        }
    }
    // There is no watch when the rows ended before the header was reached.
    if (FUnreadWatch)
    {
        for (std::string& Warning : FUnreadWatch->Warnings())
        {
            AddColumnNote(std::move(Warning));
        }
    }
    AddDeferred();
    // The summary must be complete by now, with the notes added above, because the writer gets it
    // here.
    Writer.Finish(FSummary);
    if (Progress)
    {
        Progress(Row, true);
    }
}
