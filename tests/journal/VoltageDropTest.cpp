// The voltage drop by hand: IEC 60228 resistances corrected to the conductor temperature.

#include "VoltageDrop.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

// The correction is R20·(234.5 + θ)/254.5. At 20 °C the ratio is 1, so the first case must return
// the table's value unchanged; 60 °C gives 294.5/254.5 and 90 °C gives 324.5/254.5.
TEST(VoltageDrop, ResistanceFollowsTheConductorTemperature)
{
    EXPECT_DOUBLE_EQ(CopperResistanceAt(18.1, 20.0), 18.1);
    EXPECT_NEAR(CopperResistanceAt(3.08, 60.0), 3.08 * 294.5 / 254.5, 1e-12);
    EXPECT_NEAR(CopperResistanceAt(0.0601, 90.0), 0.0601 * 324.5 / 254.5, 1e-12);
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
    // R60 = R20·294.5/254.5; sin φ = √(1 − cos² φ); lengths in km.
    const double R6 = 3.08 * 294.5 / 254.5;
    const double R15 = 12.1 * 294.5 / 254.5;
    const double R70 = 0.268 * 294.5 / 254.5;
    // Resistance and the 0.08 reactance are per kilometre, so 20 m enters as 0.020.
    const double ThreePhase =
        std::sqrt(3.0) * 17.8746 * 0.020 * (R6 * 0.85 + 0.08 * std::sqrt(1 - 0.85 * 0.85));
    // The factor 2 counts the way out and back. The matching case passes three phases and a power
    // factor of 0.5, and both must be ignored for direct current.
    const double Direct = 2 * 10.0 * 0.020 * R15;
    const double Single = 2 * 10.0 * 0.030 * (R15 * 0.9 + 0.08 * std::sqrt(1 - 0.81));
    // Two cables halve R and X alike while the 150 A stays the whole load; 0.6 is sin φ for cos φ
    // = 0.8.
    const double Parallel = std::sqrt(3.0) * 150.0 * 0.100 * (R70 / 2 * 0.8 + 0.08 / 2 * 0.6);
    const TCase Cases[] = {
        {"three-phase 380 V, 6 mm², 20 m",
         {csAC, pcThree, 0.85, 380.0, 17.8746, 20.0, 1, 60.0},
         4,
         ThreePhase,
         100 * ThreePhase / 380},
        {"direct current 24 V, 1.5 mm², 20 m: no reactance, no power factor",
         {csDC, pcThree, 0.5, 24.0, 10.0, 20.0, 1, 60.0},
         1,
         Direct,
         100 * Direct / 24},
        {"single-phase 220 V, 1.5 mm², 30 m",
         {csAC, pcSingle, 0.9, 220.0, 10.0, 30.0, 1, 60.0},
         1,
         Single,
         100 * Single / 220},
        {"two parallel cables of 70 mm² share R and X",
         {csAC, pcThree, 0.8, 380.0, 150.0, 100.0, 2, 60.0},
         10,
         Parallel,
         100 * Parallel / 380},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        const TVoltageDrop Drop = VoltageDrop(Case.Line, Case.Section);
        EXPECT_NEAR(Drop.Volts, Case.Volts, 1e-9);
        EXPECT_NEAR(Drop.Percent, Case.Percent, 1e-9);
    }
    // The same figures written out: 1.902 V (0.50 %), 5.60 V (23.3 %), 7.58 V (3.45 %),
    // 3.846 V (1.01 %).
    EXPECT_NEAR(ThreePhase, 1.9019, 1e-4);
    // The cases above compare formula with formula. These literals pin the expected values
    // themselves, so a slip in the expressions shows: 2·10·0.020·14.0018 = 5.6007 V.
    EXPECT_NEAR(Direct, 5.6007, 1e-4);
    EXPECT_NEAR(Single, 7.5819, 1e-4);
    EXPECT_NEAR(Parallel, 3.8464, 1e-4);
}

} // namespace
