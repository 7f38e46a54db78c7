#include "SheetPagePlan.h"

#include <algorithm>
#include <cmath>

namespace
{

// A column of W characters is 7 W + 5 pixels of 1/96 inch in the default font, Calibri
// 11 (its digits are 7 pixels wide); a column without a width of its own is 8.43.
constexpr double DefaultWidth = 8.43;
constexpr double PointsPerPixel = 0.75;

double ColumnPoints(double Characters)
{
    return (std::floor(Characters * 7.0 + 0.5) + 5.0) * PointsPerPixel;
}

// The printable width in landscape, inside the margins.
constexpr double PointsPerInch = 72.0;
constexpr double A4Long = 297.0 / 25.4 * PointsPerInch;
constexpr double A3Long = 420.0 / 25.4 * PointsPerInch;
constexpr double A4Width = A4Long - 2 * WideSheetSideMargin * PointsPerInch;
constexpr double A3Width = A3Long - 2 * WideSheetSideMargin * PointsPerInch;
// On A4 down to this scale; below it the larger paper reads better.
constexpr double SmallestA4Scale = 0.70;

unsigned Percent(double Share)
{
    return static_cast<unsigned>(std::clamp(std::floor(Share * 100.0), 1.0, 100.0));
}

} // namespace

TSheetPagePlan WideSheetPagePlan(double WidthPoints)
{
    if (WidthPoints <= 0.0 || A4Width / WidthPoints >= SmallestA4Scale)
    {
        return {PaperA4, WidthPoints > 0.0 ? Percent(A4Width / WidthPoints) : 100, true};
    }
    const double OnA3 = A3Width / WidthPoints;
    if (OnA3 * 100.0 >= SmallestReadableScale)
    {
        return {PaperA3, Percent(OnA3), true};
    }
    return {PaperA3, SmallestReadableScale, false};
}

TSheetPagePlan WideSheetPagePlan(const std::vector<double>& Widths)
{
    double Points = 0.0;
    for (const double Width : Widths)
    {
        Points += ColumnPoints(Width > 0.0 ? Width : DefaultWidth);
    }
    return WideSheetPagePlan(Points);
}
