// The protective device and its cable: the standard ratings, and I_n ≤ I_z for a breaker,
// 1.6·I_n ≤ 1.45·I_z for a fuse, on both sides of each limit.

#include "Protection.h"

#include "FaultReport.h"

#include "../../DecimalSeparatorGuard.h"

#include <gtest/gtest.h>

namespace
{

TEST(Protection, TheSmallestStandardRatingCarriesTheDesignCurrent)
{
    struct TCase
    {
        const char* Name;
        TProtectiveDevice Device;
        double Design;
        std::optional<double> Rating;
    };
    using TDevice = TProtectiveDevice;
    const TCase Cases[] = {
        {"breaker, between ratings", TDevice::Breaker, 17.875, 20},
        {"breaker, on a rating", TDevice::Breaker, 20, 20},
        {"breaker, below the smallest", TDevice::Breaker, 0.5, 6},
        {"breaker, 320 A where fuses have 315", TDevice::Breaker, 301, 320},
        {"breaker, the largest", TDevice::Breaker, 1600, 1600},
        {"breaker, beyond the series", TDevice::Breaker, 1600.5, std::nullopt},
        {"fuse, below the smallest", TDevice::Fuse, 0.5, 2},
        {"fuse, 315 A", TDevice::Fuse, 301, 315},
        {"fuse, BS 88's 355 A is no preferred rating", TDevice::Fuse, 316, 400},
        {"fuse, beyond the series", TDevice::Fuse, 1001, std::nullopt},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        EXPECT_EQ(StandardRating(Case.Device, Case.Design), Case.Rating);
    }
}

// I_z of a made-up feeder, A, by cross-section.
constexpr std::array<double, SectionCount> Permissible = {10.2,  14.0,  19.9,  20.3,  22.0,  22.1,
                                                          45.0,  60.0,  75.0,  95.0,  120.0, 150.0,
                                                          175.0, 200.0, 230.0, 270.0, 310.0};

TEST(Protection, BreakerAndFuseOnBothSidesOfTheirLimits)
{
    struct TCase
    {
        const char* Name;
        TProtection Protection;
        TSection Section;
        bool Passes;
    };
    using TDevice = TProtectiveDevice;
    const TCase Cases[] = {
        {"breaker 20 A, Iz 19.9 A", {TDevice::Breaker, 20}, 2, false},
        {"breaker 20 A, Iz 20.3 A", {TDevice::Breaker, 20}, 3, true},
        // A fuse of 20 A needs Iz ≥ 1.6·20/1.45 = 22.07 A.
        {"fuse 20 A, Iz 20.3 A", {TDevice::Fuse, 20}, 3, false},
        {"fuse 20 A, Iz 22.0 A", {TDevice::Fuse, 20}, 4, false},
        {"fuse 20 A, Iz 22.1 A", {TDevice::Fuse, 20}, 5, true},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        const TProtectionCheck Check(Case.Protection, Permissible);
        EXPECT_EQ(Check.Passes(Case.Section), Case.Passes);
    }
    EXPECT_EQ(TProtectionCheck({TDevice::Breaker, 20}, Permissible).Smallest(0, 16).Smallest, 3);
    EXPECT_EQ(TProtectionCheck({TDevice::Fuse, 20}, Permissible).Smallest(0, 16).Smallest, 5);
    EXPECT_EQ(ConventionalCurrent(TDevice::Breaker, 20), 29.0);
    EXPECT_EQ(ConventionalCurrent(TDevice::Fuse, 20), 32.0);
}

TEST(Protection, AFailureSaysWhichLimitAndByHowMuch)
{
    const TDecimalSeparatorGuard Separator(",");
    using TDevice = TProtectiveDevice;
    EXPECT_EQ(TProtectionCheck({TDevice::Breaker, 20}, Permissible).Failure(2),
              "по защите: автомат 20 А больше допустимого тока 19,90 А");
    EXPECT_EQ(TProtectionCheck({TDevice::Fuse, 20}, Permissible).Failure(4),
              "по защите: предохранитель 20 А: I2 = 1,6·Iн = 32,00 А больше 1,45·Iz = 31,90 А");
    const TAllowedSection None =
        TProtectionCheck({TDevice::Breaker, 400}, Permissible).Smallest(0, 16);
    EXPECT_FALSE(None.Smallest);
    EXPECT_EQ(None.Why, "защита: даже при 300 мм2 автомат 400 А больше допустимого тока 310,00 А");
    EXPECT_EQ(RatingText(12.5), "12,5");
}

// The report's note of a line: each figure of the two checks the line has.
TEST(Protection, TheReportNamesTheFiguresOfBothChecks)
{
    const TDecimalSeparatorGuard Separator(",");
    TLineResult Result;
    EXPECT_EQ(FaultChecksText(Result), "");
    Result.K = 122.1948;
    Result.MinimumSection = 25.879;
    Result.ShortCircuitSection = 8;
    Result.ProtectionRating = 10.0;
    Result.ProtectionChosen = true;
    Result.FinalPermissibleCurrent = 52.98;
    EXPECT_EQ(FaultChecksText(Result),
              "k 122,19; Sмин 25,88 мм2 → 35 мм2; автомат 10 А, выбран; Iz 52,98 А");
    Result.ShortCircuitSection.reset();
    Result.ProtectionDevice = TProtectiveDevice::Fuse;
    Result.ProtectionChosen = false;
    EXPECT_EQ(FaultChecksText(Result), "k 122,19; Sмин 25,88 мм2 — больше всех сечений; "
                                       "предохранитель 10 А; Iz 52,98 А");
}

} // namespace
