// The protective device and its cable: the standard ratings, I_n ≤ I_z for a breaker,
// k·I_n ≤ 1.45·I_z for a fuse with k by its rating, on both sides of each limit, and the
// device proposed where the journal gives none.

#include "Protection.h"

#include "FaultReport.h"

#include "../../DecimalSeparatorGuard.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>

namespace
{

// Protective devices are checked from the choice of a rating to the wording of the report. Ratings
// are looked up for a design current; TProtectionCheck then holds a given device against a table
// of permissible currents indexed by cross-section, answering for one index, searching a range or
// putting a failure into words. ProposeDevice works the other way, from the two currents to a
// device, and FaultChecksText gathers the figures stored in a line's result. The tests that
// compare numbers in Russian texts first set the decimal comma, on which the expected strings
// depend.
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
        // An index into Permissible, not an area: 2 stands for 19.9 A and 3 for 20.3 A.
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
    // The search covers indexes 0 to 16, the whole table. For the breaker 20.3 A at index 3 is the
    // first value not below 20 A; the fuse needs 22.07 A and so passes over 22.0 A and stops at
    // index 5.
    EXPECT_EQ(TProtectionCheck({TDevice::Breaker, 20}, Permissible).Smallest(0, 16).Smallest, 3);
    EXPECT_EQ(TProtectionCheck({TDevice::Fuse, 20}, Permissible).Smallest(0, 16).Smallest, 5);
    // The current that the 1.45 rule compares: 1.45 · 20 = 29 A for the breaker, 1.6 · 20 = 32 A
    // for the fuse. For a breaker the 1.45 stands on both sides and cancels, which leaves the
    // plain comparison of its rating with I_z.
    EXPECT_EQ(ConventionalCurrent(TDevice::Breaker, 20), 29.0);
    EXPECT_EQ(ConventionalCurrent(TDevice::Fuse, 20), 32.0);
}

// Below 16 A a gG fuse-link needs more: 1.9·I_n above 4 A, 2.1·I_n at 4 A and below.
TEST(Protection, SmallFusesTakeTheirOwnFusingFactor)
{
    struct TCase
    {
        const char* Name;
        double Rated;
        double Permissible; // I_z, A
        bool Passes;
    };
    // The 15 A row separates the factors: 1.9 · 15 = 28.5 A exceeds 1.45 · 19.5 = 28.28 A, while
    // 1.6 · 15 = 24 A would pass.
    const TCase Cases[] = {
        {"10 A on 12 A: 19 A > 17.4 A", 10, 12.0, false},
        {"10 A on 13.2 A: 19 A ≤ 19.14 A", 10, 13.2, true},
        {"4 A on 5.7 A: 8.4 A > 8.27 A", 4, 5.7, false},
        {"4 A on 5.8 A: 8.4 A ≤ 8.41 A", 4, 5.8, true},
        {"16 A on 17.7 A: 25.6 A ≤ 25.67 A", 16, 17.7, true},
        {"a rating between the bands takes the larger factor", 15, 19.5, false},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        std::array<double, SectionCount> Feeder{};
        // The same current for each cross-section makes the index irrelevant, so Passes(0) tests
        // the factor alone.
        Feeder.fill(Case.Permissible);
        EXPECT_EQ(TProtectionCheck({TProtectiveDevice::Fuse, Case.Rated}, Feeder).Passes(0),
                  Case.Passes);
    }
    EXPECT_DOUBLE_EQ(FuseFusingFactor(2), 2.1);
    EXPECT_DOUBLE_EQ(FuseFusingFactor(6), 1.9);
    EXPECT_DOUBLE_EQ(FuseFusingFactor(16), 1.6);
    // Must exist before the message is built, as the figures in it are expected with a comma.
    const TDecimalSeparatorGuard Separator(",");
    std::array<double, SectionCount> Feeder{};
    Feeder.fill(12.0);
    EXPECT_EQ(TProtectionCheck({TProtectiveDevice::Fuse, 10}, Feeder).Failure(0),
              "по защите: предохранитель 10 А: I2 = 1,9·Iн = 19,00 А больше 1,45·Iz = 17,40 А");
}

