/*
 * Builds the printable HTML report of a checked cable journal. The summary, the order and the
 * registers stand before the lines but are complete only after the last one, so AddLine and
 * AddHeading stream finished rows to a part file, and AddReplacement fills a second. Commit,
 * called once at the end, writes the front from what was gathered and copies both part files into
 * their places. FRow is scratch text shared by the row builders, so one must finish before another
 * starts. FFaultColumn decides both cells and headings and must not change between the first row
 * and Commit.
 */
#include "JournalReport.h"

#include "CalcTypes.h"
#include "FaultReport.h"
#include "JournalReportStyle.h"
#include "ResultCells.h"
#include "MarkupText.h"
#include "JournalComma.h"
#include "NumberText.h"
#include "ResultFields.h"
#include "SoftHyphens.h"
#include "UnitSpaces.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <iterator>
#include <span>
#include <system_error>
#include <utility>

#ifndef KORVEL_VERSION
#define KORVEL_VERSION ""
#endif

namespace
{

// Markup escaping alone, for values that get neither soft hyphens nor joined units. Table cells go
// through Printed instead.
std::string Escaped(std::string_view Text)
{
    std::string Out;
    AppendMarkupText(Text, Out);
    return Out;
}

// A text as it is printed: its words with their places to break, a number kept with its
// unit.
std::string Printed(std::string_view Text)
{
    std::string Out;
    // The units and the places to break are found in the plain text; the conversion to markup
    // comes last, so that they never see or split what it inserts.
    AppendMarkupText(WithSoftHyphens(WithUnitsJoined(Text)), Out);
    return Out;
}

// The bar's track shows 0 to 125 % of the limit; the mark at 80 % of it is the limit.
constexpr double BarRange = 1.25;

// The bounds belong to the lower level: a share of exactly 1.0 is still "near" and 0.85 is still
// "ok". The returned name serves as the CSS class of both the bar and its caption.
const char* BarLevel(double Share)
{
    return Share > 1.0 ? "over" : Share > 0.85 ? "near" : "ok";
}

// A bar and the share it stands for, on one line.
std::string Bar(double Share, const std::string& Caption)
{
    std::string Width; // CSS wants a decimal point
    // A share of 0.5 gives a width of 40.0 %, and one of 1.0 gives 80.0 %, right at the limit's
    // mark. A share of 1.3 is clamped to 100.0 % and gets the arrow, because it runs past the
    // track.
    AppendFixed(std::clamp(Share / BarRange, 0.0, 1.0) * 100.0, 1, '.', Width);
    const char* Level = BarLevel(Share);
    return "<span class=\"bar\"><span class=\"" + std::string(Level) + "\" style=\"width:" + Width +
           "%\"></span><i></i>" + (Share > BarRange ? "<b>▶</b>" : "") + "</span><small class=\"" +
           Level + "\">" + Printed(Caption) + "</small>";
}

// Text is plain and is turned into markup here, so a caller must not escape it first or pass tags
// in it. Class goes into the attribute as it is.
std::string Cell(std::string_view Text, std::string_view Class = "")
{
    std::string Out = Class.empty() ? "<td>" : "<td class=\"" + std::string(Class) + "\">";
    Out += Printed(Text);
    Out += "</td>";
    return Out;
}

// A text inside a CSS string in the page's margin boxes.
std::string CssString(std::string_view Text)
{
    std::string Out = "\"";
    for (const char C : Text)
    {
        // A quote would end the CSS string and a backslash would begin an escape, so each gets a
        // backslash before it.
        if (C == '"' || C == '\\')
        {
            Out += '\\';
            Out += C;
        }
        else if (C == '<')
        {
            // An HTML parser ends the style element at its closing tag even inside a CSS string,
            // so a title must not bring a bare "<" into it. The space after 3C ends the
            // hexadecimal escape and is not displayed.
            Out += "\\3C ";
        }
        else if (C == '\n' || C == '\r')
        {
            // A CSS string cannot hold a bare line break: the declaration would be dropped, and
            // the margin box would lose its text.
            Out += ' ';
        }
        else
        {
            Out += C;
        }
    }
    return Out + "\"";
}

// An empty part is skipped together with its separator, so a title without a project leaves no
// dash hanging after it.
std::string Joined(std::initializer_list<std::string_view> Parts, std::string_view Between)
{
    std::string Out;
    for (const std::string_view Part : Parts)
    {
        if (!Part.empty())
        {
            Out += (Out.empty() ? "" : std::string(Between)) + std::string(Part);
        }
    }
    return Out;
}

// The insulation of a line without a brand as the dense table writes it, by the names of
// the data's materials: "Поливинилхлорид теплостойкий, жила 75 °С" is "ПВХ т/с 75°".
constexpr std::array<std::string_view, IsolMaterialCount> ShortMaterials = {
    "б/м",       "ПВХ",       "рез.",         "ПВХ т/с",    "рез. т/с",
    "бут. рез.", "лакоткань", "асбестоткань", "лакостекло", "ЭПР",
    "ПЭ сетч.",  "минер.",    "сил. рез.",    "КО рез.",    "ПЭ"};

// A text without the core temperature part is returned unchanged. Otherwise the name before it is
// shortened and the temperature after it is kept, with its unit reduced to the degree sign.
std::string ShortMaterial(std::string_view Material)
{
    constexpr std::string_view Core = ", жила ";
    const std::size_t At = Material.find(Core);
    if (At == std::string_view::npos)
    {
        return std::string(Material);
    }
    const std::string_view Name = Material.substr(0, At);
    std::string_view Temperature = Material.substr(At + Core.size());
    if (Temperature.ends_with(" °С"))
    {
        // The length is taken in bytes from the same literal, since the degree sign and the
        // Cyrillic letter take two bytes each in UTF-8.
        Temperature.remove_suffix(std::string_view(" °С").size());
    }
    // The position found in IsolMaterials picks the short name, so ShortMaterials must keep
    // exactly the same order. A name that is not in the list is kept in full.
    const auto Found = std::find(IsolMaterials.begin(), IsolMaterials.end(), Name);
    const std::string_view Short =
        Found != IsolMaterials.end()
            ? ShortMaterials[static_cast<std::size_t>(Found - IsolMaterials.begin())]
        : Name == "Без марки" ? ShortMaterials[0]
                              : Name;
    return std::string(Short) + " " + std::string(Temperature) + "°";
}

// A note under a table goes to its page with the table's last row: alone at the top of a
// page it would explain nothing in sight. It is a row of the table, as wide as the table
// and without widening it; the last row and the note are a group that is not split.
void BeginLastRow(std::ostream& Out)
{
    Out << "</tbody>\n<tbody class=\"end\">\n";
}

// Note is written as markup, so text from elsewhere must be escaped by the caller. Columns has to
// match the table's headings for the note to span its width. The table body left open by the
// caller is closed here.
void EndTableWithNote(std::ostream& Out, int Columns, std::string_view Note)
{
    Out << "<tr class=\"note\"><td colspan=\"" << Columns << "\"><div>" << Note
        << "</div></td></tr>\n</tbody>\n</table>\n";
}

} // namespace

