/*
 * Builds the HTML report in two stages. AddLine and AddHeading turn each row into markup in the
 * shared buffer FRow and append it to a side file, because the summary that stands above the rows
 * is known only after the last of them. Commit then closes the side file, writes the page's head
 * from the summary, copies the rows in after it and closes the tags that WriteHead left open.
 * Whether the fault column is shown must be settled before the first row, since a row's cells are
 * fixed when it is written.
 */
#include "JournalReport.h"

#include "FaultReport.h"
#include "NumberText.h"
#include "ResultFields.h"

#include <algorithm>
#include <array>
#include <system_error>
#include <utility>

namespace
{

// One pass over the bytes, appending as it goes, so the ampersand of an added escape is not itself
// escaped again. Letters outside ASCII pass unchanged, as no byte of a UTF-8 sequence equals one
// of these signs.
void AppendEscaped(std::string_view Text, std::string& Out)
{
    for (const char C : Text)
    {
        switch (C)
        {
        case '&':
            Out += "&amp;";
            break;
        case '<':
            Out += "&lt;";
            break;
        case '>':
            Out += "&gt;";
            break;
        case '"':
            Out += "&quot;";
            break;
        default:
            Out += C;
        }
    }
}

std::string Escaped(std::string_view Text)
{
    std::string Out;
    AppendEscaped(Text, Out);
    return Out;
}

// The bar's track shows 0 to 125 % of the limit; the mark at 80 % of it is the limit.
constexpr double BarRange = 1.25;

std::string Bar(double Value, double Limit, const std::string& Caption)
{
    // Written as a negation so that a NaN limit is refused along with zero and negative ones; the
    // cell then stays empty and nothing is divided by zero.
    if (!(Limit > 0.0))
    {
        return "";
    }
    const double Share = Value / Limit;
    // The colour follows the share of the limit itself, not the bar's width: exactly 100 % is
    // still "near", and only more than that is "over".
    const char* Level = Share > 1.0 ? "over" : Share > 0.85 ? "near" : "ok";
    std::string Width; // CSS wants a decimal point
    // For a value of 90 against a limit of 100 the share is 0.9, the width 72.0 % and the level
    // "near". From 125 % of the limit on the bar is full and grows no further; a negative value
    // gives an empty one.
    AppendFixed(std::clamp(Share / BarRange, 0.0, 1.0) * 100.0, 1, '.', Width);
    return "<div class=\"bar\"><span class=\"" + std::string(Level) + "\" style=\"width:" + Width +
           "%\"></span><i></i></div><small>" + Escaped(Caption) + "</small>";
}

// The text is escaped here, so ready markup cannot go through this function; the cells that hold a
// bar are put together by hand in AddLine. Class goes in as it is and must be a plain class name.
std::string Cell(std::string_view Text, std::string_view Class = "")
{
    std::string Out = Class.empty() ? "<td>" : "<td class=\"" + std::string(Class) + "\">";
    AppendEscaped(Text, Out);
    Out += "</td>";
    return Out;
}

constexpr std::string_view Style = R"(
@page { size: A4 landscape; margin: 10mm; }
* { -webkit-print-color-adjust: exact; print-color-adjust: exact; }
body { font: 9pt "Liberation Sans", "DejaVu Sans", Arial, sans-serif; color: #111; margin: 0 4mm; }
h1 { font-size: 14pt; margin: 2mm 0; }
h2 { font-size: 11pt; margin: 4mm 0 2mm; }
p.source { margin: 0 0 3mm; color: #444; }
table { border-collapse: collapse; }
th, td { border: 0.5pt solid #999; padding: 1pt 3pt; vertical-align: top; }
th { background: #e8e8e8; font-weight: bold; text-align: left; }
thead { display: table-header-group; }
tr { page-break-inside: avoid; break-inside: avoid; }
td.n { text-align: right; white-space: nowrap; }
table.lines { width: 100%; }
table.lines td { font-size: 8pt; }
tr.fail td { background: #fbe3e0; }
tr.fail td.error { color: #a01010; font-weight: bold; }
tr.heading td { background: #eef2f6; font-weight: bold; }
.summary td:first-child { padding-right: 8mm; }
.failed { color: #a01010; font-weight: bold; }
.bar { position: relative; width: 22mm; height: 2.6mm; background: #e4e4e4; border: 0.4pt solid #888; }
.bar span { position: absolute; left: 0; top: 0; bottom: 0; }
.bar span.ok { background: #4b9a57; }
.bar span.near { background: #d9a21b; }
.bar span.over { background: #c8362b; }
.bar i { position: absolute; left: 80%; top: -0.6mm; bottom: -0.6mm; border-left: 0.8pt solid #222; }
small { font-size: 7pt; color: #333; }
)";

// In the order in which AddLine writes its cells. The last heading has a second role: WriteHead
// puts the optional fault column just before it, and AddHeading counts its span from the size of
// this array.
constexpr std::array<std::string_view, 13> LineHeadings = {"Стр.",
                                                           "Поз.",
                                                           "Потребитель",
                                                           "Откуда — куда",
                                                           "Нагрузка",
                                                           "U, В",
                                                           "Кабель",
                                                           "L, м",
                                                           "Ток, А",
                                                           "Сечение по нагреву / итог, мм2",
                                                           "Загрузка",
                                                           "Падение напряжения",
                                                           "Определило / ошибка"};

} // namespace

TJournalReport::TJournalReport(std::filesystem::path Final, std::string JournalName,
                               std::string CatalogueName)
    : FFinal(std::move(Final)), FJournalName(std::move(JournalName)),
      FCatalogueName(std::move(CatalogueName))
{
    FLinesPath = FFinal;
    FLinesPath += ".lines.part";
    FLines.open(FLinesPath, std::ios::out | std::ios::binary | std::ios::trunc);
    if (!FLines.is_open())
    {
        throw TOutputError("не удаётся создать файл «" + PathText(FLinesPath) + "»");
    }
}

TJournalReport::~TJournalReport()
{
    // Closed before removal, as some systems refuse to delete an open file. The side file goes
    // whether or not Commit was called, and the error code keeps a failed removal from throwing
    // out of the destructor.
    FLines.close();
    std::error_code Ignored;
    std::filesystem::remove(FLinesPath, Ignored);
}

void TJournalReport::AddLine(const TReportLine& Line, const TLineResult& Result,
                             const std::string& Error)
{
    FRow.clear();
    FRow += Result.Failed() || !Error.empty() ? "<tr class=\"fail\">" : "<tr>";
    FRow += Cell(std::to_string(Line.Row), "n");
    FRow += Cell(Line.Position);
    FRow += Cell(Line.Consumer);
    // The cell is empty only when both ends are; with one end missing the dash stays and shows
    // which one it is.
    FRow += Cell(Line.From.empty() && Line.To.empty() ? "" : Line.From + " — " + Line.To);
    FRow += Cell(Line.Load, "n");
    FRow += Cell(Line.Voltage, "n");
    FRow += Cell(Line.Cable);
    FRow += Cell(Line.Length, "n");
    if (Result.Computed)
    {
        std::string Current;
        AppendFixed(Result.Current, Result.Digits, ',', Current);
        FRow += Cell(Current, "n");
        // A missing heating section leaves a blank before the slash, a missing final one a dash
        // after it.
        const std::string Heating =
            Result.HeatingSection ? SectionText(*Result.HeatingSection) : "";
        const std::string Final = Result.FinalSection ? SectionText(*Result.FinalSection) : "—";
        FRow += Cell(Heating + " / " + Final, "n");
        FRow += "<td>";
        if (Result.LoadPercent)
        {
            FRow += Bar(*Result.LoadPercent, 100.0,
                        NumberToText(*Result.LoadPercent, 1) + " % от " +
                            NumberToText(Result.PermissibleCurrent, 2) + " А");
        }
        FRow += "</td><td>";
        if (Result.Drop)
        {
            FRow += Bar(Result.Drop->Percent, Result.DropLimit,
                        NumberToText(Result.Drop->Percent, 2) + " % из " +
                            NumberToGeneralText(Result.DropLimit) + " %, " +
                            NumberToText(Result.Drop->Volts, 2) + " В");
        }
        FRow += "</td>";
    }
    else
    {
        // Stands for the current, the sections, the load and the drop, so that later cells keep
        // their columns.
        FRow += "<td></td><td></td><td></td><td></td>";
    }
    if (FFaultColumn)
    {
        FRow += Cell(FaultChecksText(Result));
    }
    // The last column is shared: an error takes the place of what governed the section.
    FRow += Error.empty() ? Cell(GoverningText(Result.Governing)) : Cell(Error, "error");
    FRow += "</tr>\n";
    // The stream is not checked here; a failed write leaves its mark on FLines, and Commit finds
    // it.
    FLines.write(FRow.data(), static_cast<std::streamsize>(FRow.size()));
}

void TJournalReport::AddHeading(std::size_t Row, const std::string& Text)
{
    // The row number takes one column and the text the rest: 12 of 13 without the fault column, 13
    // of 14 with it.
    FRow = "<tr class=\"heading\">" + Cell(std::to_string(Row), "n") + "<td colspan=\"" +
           std::to_string(LineHeadings.size() - (FFaultColumn ? 0 : 1)) + "\">" + Escaped(Text) +
           "</td></tr>\n";
    FLines.write(FRow.data(), static_cast<std::streamsize>(FRow.size()));
}

void TJournalReport::WriteHead(std::ostream& Out, const TJournalSummary& Summary) const
{
    Out << "<!DOCTYPE html>\n<html lang=\"ru\">\n<head>\n<meta charset=\"utf-8\">\n"
        << "<title>Кабельный журнал: " << Escaped(FJournalName) << "</title>\n<style>" << Style
        << "</style>\n</head>\n<body>\n";
    Out << "<h1>Проверка кабельного журнала</h1>\n<p class=\"source\">Журнал: "
        << Escaped(FJournalName) << ". Каталог марок: " << Escaped(FCatalogueName) << ".</p>\n";

    Out << "<h2>Итог</h2>\n<table class=\"summary\">\n"
        << "<tr><td>Проверено строк</td><td class=\"n\">" << Summary.Lines << "</td></tr>\n"
        << "<tr><td>Не прошли проверку</td><td class=\"n" << (Summary.Failed > 0 ? " failed" : "")
        << "\">" << Summary.Failed << "</td></tr>\n"
        << "<tr><td>Сечение определил нагрев</td><td class=\"n\">" << Summary.ByHeating
        << "</td></tr>\n"
        << "<tr><td>Сечение определило падение напряжения</td><td class=\"n\">"
        << Summary.ByVoltageDrop << "</td></tr>\n";
    if (Summary.FaultChecks)
    {
        Out << "<tr><td>Сечение определил ток КЗ</td><td class=\"n\">" << Summary.ByShortCircuit
            << "</td></tr>\n"
            << "<tr><td>Сечение определила защита</td><td class=\"n\">" << Summary.ByProtection
            << "</td></tr>\n";
    }
    Out << "<tr><td>Заданное сечение проверено и подходит</td><td class=\"n\">" << Summary.Given
        << "</td></tr>\n</table>\n";

    Out << "<h2>Кабель к заказу</h2>\n<table>\n<thead><tr><th>Марка кабеля</th><th>Сечение, "
           "мм2</th><th>Длина к заказу, м</th><th>Строк</th></tr></thead>\n<tbody>\n";
    for (const auto& [Key, Total] : Summary.Totals)
    {
        Out << "<tr>" << Cell(Key.first) << Cell(SectionText(Key.second), "n")
            << Cell(NumberToText(Total.Length, 1), "n") << Cell(std::to_string(Total.Lines), "n")
            << "</tr>\n";
    }
    Out << "</tbody>\n</table>\n<p><small>Длина к заказу — сумма длин линий, умноженных на "
           "число кабелей в фидере; строки с ошибками не учтены.</small></p>\n";

    Out << "<h2>Линии</h2>\n<table class=\"lines\">\n<thead><tr>";
    for (const std::string_view Heading : LineHeadings)
    {
        // The last heading's text occurs once in the array, so the extra column is added once,
        // matching the place of its cell in AddLine.
        if (FFaultColumn && Heading == LineHeadings.back())
        {
            Out << "<th>Ток КЗ и защита</th>";
        }
        Out << "<th>" << Heading << "</th>";
    }
    // The body and table are left open for the rows; Commit closes them.
    Out << "</tr></thead>\n<tbody>\n";
}

void TJournalReport::Commit(const TJournalSummary& Summary)
{
    // Closing flushes what is still buffered, so a full disk may show only now. The check comes
    // before the report file is opened.
    FLines.close();
    if (FLines.fail())
    {
        throw TOutputError("ошибка записи (нет места на диске?)");
    }
    TSafeOutputFile Report(FFinal);
    std::ostream& Out = Report.Stream();
    WriteHead(Out, Summary);
    std::ifstream Lines(FLinesPath, std::ios::in | std::ios::binary);
    // Streaming an empty buffer would mark the report as failed.
    if (Lines.peek() != std::ifstream::traits_type::eof())
    {
        Out << Lines.rdbuf();
    }
    Out << "</tbody>\n</table>\n</body>\n</html>\n";
    Report.Commit();
}
