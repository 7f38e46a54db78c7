// The paper and scale of a wide sheet: A4 while it reads, then A3, never below 55 %.

#include "xlsx/SheetPagePlan.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

TEST(TSheetPagePlanTest, ChoosesThePaperAndAReadableScaleFromTheWidth)
{
    const struct
    {
        const char* Name;
        double Points;
        TSheetPagePlan Expected;
    } Cases[] = {
        {"narrow: A4 as it is", 600.0, {PaperA4, 100, true}},
        {"A4 at 70 % still", 1120.0, {PaperA4, 70, true}},
        {"below 70 % on A4: A3", 1130.0, {PaperA3, 100, true}},
        {"A3 fitted down to 55 %", 2050.0, {PaperA3, 55, true}},
        {"wider: A3 at 55 %, pages across", 4552.5, {PaperA3, 55, false}},
        {"nothing to print", 0.0, {PaperA4, 100, true}},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        const TSheetPagePlan Plan = WideSheetPagePlan(Case.Points);
        EXPECT_EQ(Plan.PaperSize, Case.Expected.PaperSize);
        EXPECT_EQ(Plan.Scale, Case.Expected.Scale);
        EXPECT_EQ(Plan.FitToWidth, Case.Expected.FitToWidth);
    }
}

// Widths in characters as the sheet declares them: 10 characters are 75 pixels, 56.25 pt.
TEST(TSheetPagePlanTest, MeasuresColumnsAsTheSpreadsheetDrawsThem)
{
    EXPECT_EQ(WideSheetPagePlan(std::vector<double>(13, 10.0)).PaperSize, PaperA4);
    EXPECT_EQ(WideSheetPagePlan(std::vector<double>(13, 10.0)).Scale, 100U);
    // 43 columns of the default width (64 pixels, 48 pt): 2064 pt, A3 at 54.9 %.
    const TSheetPagePlan Default = WideSheetPagePlan(std::vector<double>(43, 0.0));
    EXPECT_EQ(Default.PaperSize, PaperA3);
    EXPECT_FALSE(Default.FitToWidth);
}

} // namespace