// FOrder takes its allowance from FHead after Head has been moved there, so FHead has to be
// declared before FOrder in the class. Both part files are opened at once, beside the final
// report, so that a folder that cannot be written to is reported before any line is added.
TJournalReport::TJournalReport(std::filesystem::path Final, TReportHead Head)
    : FFinal(std::move(Final)), FHead(std::move(Head)), FOrder(FHead.Allowance)
{
    FLinesPath = FFinal;
    FLinesPath += ".lines.part";
    FReplacementsPath = FFinal;
    FReplacementsPath += ".replace.part";
    FLines.open(FLinesPath, std::ios::out | std::ios::binary | std::ios::trunc);
    if (!FLines.is_open())
    {
        throw TOutputError("не удаётся создать файл «" + PathText(FLinesPath) + "»");
    }
    FReplacements.open(FReplacementsPath, std::ios::out | std::ios::binary | std::ios::trunc);
    if (!FReplacements.is_open())
    {
        throw TOutputError("не удаётся создать файл «" + PathText(FReplacementsPath) + "»");
    }
}

// The streams are closed first because Windows does not remove a file that is still open. This
// runs with or without a Commit, so the part files go in both cases. The error code keeps a failed
// removal from throwing out of the destructor.
TJournalReport::~TJournalReport()
{
    FLines.close();
    FReplacements.close();
    std::error_code Ignored;
    std::filesystem::remove(FLinesPath, Ignored);
    std::filesystem::remove(FReplacementsPath, Ignored);
}

std::string TJournalReport::Number(double Value, int Digits) const
{
    std::string Out;
    AppendFixed(Value, Digits, FHead.DecimalMark, Out);
    return Out;
}

std::string TJournalReport::Section(TSection Value) const
{
    std::string Text = SectionText(Value);
    // The section's text comes with a comma, which gives way to the report's own mark: 2,5 becomes
    // 2.5 in a journal with points.
    std::replace(Text.begin(), Text.end(), ',', FHead.DecimalMark);
    return Text;
}

