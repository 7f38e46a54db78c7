#pragma once

// The paper and the scale a wide sheet prints on, from the width of its columns. Fitted
// to one page's width a sheet of forty columns prints in type of 3 to 4 pt; below about
// 55 % nobody reads it. So: A4 landscape while the width fits there at 70 % or more, else
// A3 landscape fitted to its width, and a sheet that does not fit A3 at 55 % either prints
// at 55 % on several pages across.

#include <vector>

struct TSheetPagePlan
{
    unsigned PaperSize = 9; // as SpreadsheetML numbers them: 9 is A4, 8 is A3
    unsigned Scale = 100;   // %, what the columns' width comes to
    bool FitToWidth = true; // false: printed at Scale on pages across as well as down
};

inline constexpr unsigned PaperA4 = 9;
inline constexpr unsigned PaperA3 = 8;
inline constexpr unsigned SmallestReadableScale = 55;

// The columns' widths in characters as the sheet declares them, 0 for the default width.
TSheetPagePlan WideSheetPagePlan(const std::vector<double>& Widths);

// The same for a width in points.
TSheetPagePlan WideSheetPagePlan(double WidthPoints);

// The margins of such a sheet, in inches: narrow at the sides, so the columns get the paper.
inline constexpr double WideSheetSideMargin = 0.4;