// For a line without a device: the smallest standard rating between I_B and what I_z
// allows, else an adjustable breaker set between them, else nothing.
TEST(Protection, ADeviceIsProposedWithinTheCablesLimit)
{
    struct TCase
    {
        const char* Name;
        TProtectiveDevice Device;
        double Design;
        double Permissible;
        // Empty has two meanings, told apart by Adjustable: with true a breaker is to be set
        // within the range, with false nothing can be proposed.
        std::optional<double> Rated;
        bool Adjustable;
        const char* Text;
    };
    using TDevice = TProtectiveDevice;
    // A rating between the two currents is not enough for a fuse. On 20.3 A the 20 A fuse lies
    // between 17.875 and 20.3 A, but its 32 A exceed 1.45 · 20.3 = 29.4 A. Fuses also have no
    // adjustable way out, so the search ends without a device where a breaker would get a range
    // for its setting.
    const TCase Cases[] = {
        {"breaker on a rating", TDevice::Breaker, 20, 20.3, 20, false, "предложена"},
        {"breaker between", TDevice::Breaker, 17.875, 28, 20, false, "предложена"},
        {"no breaker from 26.8 to 28 A", TDevice::Breaker, 26.8, 28, std::nullopt, true,
         "предложена уставка 26,8…28,0 А"},
        {"fuse 20 A needs 22.07 A", TDevice::Fuse, 17.875, 28, 20, false, "предложена"},
        {"no fuse on 20.3 A", TDevice::Fuse, 17.875, 20.3, std::nullopt, false,
         "не предложена: в ряду предохранителей нет тока от Iб до Iz (17,9…20,3 А)"},
        {"fuse 10 A needs 13.1 A", TDevice::Fuse, 7, 13.2, 10, false, "предложена"},
        {"fuse 10 A is too much for 12 A", TDevice::Fuse, 7, 12, std::nullopt, false,
         "не предложена: в ряду предохранителей нет тока от Iб до Iz (7,0…12,0 А)"},
        {"an overloaded cable", TDevice::Breaker, 30, 28, std::nullopt, false,
         "не предложена: расчётный ток 30,000 А больше допустимого тока 28,00 А"},
    };
    const TDecimalSeparatorGuard Separator(",");
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        // The design current goes before the permissible one; both are plain doubles, so swapped
        // arguments would still compile.
        const TProposedDevice Proposed = ProposeDevice(Case.Device, Case.Design, Case.Permissible);
        EXPECT_EQ(Proposed.Rated, Case.Rated);
        EXPECT_EQ(Proposed.Adjustable, Case.Adjustable);
        EXPECT_EQ(ProposalText(Case.Device, Proposed), Case.Text);
    }
}

TEST(Protection, AFailureSaysWhichLimitAndByHowMuch)
{
    const TDecimalSeparatorGuard Separator(",");
    using TDevice = TProtectiveDevice;
    EXPECT_EQ(TProtectionCheck({TDevice::Breaker, 20}, Permissible).Failure(2),
              "по защите: автомат 20 А больше допустимого тока 19,90 А");
    // Index 4 has 22.0 A, and 1.45 · 22.0 = 31.90 A falls just short of the 32 A of the fuse. The
    // message shows both products, so the reader sees the margin.
    EXPECT_EQ(TProtectionCheck({TDevice::Fuse, 20}, Permissible).Failure(4),
              "по защите: предохранитель 20 А: I2 = 1,6·Iн = 32,00 А больше 1,45·Iz = 31,90 А");
    // 400 A is above even the last entry, 310 A. The result then holds no index, and Why describes
    // the failure at the largest cross-section of the range.
    const TAllowedSection None =
        TProtectionCheck({TDevice::Breaker, 400}, Permissible).Smallest(0, 16);
    EXPECT_FALSE(None.Smallest);
    EXPECT_EQ(None.Why, "защита: даже при 300 мм2 автомат 400 А больше допустимого тока 310,00 А");
    // A rating is written without padding zeros, unlike the currents, which get two decimals in
    // the messages above.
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
    // An index again: the report prints it as 35 mm², the standard cross-section chosen for the
    // computed 25.88 mm².
    Result.ShortCircuitSection = 8;
    Result.ProtectionRating = 10.0;
    Result.ProtectionProposed = true;
    Result.FinalPermissibleCurrent = 52.98;
    // A line that was not computed has nothing checked, whatever its fields hold.
    EXPECT_EQ(FaultChecksText(Result), "");
    // Nothing else changes between the two expectations, so this flag alone decides whether the
    // note is written.
    Result.Computed = true;
    EXPECT_EQ(FaultChecksText(Result),
              "k 122,19; Sмин 25,88 мм2 → 35 мм2; автомат 10 А, предложен; Iz 52,98 А");
    // An empty index beside a computed minimum means that no cross-section is large enough, and
    // the note says so in place of the arrow.
    Result.ShortCircuitSection.reset();
    Result.ProtectionDevice = TProtectiveDevice::Fuse;
    Result.ProtectionProposed = false;
    EXPECT_EQ(FaultChecksText(Result), "k 122,19; Sмин 25,88 мм2 — больше всех сечений; "
                                       "предохранитель 10 А; Iz 52,98 А");
    // Without a rating the note puts ProtectionChoice after the device's name and a colon, so the
    // reader learns the range for the setting instead of a rating.
    Result.ProtectionRating.reset();
    Result.ProtectionDevice = TProtectiveDevice::Breaker;
    Result.ProtectionProposed = true;
    Result.ProtectionChoice = "предложена уставка 26,8…28,0 А";
    EXPECT_EQ(FaultChecksText(Result), "k 122,19; Sмин 25,88 мм2 — больше всех сечений; "
                                       "автомат: предложена уставка 26,8…28,0 А; Iz 52,98 А");
}

} // namespace