// The engine's and the checks' messages write numbers with a comma; a report of a
// journal with decimal points writes them with points too.
std::string TJournalReport::Marked(const std::string& Text) const
{
    if (FHead.DecimalMark == ',')
    {
        return Text;
    }
    std::string Out = Text;
    // Only a comma between two digits is taken for a decimal one: "25,88" becomes "25.88", while
    // the comma in "10 А, предложен" stays. The loop leaves out the first and the last byte
    // because both neighbours are read, and an empty text does not enter it.
    for (std::size_t Pos = 1; Pos + 1 < Out.size(); ++Pos)
    {
        // UTF-8 bytes above 127 may be negative as char, which isdigit does not accept; hence the
        // casts.
        if (Out[Pos] == ',' && std::isdigit(static_cast<unsigned char>(Out[Pos - 1])) != 0 &&
            std::isdigit(static_cast<unsigned char>(Out[Pos + 1])) != 0)
        {
            Out[Pos] = FHead.DecimalMark;
        }
    }
    return Out;
}

// As designers write a cable: "2 × КНР 3×150" is two parallel cables of brand КНР with
// three cores of 150 mm2.
std::string TJournalReport::CableText(const TReportLine& Line, std::optional<TSection> Value,
                                      unsigned Count) const
{
    std::string Text = Count > 1 ? std::to_string(Count) + " × " : "";
    Text += Line.Brand.empty() ? "марка не указана" : Line.Brand;
    if (Value)
    {
        // Appended piece by piece: GCC 12 warns of a false overlap in " " + text.
        Text.append(" ").append(OrderSizeText(Line.Cores, *Value, FHead.DecimalMark));
        if (Line.Cores.empty())
        {
            Text.append(" мм2, ").append(CoresNotGivenText);
        }
    }
    return Text;
}

// The same in the dense table, a line without a brand by its insulation, shortened.
std::string TJournalReport::ShortCableText(const TReportLine& Line, std::optional<TSection> Value,
                                           unsigned Count) const
{
    // A brand is written as it is, and with neither brand nor material there is nothing to
    // shorten; CableText covers both. Otherwise two cables with three cores of 35 mm2 and the
    // insulation of the example above read "2 × ПВХ т/с 75° · 3×35".
    if (!Line.Brand.empty() || Line.Material.empty())
    {
        return CableText(Line, Value, Count);
    }
    std::string Text = Count > 1 ? std::to_string(Count) + " × " : "";
    Text += ShortMaterial(Line.Material);
    if (Value)
    {
        Text += " · " + Line.Cores + "×" + Section(*Value);
    }
    return Text;
}

// Tells in one cell how the section was arrived at. A given section reads "25 (задано)", and on a
// failed line its replacement follows: "25 (задано) → 2 × 35". For a calculated one, "16 → 25" is
// the section by heating and the final one where they differ, and a single figure where they
// agree.
std::string TJournalReport::SectionStory(const TLineResult& Result) const
{
    std::string Replacement = Result.Replacement
                                  ? " → " +
                                        (Result.ReplacementCableCount > 1
                                             ? std::to_string(Result.ReplacementCableCount) + " × "
                                             : std::string()) +
                                        Section(*Result.Replacement)
                                  : std::string();
    // Tested before Computed, so that a given section is shown even for a line that was not
    // calculated.
    if (Result.Governing == TGoverning::Given && Result.CheckedSection)
    {
        return Section(*Result.CheckedSection) + " (задано)" +
               (Result.Failed() ? Replacement : std::string());
    }
    if (!Result.Computed)
    {
        return Replacement;
    }
    if (Result.HeatingSection && Result.FinalSection &&
        *Result.HeatingSection != *Result.FinalSection)
    {
        return Section(*Result.HeatingSection) + " → " + Section(*Result.FinalSection);
    }
    if (Result.FinalSection)
    {
        return Section(*Result.FinalSection);
    }
    // Heating gave a section but no final one was found; the question mark says that the choice is
    // open. With neither, the cell is empty.
    return Result.HeatingSection ? Section(*Result.HeatingSection) + " → ?" : "";
}

void TJournalReport::AddTitle(const std::string& Text)
{
    if (!Text.empty())
    {
        FTitles.push_back(Text);
    }
}

