/*
 * Supplies the ready-made text of the HTML report: the style sheet, the line table's columns with
 * their widths, and the words that explain the table and the network diagram. All of it is
 * compile-time constants, which the functions at the end hand out as they are; only the table's
 * legend is put together on request, as part of it depends on the fault column. The pieces lean on
 * each other: the texts use classes that the style sheet defines, so a class renamed in one place
 * has to be renamed in the others.
 */
#include "JournalReportStyle.h"

#include <array>
#include <string>

namespace
{

// Exact colours are asked for because the bars and the tint of failed rows are backgrounds, which
// a browser may drop on paper. A bar spans 0 to 125 per cent, so its limit mark stands at 100 /
// 125 = 80% of the width. A bar right after a line break is lowered by 1.1em, the cell's line
// height, to stand beside the second line of text. The raw string ends at the first closing
// parenthesis followed by a double quote, so no rule may contain that pair.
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
table.lines th { font-size: 6pt; padding: 0.5pt 1.5pt; vertical-align: bottom; }
table.lines td { font-size: 6.5pt; line-height: 1.1; padding: 0.2pt 1.5pt; overflow-wrap: break-word; }
table.lines td.b { white-space: nowrap; position: relative; padding-left: 7.6mm; }
table.lines td.b .bar { position: absolute; left: 1pt; top: 1pt; }
table.lines td.b br + .bar { top: calc(1pt + 1.1em); }
table.lines tr.heading td { font-size: 7.5pt; }
tbody.f { break-inside: avoid; }
table.replace td { font-size: 7pt; padding: 0.3pt 2pt; }
tr.story td { border-top: none; font-size: 6.5pt; padding-bottom: 1pt; }
table.lines td.error { font-weight: normal; }
tr.story b { font-weight: bold; }
tr.fail td { background: #fbe3e0; }
td.error { color: #a01010; font-weight: bold; }
tr.heading { break-after: avoid; }
tr.heading td { background: #eef2f6; font-weight: bold; }
.summary td:first-child { padding-right: 8mm; }
.failed { color: #a01010; font-weight: bold; }
.notice { color: #8a5300; font-weight: bold; }
table.lines td.b small.board { display: block; margin-left: -7.2mm; white-space: normal; }
.bar { display: inline-block; position: relative; width: 6mm; height: 1.7mm; vertical-align: baseline; background: #e4e4e4; border: 0.4pt solid #888; margin-right: 1mm; }
.bar span { position: absolute; left: 0; top: 0; bottom: 0; }
.bar span.ok { background: #4b9a57; }
.bar span.near { background: #d9a21b; }
.bar span.over { background: #c8362b; }
.bar i { position: absolute; left: 80%; top: -0.3mm; bottom: -0.3mm; border-left: 0.9pt solid #111; }
.bar b { position: absolute; right: 0; top: -0.2mm; font-size: 4.5pt; line-height: 1; color: #fff; }
small { font-size: 6.5pt; color: #333; }
table.lines small { font-size: 6.5pt; }
small.over { color: #a01010; font-weight: bold; }
.legend { margin: 1mm 0 2mm; font-size: 7.5pt; color: #222; }
.legend p { margin: 0.5mm 0; }
.scale { display: inline-block; position: relative; width: 20mm; height: 5.5mm; vertical-align: middle; margin: 0 6mm 0 1mm; }
.scale .bar { position: absolute; top: 0; width: 20mm; height: 2.6mm; }
.scale em { position: absolute; top: 3.1mm; font-size: 6pt; font-style: normal; white-space: nowrap; }
tbody.end { break-inside: avoid; }
tr.total td { font-weight: bold; }
tr.note td { border: none; padding: 1mm 0 0; font-size: 7.5pt; color: #333; }
tr.note div { width: 0; min-width: 100%; }
.signatures { margin-top: 8mm; break-inside: avoid; border-collapse: separate; border-spacing: 0; }
.signatures td { border: none; border-bottom: 0.5pt solid #111; height: 7mm; vertical-align: bottom; padding: 0 2mm 0.5mm; }
.signatures td:first-child { border-bottom: none; padding-left: 0; width: 28mm; }
.signatures th { background: none; border: none; font-weight: normal; font-size: 6.5pt; color: #444; padding: 0 2mm; }
.signatures .name { width: 55mm; }
.signatures .sign { width: 40mm; }
.signatures .date { width: 25mm; }
)";

// The widths add up to the page's width, 277 mm, with the fault checks and without.
constexpr std::array<TReportColumn, 22> Columns = {{
    {"Стр.", 7, 7},
    {"Поз.", 8, 8},
    {"Потребитель", 45, 23},
    {"Откуда", 27, 19},
    {"Куда", 26, 20},
    {"Нагрузка", 12, 12},
    {"Сеть", 11, 11},
    {"Кабель", 24, 21},
    {"Рег.", 5, 4},
    {"t,<br>°С", 5, 5},
    {"Пр.", 4, 4},
    {"Реж.", 6, 6},
    {"Об.", 4, 4},
    {"L, м", 7, 6},
    {"I, А", 10, 10},
    {"S, мм2", 18, 18},
    {"Загрузка", 16, 16},
    {"Iдоп, А", 9, 9},
    {"ΔU", 15, 16},
    {"ΔU<br>доп,<br>%", 6, 6},
    {"Ток КЗ и защита", 0, 40},
    {"Опреде&shy;лило", 12, 12},
}};

// Leaves its legend block open so that another paragraph can follow; ReportLinesLegend closes it.
// The sample bar is filled to 60% of its width, which on a scale ending at 125 per cent means a
// load of 75, under 85 and therefore green. The codes and colour bands are written out as plain
// words, so a change to how the table is filled has to be repeated here by hand.
constexpr std::string_view Legend =
    "<h2>Линии</h2>\n<div class=\"legend\">\n<p><span class=\"scale\"><span "
    "class=\"bar\" style=\"display:block\"><span class=\"ok\" style=\"width:60%\">"
    "</span><i></i></span>"
    "<em style=\"left:-0.5mm\">0</em><em style=\"left:74%\">100&nbsp;%</em></span>"
    "<b>Загрузка</b> — ток линии в % от допустимого тока сечения при её условиях (Iдоп); "
    "<b>ΔU</b> — падение напряжения в % от допустимого для линии (ΔUдоп). Полоса — от 0 "
    "до 125&nbsp;%, черта — предел (100&nbsp;%); зелёная — до 85&nbsp;%, жёлтая — "
    "85–100&nbsp;%, красная — перегрузка, ▶ — больше 125&nbsp;%. Под строкой, не "
    "прошедшей проверку, — что с ней не так и падение напряжения в вольтах.</p>\n"
    "<p><b>Кабель</b>: «2 × КНР 3×150» — два параллельных кабеля КНР, 3 жилы по "
    "150&nbsp;мм2; без марки — изоляция и температура жилы: «ПВХ 70° · 3×16» — "
    "поливинилхлорид, жила 70&nbsp;°С; т/с — теплостойкий, рез. — резина, бут. — "
    "бутиловая, ЭПР — этиленпропиленовая резина, ПЭ — полиэтилен, сетч. — сетчатой "
    "структуры, минер. — минеральная, сил. — силиконовая, КО — кремнийорганическая, б/м — "
    "материал не указан. "
    "<b>S</b>: «25 → 35» — нагрев дал 25, итог 35; «35 (задано) → 70» — "
    "заданное не проходит, нужно 70. <b>Сеть</b>: ~3 — переменный трёхфазный, ~1 — "
    "переменный однофазный, = — постоянный ток. <b>Рег.</b>: М — морской регистр, Р — "
    "речной. <b>Пр.</b> (прокладка): Л — лёгкая, Т — тяжёлая. <b>Реж.</b> (режим): П — "
    "продолжительный, ПК — повторно-кратковременный, К30, К60 — кратковременный 30 и "
    "60&nbsp;мин. <b>Об.</b>: М — металлическая оболочка. <b>Определило</b> сечение: "
    "нагрев, ΔU — падение напряжения, ток КЗ, защита или задано.</p>\n";

// A bare paragraph that belongs inside the block Legend leaves open. It borrows the failed and
// notice classes, so the quoted marks take their colours from the style sheet.
constexpr std::string_view FaultLegend =
    "<p><b>Ток КЗ и защита</b>: Iкз в начале — ток трёхфазного КЗ в начале линии, «от "
    "фидера» — перенесён с конца фидера её щита (наибольший из фидеров), «задан» — как "
    "записан в журнале; k и Sмин — проверка на термическую стойкость; защита и Iz — "
    "согласование защиты с кабелем; Iкз мин в конце — наименьший ток КЗ в конце линии "
    "(двухфазный, при нагретом КЗ кабеле), <span class=\"failed\">«защита не отключит»</span> "
    "— защита линии его не отключает; <span class=\"notice\">▲ селективность … не "
    "доказана</span> — замечание: по токам защит не доказана, проверьте по их "
    "характеристикам.</p>\n";

// The diagram's style here, so that a report without a network reads as it always has.
constexpr std::string_view DiagramHead =
    "<style>\nh2.diagram { break-before: page; }\ndiv.diagram { break-inside: avoid; "
    "break-after: page; }\ndiv.diagram svg { width: 100%; height: auto; max-height: "
    "160mm; }\n</style>\n"
    "<h2 class=\"diagram\">Однолинейная схема</h2>\n<div class=\"legend\"><p>Сеть, как "
    "её описывают «Откуда» и «Куда» журнала: шины источников и щитов — толстые "
    "вертикальные линии, линии — ветви с позицией, потребителем, кабелем, защитой, "
    "расчётным током, падением напряжения на линии и падением от шин источника (сумма "
    "по пути; после смены напряжения — от трансформатора). Красным — линии, не "
    "прошедшие проверку, под линией — что с ней не так; синим и толще — путь с наибольшим "
    "падением от каждого источника. У шин — ток КЗ на них: перенесённый с конца "
    "фидера («от фидера») или записанный в журнале («задан»); у линии — наименьший "
    "ток КЗ в её конце, «не отключит», если защита его не отключает, и оценка "
    "селективности с защитой фидера. Щит с несколькими фидерами нарисован под первым "
    "из них; обозначения — под последней схемой.</p>"
    "<p>В таблице линий под полосой ΔU линии — полоса <b>Σ</b>: падение от шин источника "
    "до конца линии против его предела (для строки — её «Допустимое падение», иначе "
    "6 %, для постоянного тока 50 В и ниже 10 %). <b>Щит</b> у фидера — сумма "
    "расчётных токов линий его щита, для сведения: фидер выбирают по нагрузке щита с "
    "коэффициентами спроса и одновременности проектанта, программа их не применяет.</p>"
    "</div>\n";

} // namespace

// Unlike Legend, this text closes the block it opens. Its heading starts a new page, so it has to
// come ahead of the drawings, and its explanatory block still takes its look from ReportStyle.
std::string_view ReportDiagramHead()
{
    return DiagramHead;
}

// The view points at a constant that lives as long as the program, so it may be kept. The text has
// no style element around it; the caller has to put it inside one.
std::string_view ReportStyle()
{
    return Style;
}

// The fault column is in the list in either case, so the caller picks one of the two widths and
// leaves out a column whose width is 0. Both sets must keep their sum of 277: the fault column's
// 40 mm come from 22 of the consumer, 8 and 6 of the two ends, 3 of the cable and 1 each of «Рег.»
// and «L, м», 41 in all, of which ΔU takes 1.
std::span<const TReportColumn> ReportLineColumns()
{
    return Columns;
}

// FaultColumn has to agree with the set of widths the caller uses, or the legend would explain a
// column that is not there or pass over one that is. The closing tag is added last in both cases,
// after the optional paragraph.
std::string ReportLinesLegend(bool FaultColumn)
{
    std::string Out(Legend);
    if (FaultColumn)
    {
        Out += FaultLegend;
    }
    return Out + "</div>\n";
}
