// The protective device and its cable: the standard ratings, and I_n ≤ I_z for a breaker,
// 1.6·I_n ≤ 1.45·I_z for a fuse, on both sides of each limit.

#include "Protection.h"

#include "../DecimalSeparatorGuard.h"

#include <gtest/gtest.h>

namespace
{

// Each row's expected rating is an optional, so the end of a series has to come back as empty.
// 1600.5 A for a breaker and 1001 A for a fuse must not fall back to the largest rating.
TEST(Protection, TheSmallestStandardRatingCarriesTheDesignCurrent)
{
    struct TCase
    {
        const char* Name;
        TProtectiveDevice Device;
        double Design;
        std::optional<double> Rating;
    };
    using D = TProtectiveDevice;
    // The next rating up is taken and equality counts: 17.875 A gives 20 A, and exactly 20 A stays
    // 20 A. The two devices have separate series, so 301 A gives 320 A for a breaker but 315 A for
    // a fuse.
    const TCase Cases[] = {
        {"breaker, between ratings", D::Breaker, 17.875, 20},
        {"breaker, on a rating", D::Breaker, 20, 20},
        {"breaker, below the smallest", D::Breaker, 0.5, 6},
        {"breaker, 320 A where fuses have 315", D::Breaker, 301, 320},
        {"breaker, the largest", D::Breaker, 1600, 1600},
        {"breaker, beyond the series", D::Breaker, 1600.5, std::nullopt},
        {"fuse, below the smallest", D::Fuse, 0.5, 2},
        {"fuse, 315 A", D::Fuse, 301, 315},
        {"fuse, BS 88's 355 A is no preferred rating", D::Fuse, 316, 400},
        {"fuse, beyond the series", D::Fuse, 1001, std::nullopt},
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

// Section is a zero-based index into Permissible: 2 is 19.9 A, 3 is 20.3 A, 4 is 22.0 A and 5 is
// 22.1 A. Moving a value in that table moves the limits these cases stand on.
TEST(Protection, BreakerAndFuseOnBothSidesOfTheirLimits)
{
    struct TCase
    {
        const char* Name;
        TProtection Protection;
        TSection Section;
        bool Passes;
    };
    using D = TProtectiveDevice;
    const TCase Cases[] = {
        {"breaker 20 A, Iz 19.9 A", {D::Breaker, 20}, 2, false},
        {"breaker 20 A, Iz 20.3 A", {D::Breaker, 20}, 3, true},
        // A fuse of 20 A needs Iz ≥ 1.6·20/1.45 = 22.07 A.
        {"fuse 20 A, Iz 20.3 A", {D::Fuse, 20}, 3, false},
        {"fuse 20 A, Iz 22.0 A", {D::Fuse, 20}, 4, false},
        {"fuse 20 A, Iz 22.1 A", {D::Fuse, 20}, 5, true},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        const TProtectionCheck Check(Case.Protection, Permissible);
        EXPECT_EQ(Check.Passes(Case.Section), Case.Passes);
    }
    // Index 16 is the last of the 17 permissible currents. The first that carries the breaker is
    // 20.3 A at index 3; the fuse needs 22.07 A, so 22.0 A at index 4 is passed over for index 5.
    EXPECT_EQ(TProtectionCheck({D::Breaker, 20}, Permissible).Smallest(16).Smallest, 3);
    EXPECT_EQ(TProtectionCheck({D::Fuse, 20}, Permissible).Smallest(16).Smallest, 5);
    // The breaker's factor is 1.45 (1.45·20 = 29 A), the same as the cable's, so it cancels and
    // leaves I_n ≤ I_z. The fuse's 1.6 does not cancel.
    EXPECT_EQ(ConventionalCurrent(D::Breaker, 20), 29.0);
    EXPECT_EQ(ConventionalCurrent(D::Fuse, 20), 32.0);
}

TEST(Protection, AFailureSaysWhichLimitAndByHowMuch)
{
    // The expected messages have decimal commas, so the separator must be set before the first
    // text is made.
    const TDecimalSeparatorGuard Separator(",");
    using D = TProtectiveDevice;
    EXPECT_EQ(TProtectionCheck({D::Breaker, 20}, Permissible).Failure(2),
              "по защите: автомат 20 А больше допустимого тока 19,90 А");
    // At index 4 the limit is 1.45·22.0 = 31.90 A, just under the fuse's 32.00 A.
    EXPECT_EQ(TProtectionCheck({D::Fuse, 20}, Permissible).Failure(4),
              "по защите: предохранитель 20 А: I2 = 1,6·Iн = 32,00 А больше 1,45·Iz = 31,90 А");
    // 400 A is above the table's last value, 310 A, so no index is returned and Why gives the
    // reason at the largest cross-section.
    const TAllowedSection None = TProtectionCheck({D::Breaker, 400}, Permissible).Smallest(16);
    EXPECT_FALSE(None.Smallest);
    EXPECT_EQ(None.Why, "защита: даже при 300 мм2 автомат 400 А больше допустимого тока 310,00 А");
    EXPECT_EQ(RatingText(12.5), "12,5");
}

} // namespace