// Writes what the line had and what to order in its place. The row goes to a file of its own
// because its table stands before the lines in the report, and the count tells Commit whether to
// print that table at all.
void TJournalReport::AddReplacement(const TReportLine& Line, const TLineResult& Result)
{
    ++FReplacementCount;
    FRow = "<tr>" + Cell(std::to_string(Line.Row), "n") + Cell(Line.Position) + Cell(Line.Consumer);
    // Only a section given in the journal can be shown as the former cable; for a calculated one
    // the cell holds a dash.
    const bool Given = Result.Governing == TGoverning::Given && Result.CheckedSection;
    // A line without a brand gets its insulation in brackets, in both the old and the new cable,
    // since the brand cannot tell it.
    const std::string Material =
        Line.Brand.empty() && !Line.Material.empty() ? " (" + Line.Material + ")" : "";
    FRow += Cell(Given ? CableText(Line, Result.CheckedSection, Line.CableCount) + Material +
                             " (задано)"
                       : "—");
    FRow += Result.Replacement
                ? Cell(CableText(Line, Result.Replacement, Result.ReplacementCableCount) + Material)
                : Cell("не подобрано", "error");
    FRow += "</tr>\n";
    FReplacements.write(FRow.data(), static_cast<std::streamsize>(FRow.size()));
}

// The cross-section's governing check as the dense table names it; the legend explains ΔU.
std::string_view TJournalReport::GoverningCode(TGoverning Governing)
{
    return Governing == TGoverning::VoltageDrop ? "ΔU" : GoverningText(Governing);
}

// Adds the line to the order and, when it failed, to the replacements, then builds its row from
// left to right and writes it to the part file. The cells carry no column names, so their order
// and number must follow ReportLineColumns, from which WriteLinesHead takes the headings.
void TJournalReport::AddLine(const TReportLine& Line, const TLineOutcome& Outcome,
                             const TResultCells& Cells)
{
    const TLineResult& Result = Outcome.Result;
    // The row stands in a column of its own.
    const std::string& Error = Outcome.Message;
    const bool Failed = Outcome.Failed();
    FOrder.Add(Outcome);
    // This must come before the row below is begun, because AddReplacement overwrites FRow.
    if (Failed)
    {
        AddReplacement(Line, Result);
    }
    // Once set, the flags stay set: one line under a register is enough for RulesText to name its
    // rules in the head.
    FMarine = FMarine || Line.Register == "М";
    FRiver = FRiver || Line.Register == "Р";
    FRow.clear();
    // A failed line and the story under it are printed on one page.
    FRow += Failed ? "</tbody>\n<tbody class=\"f\">\n<tr class=\"fail\">" : "<tr>";
    FRow += Cell(std::to_string(Line.Row), "n");
    FRow += Cell(Line.Position) + Cell(Line.Consumer) + Cell(Line.From) + Cell(Line.To);
    FRow += Cell(Line.Load, "n");
    FRow += Cell(Joined({Line.Voltage.empty() ? "" : Line.Voltage + " В", Line.Supply}, " "), "n");
    // With a replacement the row shows the cable to order, so the number of cables must be the
    // replacement's too; the line's own count belongs to the section it was checked with.
    const bool Replaced = Result.Failed() && Result.Replacement;
    const std::optional<TSection> Shown = Replaced ? Result.Replacement : Result.FinalSection;
    const unsigned Count = Replaced ? Result.ReplacementCableCount : Line.CableCount;
    FRow += Cell(ShortCableText(Line, Shown, Count));
    FRow += Cell(Line.Register, "c") + Cell(Line.EnvTemp, "n") + Cell(Line.Laying, "c") +
            Cell(Line.Regime, "c") + Cell(Line.Sheath, "c");
    FRow += Cell(Line.Length, "n");
    std::string Current;
    AppendCellText(Cells[TResultColumn::Current], FHead.DecimalMark, Current);
    FRow += Cell(Current, "n");
    FRow += Cell(SectionStory(Result), "n");
    AddBars(Result, Cells);
    // The cell must appear under the same condition as its heading, or the cells after it would
    // move one column over.
    if (FFaultColumn)
    {
        FRow += FaultCell(Line, Result);
    }
    FRow += Failed ? Cell("не прошла", "error w") : Cell(GoverningCode(Result.Governing));
    FRow += "</tr>\n";
    // AddStory also closes the row group opened above for a failed line, so both must depend on
    // the same condition.
    if (Failed)
    {
        AddStory(Result, Error);
    }
    FLines.write(FRow.data(), static_cast<std::streamsize>(FRow.size()));
}

