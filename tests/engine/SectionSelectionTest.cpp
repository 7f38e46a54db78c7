// Permissible currents of the feeder and the selection of the cross-section.

#include "CalcObj.h"
#include "EStrConst.h"
#include "EngineFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace
{

using TCurrents = std::array<double, SectionCount>;

// Stand for the MarRegister flag in the tables and Conditions calls below, where a bare true or
// false would not say which register's tables apply.
constexpr bool Marine = true;
constexpr bool River = false;

// Printed currents times a printed factor, the factor in single precision as stored.
double Times(int Current, float Factor)
{
    // The factor is widened before the multiplication, so the product is formed in double. In
    // float, 11 × 0.86 would be rounded to 24 bits and the exact comparisons in
    // LooksUpTheTablesAtAndBetweenTheirHeadings could fail.
    return Current * static_cast<double>(Factor);
}

// No condition is set here, so the expected row pins the state a fresh Calc starts with: 8 × 0.7 =
// 5.6 A at the small end and 335 × 0.7 = 234.5 A at the large end.
TEST_F(TSectionCalcTest, StartUpConditionsGiveSevenTenthsOfThe60DegreeColumn)
{
    Calc.CalcTbl();
    EXPECT_TRUE(Events.empty());
    const double Printed[SectionCount] = {5.6,  8.4,  11.9,  15.4, 20.3, 28,  37.8, 49.7, 60.9,
                                          73.5, 94.5, 115.5, 133,  154,  175, 203,  234.5};
    for (TSection Section = 0; Section < SectionCount; ++Section)
    {
        SCOPED_TRACE(Calc.SectionStrings(Section));
        // The tolerance leaves room for the single-precision 0.7, which is about 1.2e-8 too small.
        // At 335 A that adds up to about 4e-6, still below 1e-5.
        EXPECT_NEAR(Calc.GetRealCurrents()[Section], Printed[Section], 1e-5);
    }
}

TEST_F(TSectionCalcTest, TheFirstCalculationSelectsTheSmallestSectionForNoLoad)
{
    // Starting from index 1 makes the expected 0 a visible result of Calculate. Events is not
    // cleared afterwards, so the two-entry list also shows that neither SetSection nor CalcTbl
    // adds an event.
    Calc.SetSection(1);
    Calc.CalcTbl();
    Calc.Calculate();
    EXPECT_EQ(Events, (TEvents{"cvPower", "cvSection"}));
    EXPECT_EQ(Calc.GetSection(), 0);
    EXPECT_TRUE(Calc.GetCalculated());
}

// One row of conditions, a load and the index expected from the selection. Temperatures and load
// are text because they pass through the same string setters as user input, with a decimal comma.
struct TSelectionCase
{
    const char* Name;
    bool MarRegister;
    TCoreCount Cores;
    const char* CoreMaxTemp;
    const char* EnvTemp;
    bool HeavyLaying;
    const char* Load;
    int Section; // -1: error 18
};

const TSelectionCase SelectionCases[] = {
    {"start-up, 10 A", Marine, ccThreeFour, "60", "45", false, "10", 2},
    // 0.7 in single precision is a little less than 0.7: 1 mm² carries 5.5999999 A.
    {"start-up, 5.6 A exceeds 1 mm²", Marine, ccThreeFour, "60", "45", false, "5,6", 1},
    {"start-up, 5.5999999 A", Marine, ccThreeFour, "60", "45", false, "5,5999999", 0},
    {"single-core, exactly 8 A", Marine, ccSingle, "60", "45", false, "8", 0},
    {"single-core, exactly 12 A", Marine, ccSingle, "60", "45", false, "12", 1},
    {"single-core, 12.01 A", Marine, ccSingle, "60", "45", false, "12,01", 2},
    {"single-core, 335 A", Marine, ccSingle, "60", "45", false, "335", 16},
    {"single-core, 336 A", Marine, ccSingle, "60", "45", false, "336", -1},
    {"95 degrees, 560 A", Marine, ccSingle, "95", "45", false, "560", 16},
    {"95 degrees, 560.01 A", Marine, ccSingle, "95", "45", false, "560,01", -1},
    // 0.82 in single precision: 1 mm² carries 6.55999994 A.
    {"47 degrees, 6.56 A exceeds 1 mm²", Marine, ccSingle, "60", "47", false, "6,56", 1},
    {"47 degrees, 6.5599999 A", Marine, ccSingle, "60", "47", false, "6,5599999", 0},
    {"heavy laying, 6.8 A", Marine, ccSingle, "60", "45", true, "6,8", 0},
    {"heavy laying, 6.81 A", Marine, ccSingle, "60", "45", true, "6,81", 1},
    {"negative load", Marine, ccSingle, "60", "45", false, "-5", 0},
    {"river, 240 mm² is the largest", River, ccSingle, "95", "40", false, "655", 15},
    {"river, above 655 A", River, ccSingle, "95", "40", false, "655,01", -1},
    // Block 2 is not ascending: 120 mm² two-core light carries less than 95 mm².
    {"river two-core light, 200.01 A", River, ccDouble, "80", "40", false, "200,01", 11},
    {"river two-core light, 245 A", River, ccDouble, "80", "40", false, "245", 11},
    {"river two-core light, 245.01 A", River, ccDouble, "80", "40", false, "245,01", 13},
    {"river two-core heavy, 205.01 A", River, ccDouble, "80", "40", true, "205,01", 12},
    {"river two-core heavy, 240 A", River, ccDouble, "80", "40", true, "240", 12},
};

TEST_F(TSectionCalcTest, SelectsTheFirstSectionThatCarriesTheLoad)
{
    for (const TSelectionCase& Case : SelectionCases)
    {
        SCOPED_TRACE(Case.Name);
        Conditions(Case.MarRegister, Case.Cores, Case.CoreMaxTemp, Case.EnvTemp);
        Calc.SetHeavyLaying(Case.HeavyLaying);
        // No row expects index 5, so finding it after an error proves that the failed selection
        // left the section alone.
        Calc.SetSection(5);
        // The rebuild has to follow the condition setters, because Calculate reads the table as it
        // stands.
        Calc.CalcTbl();
        SelectFor(Case.Load);
        if (Case.Section < 0)
        {
            // The load calculation has already reported cvPower when the selection fails. The
            // error then takes the place of cvSection.
            EXPECT_EQ(Events, (TEvents{"cvPower", ErrorEvent(KVETooBigCurrent)}));
            EXPECT_EQ(Calc.GetSection(), 5);
        }
        else
        {
            EXPECT_EQ(Events, (TEvents{"cvPower", "cvSection"}));
            EXPECT_EQ(Calc.GetSection(), Case.Section);
        }
    }
}

TEST_F(TSectionCalcTest, SingleCoreFactorsAreUsedInSinglePrecision)
{
    Conditions(Marine, ccSingle, "60", "47");
    Calc.CalcTbl();
    EXPECT_EQ(Calc.GetRealCurrents()[0], 8 * static_cast<double>(0.82F));
    // With a double-precision 0.82 the result would be 6.56, about 5.7e-8 away and well outside
    // this tolerance, so the check tells the two precisions apart.
    EXPECT_NEAR(Calc.GetRealCurrents()[0], 6.55999994, 5e-9);
}

// With SetPowerCalc(false) the current is derived from the power, so cvCurrent replaces cvPower.
// The section must be chosen from the new current; selecting first would use the old one and
// reverse the events.
TEST_F(TSectionCalcTest, TheLoadCalculationRunsBeforeTheSelection)
{
    Calc.CalcTbl();
    Calc.SetPowerCalc(false);
    Calc.SetPower("10");
    Calc.SetPowerFactor("0,85");
    // Drops whatever the setters may have recorded, so that the list below holds the events of
    // Calculate alone.
    Events.clear();
    Calc.Calculate();
    EXPECT_EQ(Events, (TEvents{"cvCurrent", "cvSection"}));
    // 17.875 A at 0.7 of the 60 °C column: 4 mm² carries 15.4 A, 6 mm² 20.3 A.
    EXPECT_EQ(Calc.GetSection(), 4);
}

// A zero voltage makes the current a division by zero. The error does not stop Calculate: the
// current becomes 0, which the smallest section carries.
TEST_F(TSectionCalcTest, ALoadThatCannotBeComputedSelectsForZero)
{
    Calc.CalcTbl();
    Calc.SetPowerCalc(false);
    Calc.SetPower("10");
    Calc.SetVoltage("0");
    // The second pass starts from the zero current left by the first and must still report the
    // error and both changes.
    for (int Pass = 1; Pass <= 2; ++Pass)
    {
        SCOPED_TRACE(Pass);
        Events.clear();
        Calc.Calculate();
        EXPECT_EQ(Events, (TEvents{ErrorEvent(KVEDivByZero), "cvCurrent", "cvSection"}));
        EXPECT_EQ(Calc.GetCurrent(), "0,000");
        EXPECT_EQ(Calc.GetSection(), 0);
    }
}

// ----------------------------------------------------- ambient and conductor lookups

struct TLookupCase
{
    const char* Name;
    bool MarRegister;
    const char* CoreMaxTemp;
    const char* EnvTemp;
    // Entry 0 of the currents, written as table current times ambient factor, since the other
    // factors are 1 under these conditions.
    double OneSquareMillimetre; // single-core, light laying, continuous load
};

// The conductor temperature is rounded down to a heading and the ambient temperature up. Current
// and factor tables have different headings and are rounded separately: marine 74/60 takes 8 A
// from the 60 column but 0.63 from the 70 row. Marine 60/51 goes up to the 55 column, whose factor
// is 0, hence no current and no error. The text "-5" wraps to 65536 - 5 = 65531 and so lands on
// the last heading. River ambients up to 40 skip the correction, and 41 already uses the 45
// column.
const TLookupCase LookupCases[] = {
    {"marine 60/45: all factors 1", Marine, "60", "45", 8},
    {"marine 60/47: up to the 50 column", Marine, "60", "47", Times(8, 0.82F)},
    {"marine 60/50: at the 50 column", Marine, "60", "50", Times(8, 0.82F)},
    {"marine 60/20: the 35 column", Marine, "60", "20", Times(8, 1.29F)},
    {"marine 60/35: at the 35 column", Marine, "60", "35", Times(8, 1.29F)},
    {"marine 60/36: up to the 40 column", Marine, "60", "36", Times(8, 1.15F)},
    {"marine 60/0: the 35 column", Marine, "60", "0", Times(8, 1.29F)},
    {"marine 60/51: not permitted, no error", Marine, "60", "51", 0},
    {"marine 64/50: the 60 row", Marine, "64", "50", Times(8, 0.82F)},
    {"marine 65/50: the 65 row, the 60 column", Marine, "65", "50", Times(8, 0.87F)},
    {"marine 70/45: 60 column, 70 row", Marine, "70", "45", 8},
    {"marine 70/50: 60 column, 70 row", Marine, "70", "50", Times(8, 0.89F)},
    {"marine 74/60", Marine, "74", "60", Times(8, 0.63F)},
    {"marine 75/60: the 75 column", Marine, "75", "60", Times(13, 0.71F)},
    {"marine 85/45: the 85 column", Marine, "85", "45", 16},
    {"marine 94/45: still the 85 column", Marine, "94", "45", 16},
    {"marine 95/85: the last cell", Marine, "95", "85", Times(20, 0.45F)},
    {"marine 65531/45: above every heading", Marine, "-5", "45", 20},
    {"river 60/40: no correction", River, "60", "40", 11},
    {"river 60/0: no correction", River, "60", "0", 11},
    {"river 60/41: up to the 45 column", River, "60", "41", Times(11, 0.86F)},
    {"river 60/55: the 55 column", River, "60", "55", Times(11, 0.3F)},
    {"river 70/45: block 0, row 0", River, "70", "45", Times(11, 0.86F)},
    {"river 75/46: block 1, row 1", River, "75", "46", Times(16, 0.78F)},
    {"river 80/45: block 2, row 2", River, "80", "45", Times(17, 0.88F)},
    {"river 85/50: block 2, row 3", River, "85", "50", Times(17, 0.83F)},
    {"river 95/41: block 3, row 4", River, "95", "41", Times(23, 0.9F)},
    {"river 95/55: block 3, row 4", River, "95", "55", Times(23, 0.8F)},
};

TEST_F(TSectionCalcTest, LooksUpTheTablesAtAndBetweenTheirHeadings)
{
    for (const TLookupCase& Case : LookupCases)
    {
        SCOPED_TRACE(Case.Name);
        Conditions(Case.MarRegister, ccSingle, Case.CoreMaxTemp, Case.EnvTemp);
        Calc.CalcTbl();
        EXPECT_TRUE(Events.empty());
        // Exact equality is possible because a small integer times a single-precision factor fits
        // a double without rounding.
        EXPECT_EQ(Calc.GetRealCurrents()[0], Case.OneSquareMillimetre);
    }
}

// Checks against plain decimals, 23 × 0.9 = 20.7 and 11 × 0.3 = 3.3, independently of Times. The
// tolerance covers the single-precision error of the factors, about 5.5e-7 in the first case.
TEST_F(TSectionCalcTest, ThePrintedExamplesOfTheLookups)
{
    Conditions(River, ccSingle, "95", "41");
    Calc.CalcTbl();
    EXPECT_NEAR(Calc.GetRealCurrents()[0], 20.7, 1e-6);
    Conditions(River, ccSingle, "60", "55");
    Calc.CalcTbl();
    EXPECT_NEAR(Calc.GetRealCurrents()[0], 3.3, 1e-6);
}

struct TConditionCase
{
    const char* Name;
    bool MarRegister;
    bool HeavyLaying;
    TLoadRegime Regime;
    bool MtlCover;
    // Eight bits wide, so the row with 255 cables tests the top of the range: 8 × 255 = 2040 A,
    // with no wrap in the product.
    std::uint8_t CableCount;
    double OneSquareMillimetre; // single-core, conductor 60 °C, ambient 45 °C
};

// At 45 °C the marine ambient factor is 1, but the river one is 0.86 and appears in each river
// row. The sheath selects opposite entries: with a sheath the marine factor is 1.24 and the river
// one 1.09. Heavy laying also differs: the marine register multiplies by 0.85, while the river
// register reads a separate current, 8 A in place of 11 A.
const TConditionCase ConditionCases[] = {
    {"marine, two cables", Marine, false, lrContinuous, false, 2, 16},
    {"marine, 255 cables", Marine, false, lrContinuous, false, 255, 8 * 255},
    {"marine, heavy laying", Marine, true, lrContinuous, false, 1, Times(8, 0.85F)},
    {"marine, intermittent with sheath", Marine, false, lrIntermittent, true, 1, Times(8, 1.24F)},
    {"marine, intermittent without sheath", Marine, false, lrIntermittent, false, 1,
     Times(8, 1.09F)},
    {"marine, short-time 30 min", Marine, false, lrShortTerm30, false, 1, Times(8, 1.06F)},
    {"river, intermittent with sheath", River, false, lrIntermittent, true, 1,
     11 * (static_cast<double>(1.09F) * 0.86F)},
    {"river, intermittent without sheath", River, false, lrIntermittent, false, 1,
     11 * (static_cast<double>(1.24F) * 0.86F)},
    {"river, heavy laying", River, true, lrContinuous, false, 1, Times(8, 0.86F)},
    {"river, two cables", River, false, lrContinuous, false, 2, 2 * Times(11, 0.86F)},
};

TEST_F(TSectionCalcTest, MultipliesTheLayingRegimeAndCableCount)
{
    for (const TConditionCase& Case : ConditionCases)
    {
        SCOPED_TRACE(Case.Name);
        Conditions(Case.MarRegister, ccSingle, "60", "45");
        // Calc is shared by all rows, so each pass sets all four conditions; one left out would
        // carry over from the previous row.
        Calc.SetHeavyLaying(Case.HeavyLaying);
        Calc.SetLoadRegime(Case.Regime);
        Calc.SetMtlCover(Case.MtlCover);
        Calc.SetCableCount(Case.CableCount);
        Calc.CalcTbl();
        // Several factors are multiplied here, and their order can change the last bits, so a few
        // units in the last place are allowed.
        EXPECT_DOUBLE_EQ(Calc.GetRealCurrents()[0], Case.OneSquareMillimetre);
    }
}

TEST_F(TSectionCalcTest, ThePrintedSheathExamples)
{
    struct TCase
    {
        bool MarRegister;
        bool MtlCover;
        double Printed;
    };
    for (const TCase& Case : {TCase{Marine, true, 9.92}, TCase{Marine, false, 8.72},
                              TCase{River, true, 10.31}, TCase{River, false, 11.73}})
    {
        SCOPED_TRACE(std::string(Case.MarRegister ? "marine" : "river") +
                     (Case.MtlCover ? " with sheath" : " without sheath"));
        Conditions(Case.MarRegister, ccSingle, "60", "45");
        Calc.SetLoadRegime(lrIntermittent);
        Calc.SetMtlCover(Case.MtlCover);
        Calc.CalcTbl();
        // The printed values have two decimals, so half a unit of the last one is allowed: 11 ×
        // 0.86 × 1.09 = 10.3114 against 10.31.
        EXPECT_NEAR(Calc.GetRealCurrents()[0], Case.Printed, 0.005);
    }
}

// The two largest sections have different factors, 1.46 and 1.41, so using one section's factor
// for the other would show.
TEST_F(TSectionCalcTest, EveryMarineSectionUsesItsOwnRegimeFactor)
{
    Conditions(Marine, ccSingle, "95", "45");
    Calc.SetLoadRegime(lrShortTerm30);
    Calc.SetMtlCover(true);
    Calc.CalcTbl();
    // 300 mm², 95 °C column, short-time 30 min with a sheath.
    EXPECT_DOUBLE_EQ(Calc.GetRealCurrents()[16], Times(560, 1.46F));
    EXPECT_DOUBLE_EQ(Calc.GetRealCurrents()[15], Times(490, 1.41F));
}

// Both sheath entries hold 2 for these sections, so the result does not depend on MtlCover, which
// is left unset. At 40 °C there is no ambient correction, and the products are exact.
TEST_F(TSectionCalcTest, RiverSections185And240HaveTheFactor2InIntermittentDuty)
{
    Conditions(River, ccThreeFour, "60", "40");
    Calc.SetLoadRegime(lrIntermittent);
    Calc.CalcTbl();
    EXPECT_EQ(Calc.GetRealCurrents()[14], 2 * 195);
    EXPECT_EQ(Calc.GetRealCurrents()[15], 2 * 225);
}

// ------------------------------------------------------------------------ errors

TEST_F(TSectionCalcTest, ATooColdConductorKeepsTheLastTable)
{
    struct TCase
    {
        const char* Name;
        bool MarRegister;
        std::size_t Errors; // two lookups fail for every section
    };
    for (const TCase& Case :
         {TCase{"marine", Marine, std::size_t{2} * 17}, TCase{"river", River, std::size_t{2} * 16}})
    {
        SCOPED_TRACE(Case.Name);
        Conditions(Case.MarRegister, ccSingle, "60", "45");
        Calc.CalcTbl();
        // A copy taken by value, because the next CalcTbl works on the same array.
        const TCurrents Before = Calc.GetRealCurrents();
        // Without a non-zero start, a table that was kept could not be told from one that was
        // zeroed.
        ASSERT_GT(Before[0], 0.0);

        // The ambient temperature is not even examined.
        Conditions(Case.MarRegister, ccThreeFour, "59", "100");
        Calc.CalcTbl();
        EXPECT_EQ(Events, Repeated(ErrorEvent(KVETooSmallCoreTemp), Case.Errors));
        EXPECT_EQ(Calc.GetRealCurrents(), Before);

        // Calculate goes on with the table in force.
        SelectFor("8");
        EXPECT_EQ(Events, (TEvents{"cvPower", "cvSection"}));
        EXPECT_EQ(Calc.GetSection(), 0);
    }
}

TEST_F(TSectionCalcTest, ATooColdConductorBeforeAnyRebuildLeavesZeros)
{
    Conditions(Marine, ccSingle, "0", "45");
    Calc.CalcTbl();
    EXPECT_EQ(Events.size(), 2U * 17U);
    EXPECT_EQ(Calc.GetRealCurrents(), TCurrents{});
}

// Unlike a conductor that is too cold, surroundings above the last heading, 85 marine or 55 river,
// overwrite the entries with 0. Just one lookup fails per section, so there are half as many
// errors.
TEST_F(TSectionCalcTest, TooHotSurroundingsZeroTheRebuiltEntries)
{
    struct TCase
    {
        const char* Name;
        bool MarRegister;
        const char* EnvTemp;
        std::size_t Errors; // once per section of the register
    };
    for (const TCase& Case :
         {TCase{"marine 86", Marine, "86", 17}, TCase{"marine 65531", Marine, "-5", 17},
          TCase{"river 56", River, "56", 16}})
    {
        SCOPED_TRACE(Case.Name);
        // Fills all 17 entries with marine currents first, so that zeros and the untouched 300 mm²
        // entry can both be recognised afterwards.
        Conditions(Marine, ccSingle, "95", "45");
        Calc.CalcTbl();
        const double Marine300 = Calc.GetRealCurrents()[16];

        Conditions(Case.MarRegister, ccSingle, "95", Case.EnvTemp);
        Calc.CalcTbl();
        EXPECT_EQ(Events, Repeated(ErrorEvent(KVETooBigEnvTemp), Case.Errors));
        for (TSection Section = 0; Section <= Calc.SectionHighIndex(); ++Section)
        {
            EXPECT_EQ(Calc.GetRealCurrents()[Section], 0.0) << "section " << int(Section);
        }
        // The river register neither rebuilds nor reads 300 mm².
        if (!Case.MarRegister)
        {
            EXPECT_EQ(Calc.GetRealCurrents()[16], Marine300);
        }

        SelectFor("0,001");
        EXPECT_EQ(Events, (TEvents{"cvPower", ErrorEvent(KVETooBigCurrent)}));
        // A load of 0 does not exceed a permissible current of 0, so the smallest section is still
        // selected from an all-zero table.
        SelectFor("0");
        EXPECT_EQ(Events, (TEvents{"cvPower", "cvSection"}));
        EXPECT_EQ(Calc.GetSection(), 0);
    }
}

// The 60 row holds a factor of 0 at 55 °C. That is a valid cell, so CalcTbl stays silent and the
// problem surfaces only when a load is selected.
TEST_F(TSectionCalcTest, AZeroAmbientFactorIsNoError)
{
    Conditions(Marine, ccSingle, "60", "55");
    Calc.CalcTbl();
    EXPECT_TRUE(Events.empty());
    EXPECT_EQ(Calc.GetRealCurrents(), TCurrents{});
    SelectFor("1");
    EXPECT_EQ(Events, (TEvents{"cvPower", ErrorEvent(KVETooBigCurrent)}));
}

TEST_F(TSectionCalcTest, TheLookupsReportTheirFailureValues)
{
    Conditions(Marine, ccSingle, "59", "45");
    EXPECT_EQ(Calc.MTable1Col(), NoTableIndex);
    EXPECT_EQ(Calc.RTable1Num(), NoTableIndex);
    EXPECT_EQ(Calc.MCorrFactor3(), 0.0F);
    EXPECT_EQ(Calc.RCorrFactor2(), 0.0F);
    // Each of the four calls reports once by itself; the lookups do not suppress repeated errors.
    EXPECT_EQ(Events, Repeated(ErrorEvent(KVETooSmallCoreTemp), 4));

    Conditions(Marine, ccSingle, "85", "45");
    EXPECT_EQ(Calc.MTable1Col(), 3);
    EXPECT_EQ(Calc.RTable1Num(), 2);
    EXPECT_EQ(Calc.MCorrFactor1(), 1.0F);
    EXPECT_EQ(Calc.MCorrFactor4(), 1.0F);
    Calc.SetHeavyLaying(true);
    // The factor follows the setter at once, with no CalcTbl in between; only the stored currents
    // need a rebuild.
    EXPECT_EQ(Calc.MCorrFactor4(), 0.85F);
    EXPECT_TRUE(Events.empty());
}

TEST_F(TSectionCalcTest, CalculateNeverRebuildsTheTable)
{
    Conditions(Marine, ccSingle, "60", "45");
    Calc.CalcTbl();
    Calc.SetCableCount(2);
    // The table still holds one cable, 8, 12 and 17 A, so 12.5 A needs index 2. After the rebuild
    // 1 mm² carries 2 × 8 = 16 A and index 0 is enough.
    SelectFor("12,5");
    EXPECT_EQ(Calc.GetSection(), 2);
    Calc.CalcTbl();
    SelectFor("12,5");
    EXPECT_EQ(Calc.GetSection(), 0);
}

// ---------------------------------------------------------------- reverse mode

TEST_F(TSectionCalcTest, ReverseModeGivesTheLoadOfTheChosenSection)
{
    Conditions(River, ccSingle, "95", "40");
    Calc.CalcTbl();
    Calc.SetSection(15);
    // Turns the calculation round: the section is now the input, and its table entry becomes the
    // current from which the power follows. 655 A gives 655 × √3 × 380 / 1000 = 431.107.
    Calc.SetSectionCalc(false);
    Calc.Calculate();
    EXPECT_EQ(Events, (TEvents{"cvPower", "cvCurrent"}));
    EXPECT_EQ(Calc.GetCurrent(), "655,000");
    EXPECT_EQ(Calc.GetPower(), "431,107");
    EXPECT_EQ(Calc.GetSection(), 15);
    EXPECT_TRUE(Calc.GetCalculated());
}

TEST_F(TSectionCalcTest, ReverseModeCopiesThePermissibleCurrentExactly)
{
    Conditions(Marine, ccSingle, "60", "47");
    Calc.CalcTbl();
    Calc.SetSection(0);
    Calc.SetSectionCalc(false);
    // Seven decimals reveal the stored 6.55999994; with three it would read 6,560 and hide any
    // rounding on the way.
    Calc.SetDigits(7);
    Calc.Calculate();
    EXPECT_EQ(Calc.GetCurrent(), "6,5599999");
}

TEST_F(TSectionCalcTest, ReverseModeBeyondTheRegisterKeepsTheCurrent)
{
    Conditions(River, ccSingle, "95", "40");
    Calc.CalcTbl();
    // Index 16 lies past the river register's last section, 15, so there is no permissible current
    // to copy. The entered 12.5 A stays, yet both change events are still sent.
    Calc.SetSection(16);
    Calc.SetSectionCalc(false);
    Calc.SetCurrent("12,5");
    Events.clear();
    Calc.Calculate();
    EXPECT_EQ(Events, (TEvents{"cvPower", "cvCurrent"}));
    EXPECT_EQ(Calc.GetCurrent(), "12,500");
    EXPECT_EQ(Calc.GetSection(), 16);
}

} // namespace
