/*
 * Builds the text that describes one failed line: a title with its row number, its message, then a
 * block of input cells and a block of results. Both blocks are first gathered as pairs of name and
 * text, then written by one helper, which leaves out the heading of an empty block.
 */
#include "LineDetails.h"

#include "JournalColumns.h"
#include "ResultCells.h"

#include <utility>

namespace
{

void AppendNamed(const char* Heading, const TNamedTexts& Texts, std::string& Out)
{
    if (Texts.empty())
    {
        return;
    }
    Out += "\n\n";
    Out += Heading;
    for (const auto& [Name, Text] : Texts)
    {
        Out.append("\n    ").append(Name).append(": ").append(Text);
    }
}

} // namespace

// Pairs headers with cells by position, walking the joined cells from one end mark to the next.
// Without headers the list is empty.
TNamedTexts InputTexts(const TFailedLine& Line)
{
    TNamedTexts Inputs;
    std::size_t Start = 0;
    for (std::size_t Field = 0; Line.Headers && Field < Line.Headers->size(); ++Field)
    {
        const std::size_t End = Line.Cells.find(CellEnd, Start);
        if (End == std::string::npos)
        {
            // A cell counts only when its end mark is found, so headers beyond the last mark get
            // nothing.
            break;
        }
        // An empty cell is skipped but still uses up its header: with cells «A», empty and «5»,
        // the first and third headers are listed.
        if (End > Start)
        {
            Inputs.emplace_back((*Line.Headers)[Field], Line.Cells.substr(Start, End - Start));
        }
        Start = End + 1;
    }
    return Inputs;
}

TNamedTexts ResultTexts(const TFailedLine& Line)
{
    TResultCells Cells;
    FillResultCells(Line.Result, Cells);
    // Relies on the basic columns coming first, so that a smaller count drops just the fault
    // columns.
    const std::size_t Columns = Line.FaultColumns ? ResultColumnCount : BasicResultColumnCount;
    TNamedTexts Results;
    for (std::size_t Column = 0; Column < Columns; ++Column)
    {
        std::string Text;
        AppendCellText(Cells.Cells[Column], Line.DecimalMark, Text);
        if (!Text.empty())
        {
            Results.emplace_back(std::string(ResultColumnNames()[Column]), std::move(Text));
        }
    }
    return Results;
}

std::string LineDetailsTitle(const TFailedLine& Line)
{
    return "Строка " + std::to_string(Line.Row);
}

std::string LineDetailsText(const TFailedLine& Line)
{
    std::string Text = LineDetailsTitle(Line) + ": " + Line.Message;
    AppendNamed("Данные строки:", InputTexts(Line), Text);
    AppendNamed("Результаты:", ResultTexts(Line), Text);
    return Text;
}