// The checks' figures, a device that would not clear the far-end fault and a selectivity not
// shown marked apart.
std::string TJournalReport::FaultCell(const TReportLine& Line, const TLineResult& Result) const
{
    // Put together by hand, since Cell would turn the tags around a failure or a notice into
    // visible text.
    std::string Out = "<td>";
    bool First = true;
    for (const TFaultPart& Part : FaultCheckParts(Result, Line.Fault))
    {
        Out += First ? "" : "; ";
        First = false;
        // The decimal mark is changed in the plain text, before Printed makes markup of it.
        const std::string Text = Printed(Marked(Part.Text));
        switch (Part.Kind)
        {
        case TFaultPart::TKind::Figure:
            Out += Text;
            break;
        case TFaultPart::TKind::Failure:
            Out += "<b class=\"failed\">" + Text + "</b>";
            break;
        case TFaultPart::TKind::Notice:
            Out += "<span class=\"notice\">▲ " + Text + "</span>";
            break;
        }
    }
    return Out + "</td>";
}

// The load and the drop as short bars with their shares; their limits in columns of their own.
void TJournalReport::AddBars(const TLineResult& Result, const TResultCells& Cells)
{
    // A filled cell is taken to mean that the figure behind it is set: LoadPercent, and Drop
    // further down, are read without another test. Whoever fills the cells has to keep to that.
    const bool Loaded = !Cells[TResultColumn::Load].Empty();
    FRow += "<td class=\"b\">";
    if (Loaded)
    {
        FRow += Bar(*Result.LoadPercent / 100.0, Number(*Result.LoadPercent, 1) + " %");
    }
    // The bar's cell and the limit's cell are written even when they are empty, to keep the row's
    // columns in place.
    FRow += "</td>" + Cell(Loaded ? Number(Result.PermissibleCurrent, 2) : "", "n");
    // The limit is a divisor below, so a line with a limit of zero gets no bar.
    const bool Dropped = !Cells[TResultColumn::DropPercent].Empty() && Result.DropLimit > 0.0;
    FRow += "<td class=\"b\">";
    if (Dropped)
    {
        // The bar shows the part of the limit used, but the caption shows the drop itself: 2.5 %
        // against a limit of 5 % is a share of 0.5, a bar 40.0 % wide, with "2.50 %" beside it in
        // a report with points.
        FRow +=
            Bar(Result.Drop->Percent / Result.DropLimit, Number(Result.Drop->Percent, 2) + " %");
    }
    // Called while the drop's cell is still open, so that the sum from the source and the board's
    // load stand under the first bar.
    AddSourceDrop(Result);
    FRow += "</td>" +
            Cell(Dropped ? Marked(NumberToGeneralText(Result.DropLimit, JournalComma())) : "", "n");
}

// Of a journal whose lines feed boards: the drop from the source against its limit, and a
// feeder's board load, for information (the designer applies demand factors of their own).
void TJournalReport::AddSourceDrop(const TLineResult& Result)
{
    if (Result.SourceDrop && Result.SourceDropLimit > 0.0)
    {
        // The second bar: the sum from the source against its limit, as the legend says.
        FRow += "<br>" + Bar(*Result.SourceDrop / Result.SourceDropLimit,
                             "Σ " + Number(*Result.SourceDrop, 2) + " %");
    }
    if (Result.BoardLoad)
    {
        // Under both bars, across the cell: the figure kept with its unit.
        FRow += "<small class=\"board\">" +
                Printed("щит: " + Number(*Result.BoardLoad, Result.Digits) + " А") + "</small>";
    }
}

void TJournalReport::WriteDiagram(std::ostream& Out) const
{
    // FDiagram is written without escaping, so it must already be finished markup.
    Out << ReportDiagramHead() << FDiagram;
}

// Under a failed line, across the table, what is wrong with it, and the one figure its row
// leaves out: the drop in volts.
void TJournalReport::AddStory(const TLineResult& Result, const std::string& Error)
{
    const bool Dropped = Result.Computed && Result.Drop && Result.DropLimit > 0.0;
    // The first cell stays empty under the row number and the second spans the remaining columns,
    // hence the count less one. The end of the row closes the failed line's group and opens a
    // plain one for the lines that follow.
    FRow += "<tr class=\"story fail\"><td></td><td colspan=\"" +
            std::to_string(LineColumnCount() - 1) + "\"><b class=\"failed\">" +
            Printed(Marked(Error)) + "</b>" +
            (Dropped ? Printed(" · ΔU " + Number(Result.Drop->Volts, 2) + " В") : std::string()) +
            "</td></tr>\n</tbody>\n<tbody>\n";
}

