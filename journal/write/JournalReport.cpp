#include "JournalReport.h"

#include "FaultReport.h"
#include "MarkupText.h"
#include "JournalComma.h"
#include "NumberText.h"
#include "ResultFields.h"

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

std::string Escaped(std::string_view Text)
{
    std::string Out;
    AppendMarkupText(Text, Out);
    return Out;
}

// The bar's track shows 0 to 125 % of the limit; the mark at 80 % of it is the limit.
constexpr double BarRange = 1.25;

const char* BarLevel(double Share)
{
    return Share > 1.0 ? "over" : Share > 0.85 ? "near" : "ok";
}

std::string Bar(double Share, const std::string& Caption)
{
    std::string Width; // CSS wants a decimal point
    AppendFixed(std::clamp(Share / BarRange, 0.0, 1.0) * 100.0, 1, '.', Width);
    const char* Level = BarLevel(Share);
    return "<div class=\"bar\"><span class=\"" + std::string(Level) + "\" style=\"width:" + Width +
           "%\"></span><i></i>" + (Share > BarRange ? "<b>▶</b>" : "") + "</div><small class=\"" +
           Level + "\">" + Escaped(Caption) + "</small>";
}

std::string Cell(std::string_view Text, std::string_view Class = "")
{
    std::string Out = Class.empty() ? "<td>" : "<td class=\"" + std::string(Class) + "\">";
    AppendMarkupText(Text, Out);
    Out += "</td>";
    return Out;
}

// A text inside a CSS string in the page's margin boxes.
std::string CssString(std::string_view Text)
{
    std::string Out = "\"";
    for (const char C : Text)
    {
        if (C == '"' || C == '\\')
        {
            Out += '\\';
            Out += C;
        }
        else if (C == '<')
        {
            Out += "\\3C ";
        }
        else if (C == '\n' || C == '\r')
        {
            Out += ' ';
        }
        else
        {
            Out += C;
        }
    }
    return Out + "\"";
}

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

