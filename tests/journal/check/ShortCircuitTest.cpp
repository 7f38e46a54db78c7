// The short-circuit withstand by hand: k by the copper formula against the published
// tables, S_min = I_k·√t / k and the standard cross-section that holds it.

#include "ShortCircuit.h"

#include "../../DecimalSeparatorGuard.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

TEST(ShortCircuit, KOfCopperAgreesWithThePublishedTables)
{
    struct TCase
    {
        const char* Name;
        double Initial;
        double Final;
        double K;
        double Tolerance;
    };
    const TCase Cases[] = {
        {"PVC at 60 °C", 60, 160, 122.19, 0.005},
        {"silicone at 95 °C", 95, 350, 171.10, 0.005},
        {"PE at 70 °C", 70, 150, 109.15, 0.005},
        {"85 °C rubber", 85, 220, 134.17, 0.005},
        {"PVC, Table 43A", 70, 160, 115, 0.05},
        {"XLPE, Table 43A", 90, 250, 143, 0.1},
        {"60 °C thermosetting, Table 43A", 60, 200, 141, 0.1},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        EXPECT_NEAR(CopperK(Case.Initial, Case.Final), Case.K, Case.Tolerance);
    }
}

// The sheet's column of k, rounded for reading, for each material at its own maximal
// conductor temperature: a wrong final temperature shows here.
TEST(ShortCircuit, EachMaterialHasTheSheetsK)
{
    const double Expected[IsolMaterialCount] = {0,   122, 141, 111, 140, 137, 108, 134,
                                                134, 146, 146, 140, 171, 176, 109};
    for (std::size_t Material = 1; Material < IsolMaterialCount; ++Material)
    {
        SCOPED_TRACE(std::string(IsolMaterials[Material]));
        const TLineK K = ConductorK(std::nullopt, static_cast<TIsolMaterial>(Material),
                                    IsolMtrlMaxTemps[Material]);
        ASSERT_TRUE(K.K.has_value()) << K.Problem;
        EXPECT_EQ(std::round(*K.K), Expected[Material]);
    }
}

TEST(ShortCircuit, AKIsGivenOrComputedOrItsLackIsSaid)
{
    const TDecimalSeparatorGuard Separator(",");
    // A catalogue brand's own temperature, not the material's, starts the fault.
    EXPECT_NEAR(*ConductorK(std::nullopt, imRbr, 65).K, CopperK(65, 200), 1e-12);
    EXPECT_EQ(ConductorK(100.0, imNone, 60).K, 100.0);
    EXPECT_EQ(ConductorK(100.0, imPolythene, 150).K, 100.0);

    const TLineK Unknown = ConductorK(std::nullopt, imNone, 60);
    EXPECT_FALSE(Unknown.K);
    EXPECT_EQ(Unknown.Problem, "материал изоляции не известен — k для проверки на ток КЗ не "
                               "определить: задайте материал или k");
    const TLineK TooHot = ConductorK(std::nullopt, imPolythene, 150);
    EXPECT_FALSE(TooHot.K);
    EXPECT_EQ(TooHot.Problem, "температура жилы 150 °С не ниже конечной температуры при КЗ "
                              "для «Полиэтиленовая изоляция» (150 °С) — стойкость к току КЗ "
                              "не проверить");
}

TEST(ShortCircuit, TheSmallestStandardSectionHoldsTheFault)
{
    struct TCase
    {
        const char* Name;
        TShortCircuit Fault;
        double Minimum;
        std::optional<TSection> Smallest;
    };
    const double PVC60 = CopperK(60, 160);
    const TCase Cases[] = {
        // 10 000·√0.1 / 122.19 = 25.88 mm²: 35 mm².
        {"PVC at 60 °C, 10 kA for 0.1 s", {10.0, 0.1, 1, PVC60}, 25.879, 8},
        // Each of two parallel cables carries 5 kA: 12.94 mm², 16 mm².
        {"two parallel cables", {10.0, 0.1, 2, PVC60}, 12.939, 6},
        // 10 000·√5 / 143.08 = 156.28 mm²: 185 mm².
        {"XLPE, 5 s", {10.0, 5.0, 1, CopperK(90, 250)}, 156.277, 14},
        // 5 000·√0.25 / 100 = 25 mm² exactly: 25 mm² holds it.
        {"exactly a standard section", {5.0, 0.25, 1, 100.0}, 25.0, 7},
        // 100 000 / 115 = 869.6 mm²: beyond every cable.
        {"beyond 300 mm²", {100.0, 1.0, 1, 115.0}, 869.565, std::nullopt},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        const TShortCircuitCheck Check(Case.Fault);
        EXPECT_NEAR(Check.Minimum(), Case.Minimum, 1e-3);
        EXPECT_EQ(Check.Smallest(0, SectionCount - 1).Smallest, Case.Smallest);
    }
}

TEST(ShortCircuit, AFailureSaysWhatIsNeeded)
{
    const TDecimalSeparatorGuard Separator(",");
    const TShortCircuitCheck Check({10.0, 0.1, 1, CopperK(60, 160)});
    EXPECT_FALSE(Check.Passes(7));
    EXPECT_TRUE(Check.Passes(8));
    EXPECT_EQ(Check.Failure(7), "по току КЗ: нужно не меньше 25,88 мм2");
    // The river register stops at 240 mm².
    const TAllowedSection None = TShortCircuitCheck({100.0, 1.0, 1, 115.0}).Smallest(0, 15);
    EXPECT_FALSE(None.Smallest);
    EXPECT_EQ(None.Why, "ток КЗ: даже 240 мм2 меньше нужных 869,57 мм2");
}

} // namespace