// A column of zero Width belongs only to the layout with the fault column, so it counts only when
// FFaultColumn is set. This is the same test that WriteLinesHead makes for the headings. At least
// one column must remain, because callers subtract one from the unsigned result.
std::size_t TJournalReport::LineColumnCount() const
{
    const std::span<const TReportColumn> Columns = ReportLineColumns();
    return static_cast<std::size_t>(std::count_if(Columns.begin(), Columns.end(),
                                                  [this](const TReportColumn& Column)
                                                  { return FFaultColumn || Column.Width > 0; }));
}

// The heading goes to the same file as the lines, so it stands in the report where it was added
// among them.
void TJournalReport::AddHeading(std::size_t Row, const std::string& Text)
{
    FRow = "<tr class=\"heading\">" + Cell(std::to_string(Row), "n") + "<td colspan=\"" +
           std::to_string(LineColumnCount() - 1) + "\">" + Printed(Text) + "</td></tr>\n";
    FLines.write(FRow.data(), static_cast<std::streamsize>(FRow.size()));
}

// Called from Commit, when the titles and registers from the whole journal are known. The same
// values go to two places with different escaping: CssString for the margin boxes, which repeat on
// the printed pages, and Escaped for the document's title and the table.
void TJournalReport::WriteHead(std::ostream& Out) const
{
    const std::string Title = FHead.Title.empty() ? "Кабельный журнал" : FHead.Title;
    const std::string Program = Joined({"Korvel", KORVEL_VERSION}, " ") + ", korvel-journal";
    Out << "<!DOCTYPE html>\n<html lang=\"ru\">\n<head>\n<meta charset=\"utf-8\">\n"
        << "<title>" << Escaped(Title) << ": " << Escaped(FHead.JournalName) << "</title>\n<style>"
        << "\n@page { size: A4 landscape; margin: 11mm 10mm 12mm;"
        << "\n  @top-left { content: " << CssString(Joined({Title, FHead.Project}, " — "))
        << "; font: 7.5pt sans-serif; color: #444; }"
        << "\n  @top-right { content: "
        << CssString(FHead.Revision.empty() ? "" : "Ред. " + FHead.Revision)
        << "; font: 7.5pt sans-serif; color: #444; }"
        << "\n  @bottom-left { content: "
        << CssString(Joined({FHead.JournalName, "проверен " + FHead.Date, Program}, " · "))
        << "; font: 7.5pt sans-serif; color: #444; }"
        << "\n  @bottom-right { content: \"Лист \" counter(page) \" из \" counter(pages);"
        << " font: 8pt sans-serif; }\n}" << ReportStyle() << "</style>\n</head>\n<body>\n";
    Out << "<h1>" << Escaped(Title) << "</h1>\n<table class=\"head\">\n";
    const auto Row = [&Out](std::string_view Name, const std::string& Value)
    {
        // A detail that was not given gets no row, so the table has no empty lines.
        if (!Value.empty())
        {
            Out << "<tr><td>" << Name << "</td><td>" << Escaped(Value) << "</td></tr>\n";
        }
    };
    Row("Судно, проект", FHead.Project);
    Row("Редакция", FHead.Revision);
    Row("Разработал", FHead.Author);
    Row("Проверено по", RulesText());
    for (const std::string& Text : FTitles)
    {
        Row("Из заголовка журнала", Text);
    }
    Row("Журнал", FHead.JournalName);
    Row("Каталог марок", FHead.CatalogueName);
    Row("Дата проверки", FHead.Date);
    Row("Программа", Program);
    Out << "</table>\n";
}

// The registers whose rules the lines follow, as the surveyor looks for them.
std::string TJournalReport::RulesText() const
{
    const std::string Marine = FMarine ? "Правила РС (Российский морской регистр судоходства)" : "";
    const std::string River = FRiver ? "Правила РРР (Российский Речной Регистр)" : "";
    // With one register the other text is empty, and the sum is simply the one that applies. With
    // none the result is empty and the head leaves the row out. With both, the reader is sent to
    // the register column of the lines.
    return FMarine && FRiver ? Marine + "; " + River + " — по линиям, столбец «Рег.»"
                             : Marine + River;
}

// The title block for the signatures, at the end: the names given, blank lines otherwise.
void TJournalReport::WriteSignatures(std::ostream& Out) const
{
    Out << "<table class=\"signatures\">\n<thead><tr><th></th><th>Фамилия</th><th>Подпись</th>"
           "<th>Дата</th></tr></thead>\n<tbody>\n";
    const std::array<std::pair<std::string_view, const std::string*>, 4> Roles = {{
        {"Разработал", &FHead.Author},
        {"Проверил", &FHead.Checker},
        {"Н. контроль", &FHead.NormController},
        {"Утвердил", &FHead.Approver},
    }};
    for (const auto& [Role, Name] : Roles)
    {
        Out << "<tr><td>" << Role << "</td><td class=\"name\">" << Escaped(*Name)
            << "</td><td class=\"sign\"></td><td class=\"date\"></td></tr>\n";
    }
    Out << "</tbody>\n</table>\n";
}

