/*
 * Composes the details of one failed line: title and message, then its inputs and its results as
 * named values. The inputs are cut from the single string that holds the cells; the results are
 * written as a CSV record and parsed back, so their values look as the field writer formats them.
 */
#include "LineDetails.h"

#include "CsvRecord.h"
#include "CsvWriter.h"
#include "JournalColumns.h"
#include "ResultFields.h"

#include <sstream>

namespace
{

// An empty list adds nothing, so a heading is not left without lines under it.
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

// Walks headers and cells in step; each cell is closed by CellEnd. With headers A, B, C and cells
// 5, blank, 7, it gives A: 5 and C: 7. Without headers the list is empty.
TNamedTexts InputTexts(const TFailedLine& Line)
{
    TNamedTexts Inputs;
    std::size_t Start = 0;
    for (std::size_t Field = 0; Line.Headers && Field < Line.Headers->size(); ++Field)
    {
        const std::size_t End = Line.Cells.find(CellEnd, Start);
        // Fewer cells than headers: the headers left over have no value.
        if (End == std::string::npos)
        {
            break;
        }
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
    const TCsvDialect Dialect{TEncoding::Utf8, ';', "\n", Line.DecimalMark};
    TResultFields Fields(Dialect.DecimalMark, Dialect.Encoding);
    if (Line.FaultColumns)
    {
        Fields.AddFaultColumns();
    }
    std::ostringstream Stream;
    {
        TCsvWriter Writer(Stream, Dialect);
        Fields.Write(Line.Result, Line.Error, Writer);
        Writer.EndRecord();
        // The writer may still hold text, so it is flushed before Stream is read.
        Writer.Flush();
    }
    const std::string Text = Stream.str();
    TCsvRecord Record;
    std::size_t Pos = 0;
    ParseCsvRecord(Text, Pos, true, Dialect.Separator, Text.size() + 1, Record);
    TNamedTexts Results;
    // Column N is taken from field N + 1: ";a;b" parses to a blank, a and b, so column 0 is a. A
    // record with too few fields merely leaves the last columns out.
    for (std::size_t Column = 0; Column < Fields.Columns(); ++Column)
    {
        // The first field is the empty one before the first separator.
        if (Column != static_cast<std::size_t>(TResultColumn::Error) &&
            Column + 1 < Record.Fields.size() && !Record.Fields[Column + 1].Value.empty())
        {
            Results.emplace_back(std::string(ResultColumnNames()[Column]),
                                 std::string(Record.Fields[Column + 1].Value));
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
