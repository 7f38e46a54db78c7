// The voltage drop by hand: IEC 60228 resistances corrected to the conductor temperature.

#include "VoltageDrop.h"

#include <gtest/gtest.h>

namespace
{

TEST(VoltageDrop, ResistanceFollowsTheConductorTemperature)
{
    // R(θ) = R20·(234.5 + θ)/254.5.
    EXPECT_DOUBLE_EQ(CopperResistanceAt(18.1, 20.0), 18.1);
    // 3.08·294.5/254.5 = 907.06/254.5
    EXPECT_NEAR(CopperResistanceAt(3.08, 60.0), 3.564086, 1e-6);
    // 0.0601·324.5/254.5 = 19.50245/254.5
    EXPECT_NEAR(CopperResistanceAt(0.0601, 90.0), 0.076630, 1e-6);
}

TEST(VoltageDrop, AgreesWithAHandCalculation)
{
    struct TCase
    {
        const char* Name;
        TDropLine Line;
        TSection Section;
        double Volts;
        double Percent;
    };
    // Conductors at 60 °C: R = R20·294.5/254.5; X = 0.08 Ω/km; sin φ = √(1 − cos² φ);
    // lengths in km.
    const TCase Cases[] = {
        // R = 3.08·294.5/254.5 = 3.564086; sin φ = 0.526783;
        // √3·17.8746·0.020 = 0.619194; 3.564086·0.85 + 0.08·0.526783 = 3.071616;
        // ΔU = 0.619194·3.071616 = 1.901927 V; 1.901927/380 = 0.500507 %.
        {"three-phase 380 V, 6 mm², 20 m",
         {csAC, pcThree, 0.85, 380.0, 17.8746, 20.0, 1, 60.0},
         4,
         1.901927,
         0.500507},
        // R = 12.1·294.5/254.5 = 14.001768;
        // ΔU = 2·10·0.020·14.001768 = 0.4·14.001768 = 5.600707 V; 5.600707/24 = 23.336280 %.
        {"direct current 24 V, 1.5 mm², 20 m: no reactance, no power factor",
         {csDC, pcThree, 0.5, 24.0, 10.0, 20.0, 1, 60.0},
         1,
         5.600707,
         23.336280},
        // R = 14.001768; sin φ = √0.19 = 0.435890;
        // 14.001768·0.9 + 0.08·0.435890 = 12.601591 + 0.034871 = 12.636463;
        // ΔU = 2·10·0.030·12.636463 = 0.6·12.636463 = 7.581878 V; 7.581878/220 = 3.446308 %.
        {"single-phase 220 V, 1.5 mm², 30 m",
         {csAC, pcSingle, 0.9, 220.0, 10.0, 30.0, 1, 60.0},
         1,
         7.581878,
         3.446308},
        // R = 0.268·294.5/254.5 = 0.310122, halved 0.155061; X halved 0.04; sin φ = 0.6;
        // 0.155061·0.8 + 0.04·0.6 = 0.124049 + 0.024 = 0.148049;
        // ΔU = √3·150·0.100·0.148049 = 25.980762·0.148049 = 3.846419 V;
        // 3.846419/380 = 1.012215 %.
        {"two parallel cables of 70 mm² share R and X",
         {csAC, pcThree, 0.8, 380.0, 150.0, 100.0, 2, 60.0},
         10,
         3.846419,
         1.012215},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        const TVoltageDrop Drop = VoltageDrop(Case.Line, Case.Section);
        // Six decimals, as the working above is rounded.
        EXPECT_NEAR(Drop.Volts, Case.Volts, 2e-6);
        EXPECT_NEAR(Drop.Percent, Case.Percent, 2e-6);
    }
}

} // namespace