constexpr std::string_view Style = R"(
* { -webkit-print-color-adjust: exact; print-color-adjust: exact; }
body { font: 8.5pt "Liberation Sans", "DejaVu Sans", Arial, sans-serif; color: #111; margin: 0; }
h1 { font-size: 14pt; margin: 0 0 2mm; }
h2 { font-size: 11pt; margin: 4mm 0 1.5mm; break-after: avoid; }
table { border-collapse: collapse; }
th, td { border: 0.5pt solid #999; padding: 1pt 3pt; vertical-align: top; }
th { background: #e8e8e8; font-weight: bold; text-align: left; }
thead { display: table-header-group; }
tr { break-inside: avoid; }
td.n { text-align: right; }
td.c { text-align: center; white-space: nowrap; }
td.w { white-space: nowrap; }
table.head td { border: none; padding: 0.5pt 6mm 0.5pt 0; }
table.head td:first-child { color: #444; }
table.lines { width: 100%; table-layout: fixed; }
table.lines td { overflow-wrap: anywhere; }
table.lines th { font-size: 7pt; }
table.lines td { font-size: 7.5pt; }
table.lines td small.path { display: block; color: #555; }
tr.fail td { background: #fbe3e0; }
td.error { color: #a01010; font-weight: bold; }
tr.heading { break-after: avoid; }
tr.heading td { background: #eef2f6; font-weight: bold; }
.summary td:first-child { padding-right: 8mm; }
.failed { color: #a01010; font-weight: bold; }
.bar { position: relative; width: 20mm; height: 2.6mm; background: #e4e4e4; border: 0.4pt solid #888; }
.bar span { position: absolute; left: 0; top: 0; bottom: 0; }
.bar span.ok { background: #4b9a57; }
.bar span.near { background: #d9a21b; }
.bar span.over { background: #c8362b; }
.bar i { position: absolute; left: 80%; top: -0.6mm; bottom: -0.6mm; border-left: 0.9pt solid #111; }
.bar b { position: absolute; right: -3.2mm; top: -1.1mm; font-size: 7pt; color: #c8362b; }
small { font-size: 6.5pt; color: #333; }
small.over { color: #a01010; font-weight: bold; }
.legend { margin: 1mm 0 2mm; font-size: 7.5pt; color: #222; }
.legend p { margin: 0.5mm 0; }
.scale { display: inline-block; position: relative; width: 20mm; height: 5.5mm; vertical-align: middle; margin: 0 6mm 0 1mm; }
.scale .bar { position: absolute; top: 0; }
.scale em { position: absolute; top: 3.1mm; font-size: 6pt; font-style: normal; white-space: nowrap; }
tbody.end { break-inside: avoid; }
tr.note td { border: none; padding: 1mm 0 0; font-size: 7.5pt; color: #333; }
tr.note div { width: 0; min-width: 100%; }
)";

// Widths in mm of the lines' columns, in the order of LineHeadings: fixed, so that a long
// message wraps in its own column and the table keeps to the page.
constexpr std::array<int, 17> LineWidths = {8, 10, 36, 14, 15, 26, 8,  9, 9,
                                            9, 8,  9,  13, 17, 25, 25, 33};

// The same with the short-circuit and protection figures before the last column.
constexpr std::array<int, 18> FaultLineWidths = {8, 10, 30, 13, 13, 24, 8,  9,  9,
                                                 9, 8,  9,  12, 15, 25, 25, 22, 25};

constexpr std::array<std::string_view, 17> LineHeadings = {"Стр.",
                                                           "Поз.",
                                                           "Потребитель; откуда — куда",
                                                           "Нагрузка",
                                                           "Сеть",
                                                           "Кабель",
                                                           "Рег.",
                                                           "t, °С",
                                                           "Прокл.",
                                                           "Режим",
                                                           "Обол.",
                                                           "L, м",
                                                           "Ток, А",
                                                           "Сечение, мм2",
                                                           "Загрузка",
                                                           "Падение напряжения",
                                                           "Определило / ошибка"};

// A note under a table goes to its page with the table's last row: alone at the top of a
// page it would explain nothing in sight. It is a row of the table, as wide as the table
// and without widening it; the last row and the note are a group that is not split.
void BeginLastRow(std::ostream& Out)
{
    Out << "</tbody>\n<tbody class=\"end\">\n";
}

void EndTableWithNote(std::ostream& Out, int Columns, std::string_view Note)
{
    Out << "<tr class=\"note\"><td colspan=\"" << Columns << "\"><div>" << Note
        << "</div></td></tr>\n</tbody>\n</table>\n";
}

} // namespace

TJournalReport::TJournalReport(std::filesystem::path Final, TReportHead Head)
    : FFinal(std::move(Final)), FHead(std::move(Head))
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
    for (std::size_t Pos = 1; Pos + 1 < Out.size(); ++Pos)
    {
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
        Text += " " + Line.Cores + "×" + Section(*Value);
    }
    return Text;
}

std::string TJournalReport::SectionStory(const TLineResult& Result) const
{
    std::string Replacement = Result.Replacement
                                  ? " → " +
                                        (Result.ReplacementCableCount > 1
                                             ? std::to_string(Result.ReplacementCableCount) + " × "
                                             : std::string()) +
                                        Section(*Result.Replacement)
                                  : std::string();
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
    return Result.HeatingSection ? Section(*Result.HeatingSection) + " → ?" : "";
}

void TJournalReport::AddTitle(const std::string& Text)
{
    if (!Text.empty())
    {
        FTitles.push_back(Text);
    }
}

void TJournalReport::Order(const TReportLine& Line, const TLineResult& Result)
{
    std::optional<TSection> Value;
    double Length = 0.0;
    bool Replacing = false;
    if (!Result.Failed() && Result.FinalSection)
    {
        Value = Result.FinalSection;
        Length = Result.CableLength;
    }
    else if (Result.Failed() && Result.Replacement && Line.LengthValue)
    {
        Value = Result.Replacement;
        Length = *Line.LengthValue * Result.ReplacementCableCount;
        Replacing = true;
    }
    if (!Value)
    {
        return;
    }
    std::map<TOrderKey, TOrderItem>& Items = Line.Brand.empty() ? FUnbranded : FOrder;
    TOrderItem& Item = Items[{Line.Brand.empty() ? Line.Material : Line.Brand, Line.Cores, *Value}];
    Item.Length += Length;
    Item.Replacing += Replacing ? Length : 0.0;
    ++Item.Lines;
}

void TJournalReport::AddReplacement(const TReportLine& Line, const TLineResult& Result,
                                    const std::string& Error)
{
    ++FReplacementCount;
    FRow = "<tr>" + Cell(std::to_string(Line.Row), "n") + Cell(Line.Position) + Cell(Line.Consumer);
    const bool Given = Result.Governing == TGoverning::Given && Result.CheckedSection;
    const std::string Material =
        Line.Brand.empty() && !Line.Material.empty() ? " (" + Line.Material + ")" : "";
    FRow += Cell(Given ? CableText(Line, Result.CheckedSection, Line.CableCount) + Material +
                             " (задано)"
                       : "—");
    FRow += Result.Replacement
                ? Cell(CableText(Line, Result.Replacement, Result.ReplacementCableCount) + Material)
                : Cell("не подобрано — см. причину", "error");
    FRow += Cell(Marked(Error)) + "</tr>\n";
    FReplacements.write(FRow.data(), static_cast<std::streamsize>(FRow.size()));
}

void TJournalReport::AddLine(const TReportLine& Line, const TLineResult& Result,
                             const std::string& Message)
{
    // The row stands in a column of its own.
    const std::string Prefix = "Строка " + std::to_string(Line.Row) + ": ";
    const std::string Error = Message.starts_with(Prefix) ? Message.substr(Prefix.size()) : Message;
    const bool Failed = Result.Failed() || !Error.empty();
    Order(Line, Result);
    if (Failed)
    {
        AddReplacement(Line, Result, Error);
    }
    FRow.clear();
    FRow += Failed ? "<tr class=\"fail\">" : "<tr>";
    FRow += Cell(std::to_string(Line.Row), "n");
    FRow += Cell(Line.Position);
    FRow += "<td>" + Escaped(Line.Consumer);
    if (!Line.From.empty() || !Line.To.empty())
    {
        FRow += "<small class=\"path\">" + Escaped(Line.From + " — " + Line.To) + "</small>";
    }
    if (Result.BoardLoad)
    {
        // For information: the designer applies demand factors of their own.
        FRow +=
            "<small class=\"path\">потребители щита: " + Number(*Result.BoardLoad, Result.Digits) +
            " А (фидер " + Number(Result.Current, Result.Digits) + " А)</small>";
    }
    FRow += "</td>";
    FRow += Cell(Line.Load, "n");
    FRow += Cell(Joined({Line.Voltage.empty() ? "" : Line.Voltage + " В", Line.Supply}, " "), "n");
    const bool Replaced = Result.Failed() && Result.Replacement;
    const std::optional<TSection> Shown = Replaced ? Result.Replacement : Result.FinalSection;
    const unsigned Count = Replaced ? Result.ReplacementCableCount : Line.CableCount;
    std::string Cable = CableText(Line, Shown, Count);
    if (Line.Brand.empty() && !Line.Material.empty())
    {
        Cable += " (" + Line.Material + ")";
    }
    FRow += Cell(Cable);
    FRow += Cell(Line.Register, "c") + Cell(Line.EnvTemp, "n") + Cell(Line.Laying, "c") +
            Cell(Line.Regime, "c") + Cell(Line.Sheath, "c");
    FRow += Cell(Line.Length, "n");
    FRow += Cell(Result.LoadComputed ? Number(Result.Current, Result.Digits) : "", "n");
    FRow += Cell(SectionStory(Result), "n");
    FRow += "<td>";
    if (Result.Computed && Result.LoadPercent)
    {
        FRow +=
            Bar(*Result.LoadPercent / 100.0, (*Result.LoadPercent > 100.0 ? "перегрузка " : "") +
                                                 Number(*Result.LoadPercent, 1) + " % от " +
                                                 Number(Result.PermissibleCurrent, 2) + " А");
    }
    FRow += "</td><td>";
    if (Result.Computed && Result.Drop && Result.DropLimit > 0.0)
    {
        FRow += Bar(Result.Drop->Percent / Result.DropLimit,
                    Number(Result.Drop->Percent, 2) + " % из " +
                        Marked(NumberToGeneralText(Result.DropLimit, JournalComma())) + " %, " +
                        Number(Result.Drop->Volts, 2) + " В");
    }
    AddSourceDrop(Result);
    FRow += "</td>";
    if (FFaultColumn)
    {
        FRow += Cell(Marked(FaultChecksText(Result)));
    }
    FRow += Error.empty() ? Cell(GoverningText(Result.Governing)) : Cell(Marked(Error), "error");
    FRow += "</tr>\n";
    FLines.write(FRow.data(), static_cast<std::streamsize>(FRow.size()));
}

// Of a journal whose lines feed boards: the drop from the source against its limit; its
// path is the diagram's.
void TJournalReport::AddSourceDrop(const TLineResult& Result)
{
    if (Result.SourceDrop && Result.SourceDropLimit > 0.0)
    {
        FRow += Bar(*Result.SourceDrop / Result.SourceDropLimit,
                    "от источника " + Number(*Result.SourceDrop, 2) + " % из " +
                        Marked(NumberToGeneralText(Result.SourceDropLimit, JournalComma())) + " %");
    }
}

void TJournalReport::AddHeading(std::size_t Row, const std::string& Text)
{
    FRow = "<tr class=\"heading\">" + Cell(std::to_string(Row), "n") + "<td colspan=\"" +
           std::to_string(LineHeadings.size() - (FFaultColumn ? 0 : 1)) + "\">" + Escaped(Text) +
           "</td></tr>\n";
    FLines.write(FRow.data(), static_cast<std::streamsize>(FRow.size()));
}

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
        << " font: 8pt sans-serif; }\n}" << Style << "</style>\n</head>\n<body>\n";
    Out << "<h1>" << Escaped(Title) << "</h1>\n<table class=\"head\">\n";
    const auto Row = [&Out](std::string_view Name, const std::string& Value)
    {
        if (!Value.empty())
        {
            Out << "<tr><td>" << Name << "</td><td>" << Escaped(Value) << "</td></tr>\n";
        }
    };
    Row("Судно, проект", FHead.Project);
    Row("Редакция", FHead.Revision);
    Row("Составил", FHead.Author);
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
        Row(Counted.Label, Counted.Value, Counted.Failures && Counted.Value > 0);
    }
    Out << "</table>\n";
}

void TJournalReport::WriteOrder(std::ostream& Out) const
{
    Out << "<h2>Кабель к заказу</h2>\n<table class=\"order\">\n<thead><tr><th>Марка</th><th>"
           "Жилы × сечение, мм2</th><th>Длина к заказу, м</th><th>Линий</th><th>В т. ч. "
           "взамен не прошедших, м</th></tr></thead>\n<tbody>\n";
    for (auto Entry = FOrder.begin(); Entry != FOrder.end(); ++Entry)
    {
        const auto& [Key, Item] = *Entry;
        if (std::next(Entry) == FOrder.end())
        {
            BeginLastRow(Out);
        }
        Out << "<tr>" << Cell(std::get<0>(Key))
            << Cell(std::get<1>(Key) + "×" + Section(std::get<2>(Key)), "n")
            << Cell(Number(Item.Length, 1), "n") << Cell(std::to_string(Item.Lines), "n")
            << Cell(Item.Replacing > 0.0 ? Number(Item.Replacing, 1) : "", "n") << "</tr>\n";
    }
    EndTableWithNote(Out, 5,
                     "Длина к заказу — сумма длин линий, умноженных на число параллельных "
                     "кабелей. Для строк, не прошедших проверку, заказано сечение, которое "
                     "проходит (см. «Заменить»); строки, для которых такого нет, не заказаны.");
    if (!FUnbranded.empty())
    {
        Out << "<h2>Марка не указана — к заказу не готово</h2>\n<table>\n<thead><tr><th>"
               "Изоляция, температура жилы</th><th>Жилы × сечение, мм2</th><th>Длина, м</th>"
               "<th>Линий</th></tr></thead>\n<tbody>\n";
        for (auto Entry = FUnbranded.begin(); Entry != FUnbranded.end(); ++Entry)
        {
            const auto& [Key, Item] = *Entry;
            if (std::next(Entry) == FUnbranded.end())
            {
                BeginLastRow(Out);
            }
            Out << "<tr>" << Cell(std::get<0>(Key))
                << Cell(std::get<1>(Key) + "×" + Section(std::get<2>(Key)), "n")
                << Cell(Number(Item.Length, 1), "n") << Cell(std::to_string(Item.Lines), "n")
                << "</tr>\n";
        }
        EndTableWithNote(Out, 4,
                         "Выберите марку кабеля с такой изоляцией и температурой жилы и "
                         "проверьте журнал снова.");
    }
}

void TJournalReport::WriteLinesHead(std::ostream& Out) const
{
    Out << "<h2>Линии</h2>\n<div class=\"legend\">\n<p><span class=\"scale\"><span "
           "class=\"bar\" style=\"display:block\"><span class=\"ok\" style=\"width:60%\">"
           "</span><i></i></span>"
           "<em style=\"left:-0.5mm\">0</em><em style=\"left:74%\">100 %</em></span>"
           "<b>Загрузка</b> — ток линии в % от допустимого тока сечения при её условиях; "
           "<b>Падение напряжения</b> — в % от допустимого для линии. Полоса — от 0 до 125 %, "
           "черта — предел (100 %); зелёная — до 85 %, жёлтая — 85–100 %, красная — "
           "перегрузка, ▶ — больше 125 %.</p>\n"
           "<p><b>Кабель</b>: «2 × КНР 3×150» — два параллельных кабеля КНР, 3 жилы по "
           "150 мм2. <b>Сечение</b>: «25 → 35» — нагрев дал 25, итог 35; «35 (задано) → 70» — "
           "заданное не проходит, нужно 70. <b>Сеть</b>: ~3 — переменный трёхфазный, ~1 — "
           "переменный однофазный, = — постоянный ток. <b>Рег.</b>: М — морской регистр, Р — "
           "речной. <b>Прокл.</b>: Л — лёгкая, Т — тяжёлая. <b>Режим</b>: П — продолжительный, "
           "ПК — повторно-кратковременный, К30, К60 — кратковременный 30 и 60 мин. "
           "<b>Обол.</b>: М — металлическая оболочка.</p>\n</div>\n"
           "<table class=\"lines\">\n<colgroup>";
    for (const int Width :
         FFaultColumn ? std::span<const int>(FaultLineWidths) : std::span<const int>(LineWidths))
    {
        Out << "<col style=\"width:" << Width << "mm\">";
    }
    Out << "</colgroup>\n<thead><tr>";
    for (const std::string_view Heading : LineHeadings)
    {
        if (FFaultColumn && Heading == LineHeadings.back())
        {
            Out << "<th>Ток КЗ и защита</th>";
        }
        Out << "<th>" << Heading << "</th>";
    }
    Out << "</tr></thead>\n<tbody>\n";
}

void TJournalReport::WriteDiagram(std::ostream& Out) const
{
    // Its style here, so that a report without a network reads as it always has.
    Out << "<style>\nh2.diagram { break-before: page; }\ndiv.diagram { break-inside: avoid; "
           "break-after: page; }\ndiv.diagram svg { width: 100%; height: auto; max-height: "
           "160mm; }\n</style>\n";
    Out << "<h2 class=\"diagram\">Однолинейная схема</h2>\n<div class=\"legend\"><p>Сеть, как "
           "её описывают «Откуда» и «Куда» журнала: шины источников и щитов — толстые "
           "вертикальные линии, линии — ветви с позицией, потребителем, кабелем, защитой, "
           "расчётным током, падением напряжения на линии и падением от шин источника (сумма "
           "по пути; после смены напряжения — от трансформатора). Красным — линии, не "
           "прошедшие проверку; синим и толще — путь с наибольшим падением от каждого "
           "источника. Щит с несколькими фидерами нарисован под первым из них.</p>"
           "<p><b>Потребители щита</b> у фидера — сумма расчётных токов линий щита, для "
           "сведения: фидер выбирают по нагрузке щита с коэффициентами спроса и "
           "одновременности проектанта, программа их не применяет.</p></div>\n"
        << FDiagram;
}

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
        Out << "<h2>Заменить</h2>\n<table>\n<thead><tr><th>Стр.</th><th>Поз.</th><th>"
               "Потребитель</th><th>Было</th><th>Заказать</th><th>Причина</th></tr></thead>\n"
               "<tbody>\n";
        Copy(FReplacementsPath);
        Out << "</tbody>\n</table>\n";
    }
    if (!FDiagram.empty())
    {
        WriteDiagram(Out);
    }
    WriteLinesHead(Out);
    Copy(FLinesPath);
    Out << "</tbody>\n</table>\n</body>\n</html>\n";
    Report.Commit();
}
