/*
 * Turns the result of one line into cells for the result columns, and a cell into text.
 * FillResultCells empties the cells it is given and then fills those whose values the result has,
 * so one TResultCells can serve line after line. A cell keeps its number and digits rather than
 * text; the decimal mark is chosen only when AppendCellText writes it.
 */
#include "ResultCells.h"

#include "JournalComma.h"
#include "NumberText.h"
#include "ResultFields.h"

#include <algorithm>

namespace
{

TResultCell Number(double Value, int Digits)
{
    TResultCell Cell;
    Cell.Kind = TResultCell::TKind::Number;
    Cell.Value = Value;
    Cell.Digits = Digits;
    return Cell;
}

TResultCell SectionCell(const std::optional<TSection>& Section)
{
    TResultCell Cell;
    if (Section)
    {
        Cell.Kind = TResultCell::TKind::Section;
        Cell.Section = *Section;
    }
    return Cell;
}

TResultCell Text(std::string_view Value)
{
    TResultCell Cell;
    if (!Value.empty())
    {
        Cell.Kind = TResultCell::TKind::Text;
        Cell.Text = Value;
    }
    return Cell;
}

// Lets a column name index the cells, so the values of TResultColumn have to stay below
// ResultColumnCount.
constexpr std::size_t At(TResultColumn Column)
{
    return static_cast<std::size_t>(Column);
}

void FillFaultCells(const TLineResult& Result, std::array<TResultCell, ResultColumnCount>& Cells)
{
    if (Result.K)
    {
        Cells[At(TResultColumn::K)] = Number(*Result.K, 2);
    }
    Cells[At(TResultColumn::ShortCircuitSection)] = SectionCell(Result.ShortCircuitSection);
    // A rating carries no count of digits: AppendCellText writes it in general form, not with
    // fixed decimals as the numbers around it.
    if (Result.ProtectionRating)
    {
        TResultCell& Cell = Cells[At(TResultColumn::ProtectionRating)];
        Cell.Kind = TResultCell::TKind::Rating;
        Cell.Value = *Result.ProtectionRating;
    }
    if (Result.FinalPermissibleCurrent)
    {
        Cells[At(TResultColumn::FinalPermissibleCurrent)] =
            Number(*Result.FinalPermissibleCurrent, 2);
    }
    Cells[At(TResultColumn::ProtectionChoice)] = Text(Result.ProtectionChoice);
    if (Result.FarEndMinimum)
    {
        Cells[At(TResultColumn::FarEndMinimum)] = Number(*Result.FarEndMinimum, 3);
    }
    if (Result.CarriedFault)
    {
        Cells[At(TResultColumn::CarriedFault)] = Number(*Result.CarriedFault, 3);
    }
    Cells[At(TResultColumn::Notice)] = Text(Result.Notice);
}

} // namespace

void FillResultCells(const TLineOutcome& Outcome, TResultCells& Cells)
{
    // Has to come first, as it clears Error. A failed line keeps whatever cells its result could
    // fill, beside the message.
    FillResultCells(Outcome.Result, Cells);
    if (Outcome.Failed())
    {
        Cells.Error = RowMessage(Outcome.Row, Outcome.Message);
    }
}

void FillResultCells(const TLineResult& Result, TResultCells& Line)
{
    Line.Error.clear();
    std::array<TResultCell, ResultColumnCount>& Cells = Line.Cells;
    // Copied whole from cells made empty once: a few wide moves rather than a cell at a time.
    static constexpr std::array<TResultCell, ResultColumnCount> EmptyCells{};
    static constexpr std::array<TResultCell, NetworkResultColumnCount> EmptyNetwork{};
    Cells = EmptyCells;
    Line.Network = EmptyNetwork;
    // The network cells are filled before the return below, so a line whose cable was not computed
    // still shows them. Their places 0, 1 and 2 are fixed here by number.
    if (Result.SourceDrop)
    {
        Line.Network[0] = Number(*Result.SourceDrop, 2);
    }
    Line.Network[1] = Text(Result.SourcePath);
    if (Result.BoardLoad)
    {
        Line.Network[2] = Number(*Result.BoardLoad, Result.Digits);
    }
    // The load has a flag of its own: current and power can be shown though the rest was not
    // computed.
    if (Result.LoadComputed)
    {
        Cells[At(TResultColumn::Current)] = Number(Result.Current, Result.Digits);
        Cells[At(TResultColumn::Power)] = Number(Result.Power, Result.Digits);
    }
    if (!Result.Computed)
    {
        return;
    }
    Cells[At(TResultColumn::HeatingSection)] = SectionCell(Result.HeatingSection);
    if (Result.CheckedSection)
    {
        Cells[At(TResultColumn::PermissibleCurrent)] = Number(Result.PermissibleCurrent, 2);
    }
    if (Result.LoadPercent)
    {
        Cells[At(TResultColumn::Load)] = Number(*Result.LoadPercent, 1);
    }
    if (Result.Drop)
    {
        Cells[At(TResultColumn::DropPercent)] = Number(Result.Drop->Percent, 2);
        Cells[At(TResultColumn::DropVolts)] = Number(Result.Drop->Volts, 2);
    }
    Cells[At(TResultColumn::FinalSection)] = SectionCell(Result.FinalSection);
    Cells[At(TResultColumn::Governing)] = Text(GoverningText(Result.Governing));
    FillFaultCells(Result, Cells);
}

void AppendCellText(const TResultCell& Cell, char Mark, std::string& Out)
{
    // Marks where this cell begins, so that the replacement at the end leaves alone what Out
    // already held.
    const std::size_t Start = Out.size();
    switch (Cell.Kind)
    {
    case TResultCell::TKind::Empty:
        return;
    case TResultCell::TKind::Number:
        AppendFixed(Cell.Value, Cell.Digits, Mark, Out);
        return;
    case TResultCell::TKind::Section:
        Out += SectionText(Cell.Section);
        break;
    case TResultCell::TKind::Rating:
        Out += NumberToGeneralText(Cell.Value, JournalComma());
        break;
    case TResultCell::TKind::Text:
        Out += Cell.Text;
        // Returns past the replacement: commas in a text are punctuation and stay. A number has
        // had Mark from the start.
        return;
    }
    // The journal's texts are written with its comma.
    std::replace(Out.begin() + static_cast<std::ptrdiff_t>(Start), Out.end(),
                 JournalComma().Text().front(), Mark);
}