void TJournalReport::WriteSummary(std::ostream& Out, const TJournalSummary& Summary) const
{
    const auto Row = [&Out](std::string_view Name, std::size_t Value, bool Failed = false)
    {
        Out << "<tr><td>" << Name << "</td><td class=\"n" << (Failed ? " failed" : "") << "\">"
            << Value << "</td></tr>\n";
    };
    Out << "<h2>Итог</h2>\n<table class=\"summary\">\n";
    for (const TSummaryRow& Counted : SummaryRows(Summary))
    {
        // A count of failures is marked only above zero, so a journal that passed shows a plain 0.
        Row(Counted.Label, Counted.Value, Counted.Failures && Counted.Value > 0);
    }
    Out << "</table>\n";
}

// How the journal's columns were read, so that a column the program did not understand is
// seen on paper too.
void TJournalReport::WriteColumns(std::ostream& Out, const TJournalSummary& Summary)
{
    const auto List = [&Out](std::string_view Heading, const std::vector<std::string>& Lines)
    {
        // An empty list leaves out its heading as well.
        if (Lines.empty())
        {
            return;
        }
        Out << "<h2>" << Heading << "</h2>\n<ul class=\"columns\">\n";
        for (const std::string& Line : Lines)
        {
            Out << "<li>" << Escaped(Line) << "</li>\n";
        }
        Out << "</ul>\n";
    };
    List("Столбцы журнала", Summary.Columns);
    List("Проложено не по проекту и проходит проверку", Summary.Laid);
}

// Writes one row for each cable and size, and a total after a cable with several sizes. The items
// and the totals are walked side by side, which needs a cable's sizes to stand together and the
// totals to come one for each cable in the same order.
void TJournalReport::WriteOrderRows(std::ostream& Out, TOrderGroup Group) const
{
    const TOrderItems& Items = FOrder.Items(Group);
    const std::vector<TOrderTotal> Totals = FOrder.Totals(Group);
    auto Total = Totals.begin();
    const auto Row = [&](std::string_view Class, const std::string& Cable, const std::string& Size,
                         const TOrderItem& Item)
    {
        // A total's length passes through Ordered as a whole; it is not added up from the ordered
        // lengths of the rows above it.
        Out << (Class.empty() ? "<tr>" : "<tr class=\"" + std::string(Class) + "\">") << Cell(Cable)
            << Cell(Size, "n") << Cell(Number(FOrder.Ordered(Item.Length), 1), "n")
            << Cell(std::to_string(Item.Lines), "n")
            << Cell(Item.Replacing > 0.0 ? Number(FOrder.Ordered(Item.Replacing), 1) : "", "n")
            << "</tr>\n";
    };
    for (auto Entry = Items.begin(); Entry != Items.end(); ++Entry)
    {
        const auto& [Key, Item] = *Entry;
        const auto Next = std::next(Entry);
        const bool LastOfCable = Next == Items.end() || Next->first.Cable != Key.Cable;
        // A cable of more than one size gets its total after its last size.
        const bool Summed = LastOfCable && Total != Totals.end() && Total->Sum.Lines > Item.Lines;
        // The last row shares a group with the note after it. If a total still follows, that is
        // the last row, and the group is opened before it instead.
        if (Next == Items.end() && !Summed)
        {
            BeginLastRow(Out);
        }
        Row("", Key.Cable, OrderSizeText(Key.Cores, Key.Section, FHead.DecimalMark), Item);
        if (LastOfCable)
        {
            if (Summed)
            {
                if (Next == Items.end())
                {
                    BeginLastRow(Out);
                }
                Row("total", Key.Cable + ", всего", "", Total->Sum);
            }
            // Moves on whether or not the total was printed, so that the next cable meets its own.
            ++Total;
        }
    }
}

