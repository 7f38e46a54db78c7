#pragma once

// The report's fixed parts: its style sheet, the columns of «Линии» with their widths,
// and the legend that explains that table's codes and marks.

#include <span>
#include <string>
#include <string_view>

struct TReportColumn
{
    std::string_view Heading;
    int Width;          // mm, without the short-circuit and protection column
    int WidthWithFault; // mm, with it; 0: the column is there only with it
};

// The style sheet, after the page's own rules.
std::string_view ReportStyle();

// The columns of «Линии» in their order; the one of the fault checks has no width of its
// own without them.
std::span<const TReportColumn> ReportLineColumns();

// The legend above «Линии», as markup; with the fault checks' column, its words too.
std::string ReportLinesLegend(bool FaultColumn);

// The heading of the single-line diagram, its style and its words, before its pages.
std::string_view ReportDiagramHead();