// The table of cable ready to order is written even without items, while the two groups that are
// not ready appear only when they have some.
void TJournalReport::WriteOrder(std::ostream& Out) const
{
    Out << "<h2>Кабель к заказу</h2>\n<table class=\"order\">\n<thead><tr><th>Марка</th><th>"
           "Жилы × сечение, мм2</th><th>Длина к заказу, м</th><th>Линий</th><th>В т. ч. "
           "взамен не прошедших, м</th></tr></thead>\n<tbody>\n";
    WriteOrderRows(Out, TOrderGroup::Ready);
    // OrderNote gives plain text, so it is escaped here; the fixed notes further down go in as
    // written. The 5 is the number of headings above.
    EndTableWithNote(Out, 5, Escaped(OrderNote(FOrder, FHead.DecimalMark)));
    if (!FOrder.Items(TOrderGroup::CoresNotGiven).empty())
    {
        Out << "<h2>Число жил не указано — к заказу не готово</h2>\n<table>\n<thead><tr><th>"
               "Марка</th><th>Сечение, мм2</th><th>Длина, м</th><th>Линий</th><th>В т. ч. "
               "взамен не прошедших, м</th></tr></thead>\n<tbody>\n";
        WriteOrderRows(Out, TOrderGroup::CoresNotGiven);
        EndTableWithNote(Out, 5,
                         "Сечение рассчитано для 3–4 жил, как окно программы принимает без "
                         "«Число жил». Укажите число жил в журнале и проверьте его снова.");
    }
    if (!FOrder.Items(TOrderGroup::Unbranded).empty())
    {
        Out << "<h2>Марка не указана — к заказу не готово</h2>\n<table>\n<thead><tr><th>"
               "Изоляция, температура жилы</th><th>Жилы × сечение, мм2</th><th>Длина, м</th>"
               "<th>Линий</th><th>В т. ч. взамен не прошедших, м</th></tr></thead>\n<tbody>\n";
        WriteOrderRows(Out, TOrderGroup::Unbranded);
        EndTableWithNote(Out, 5,
                         "Выберите марку кабеля с такой изоляцией и температурой жилы и "
                         "проверьте журнал снова.");
    }
}

void TJournalReport::WriteLinesHead(std::ostream& Out) const
{
    Out << ReportLinesLegend(FFaultColumn) << "<table class=\"lines\">\n<colgroup>";
    for (const TReportColumn& Column : ReportLineColumns())
    {
        // The widths come in two sets, because the columns share the sheet differently when the
        // fault column is there. A width of zero leaves the column out; with the fault column each
        // heading is written, so each WidthWithFault has to be above zero to keep widths and
        // headings in step.
        const int Width = FFaultColumn ? Column.WidthWithFault : Column.Width;
        if (Width > 0)
        {
            Out << "<col style=\"width:" << Width << "mm\">";
        }
    }
    Out << "</colgroup>\n<thead><tr>";
    for (const TReportColumn& Column : ReportLineColumns())
    {
        if (FFaultColumn || Column.Width > 0)
        {
            Out << "<th>" << Column.Heading << "</th>";
        }
    }
    Out << "</tr></thead>\n<tbody>\n";
}

// Closing the part files comes first: it writes out their last buffered rows for Copy to read, and
// a full disk shows in fail() before the report is begun. No line can be added afterwards, as the
// streams stay closed. Report.Commit comes last, after the whole page has been written.
void TJournalReport::Commit(const TJournalSummary& Summary)
{
    FLines.close();
    FReplacements.close();
    if (FLines.fail() || FReplacements.fail())
    {
        throw TOutputError("ошибка записи (нет места на диске?)");
    }
    TSafeOutputFile Report(FFinal);
    std::ostream& Out = Report.Stream();
    WriteHead(Out);
    WriteSummary(Out, Summary);
    WriteColumns(Out, Summary);
    WriteOrder(Out);
    // Streaming an empty buffer would mark the report as failed.
    const auto Copy = [&Out](const std::filesystem::path& Path)
    {
        std::ifstream In(Path, std::ios::in | std::ios::binary);
        if (In.peek() != std::ifstream::traits_type::eof())
        {
            Out << In.rdbuf();
        }
    };
    if (FReplacementCount > 0)
    {
        Out << "<h2>Заменить</h2>\n<p class=\"legend\">Что не так с линией — "
               "под её строкой в «Линиях».</p>\n<table class=\"replace\">\n<thead><tr><th>Стр."
               "</th><th>Поз.</th><th>Потребитель</th><th>Было</th><th>Заказать</th></tr></thead>"
               "\n<tbody>\n";
        Copy(FReplacementsPath);
        Out << "</tbody>\n</table>\n";
    }
    if (!FDiagram.empty())
    {
        WriteDiagram(Out);
    }
    WriteLinesHead(Out);
    Copy(FLinesPath);
    // Closes the group that WriteLinesHead opened, or the one AddStory left open after a failed
    // line, so the tags match whatever line came last.
    Out << "</tbody>\n</table>\n";
    WriteSignatures(Out);
    Out << "</body>\n</html>\n";
    Report.Commit();
}
