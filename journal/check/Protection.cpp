/*
 * Decides whether a breaker or fuse protects a cable against overload, and puts the finding into
 * words. One test, Protects, serves two paths: ProposeDevice walks the standard ratings upward
 * from the design current and takes the first that passes, while TProtectionCheck holds one given
 * rating against the permissible current of each cross-section. The proposal keeps both bounds of
 * its search, from which AssignProposalText later explains the outcome. Nothing here is shared or
 * changed between calls.
 */
#include "Protection.h"

#include "JournalComma.h"
#include "NumberText.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace
{

constexpr double CableOverloadFactor = 1.45;    // I_2 ≤ 1.45·I_z
constexpr double BreakerOperatingFactor = 1.45; // I_2 of a circuit-breaker
// I_2 of gG fuse-links, by rating.
constexpr double FuseOperatingFactor = 1.6;         // from 16 A
constexpr double SmallFuseOperatingFactor = 1.9;    // above 4 A, below 16 A
constexpr double SmallestFuseOperatingFactor = 2.1; // at 4 A and below
constexpr double SmallFuseLimit = 16.0;
constexpr double SmallestFuseLimit = 4.0;

std::string AmperesText(double Current)
{
    return NumberToText(Current, 2, JournalComma()) + " А";
}

} // namespace

// The span views a constant array of the header, so it stays valid for the whole run. Both series
// must stay in ascending order, because the searches over them are binary.
std::span<const double> StandardRatings(TProtectiveDevice Device)
{
    if (Device == TProtectiveDevice::Fuse)
    {
        return FuseRatings;
    }
    return BreakerRatings;
}

std::optional<double> StandardRating(TProtectiveDevice Device, double DesignCurrent)
{
    const std::span<const double> Ratings = StandardRatings(Device);
    // A current equal to a rating takes that rating: a breaker for 25 A is 25 A, for 25.1 A it is
    // 32 A, and above 1600 A there is none.
    const auto Found = std::lower_bound(Ratings.begin(), Ratings.end(), DesignCurrent);
    if (Found == Ratings.end())
    {
        return std::nullopt;
    }
    return *Found;
}

// The bounds differ in kind: exactly 4 A still has 2.1, but exactly 16 A already has 1.6. So 6 A
// and 10 A take 1.9.
double FuseFusingFactor(double Rated)
{
    // A rating between the bands, which the journal may give, takes the band below it:
    // the larger factor, on the safe side.
    if (Rated <= SmallestFuseLimit)
    {
        return SmallestFuseOperatingFactor;
    }
    return Rated < SmallFuseLimit ? SmallFuseOperatingFactor : FuseOperatingFactor;
}

double ConventionalCurrent(TProtectiveDevice Device, double Rated)
{
    return (Device == TProtectiveDevice::Fuse ? FuseFusingFactor(Rated) : BreakerOperatingFactor) *
           Rated;
}

namespace
{

// For a fuse the rating may lie below the permissible current and still fail: 20 A at 22 A gives
// 32 A against 31.9 A. A breaker of 20 A passes there. Equality passes in both cases.
bool Protects(TProtectiveDevice Device, double Rated, double Permissible)
{
    // A breaker's I_2 and the cable's limit carry the same factor: compared without it.
    if (Device == TProtectiveDevice::Breaker)
    {
        return Rated <= Permissible;
    }
    return ConventionalCurrent(Device, Rated) <= CableOverloadFactor * Permissible;
}

// From Low to High, both kept inside the range when rounded (a setting read off the text
// stays between I_B and I_z); a ten-thousandth of an ampere is no figure of a device.
// «6,7…7,1»: the low end rounded up, the high one down, to one digit when they stay
// apart, else to two.
void AppendRange(std::string& Text, double Low, double High)
{
    // 6.71 to 6.78 gives 6.8 and 6.7 at one digit, which have crossed, so the second pass writes
    // 6.71 and 6.78. The second pass writes its result whatever it is, so the loop cannot end
    // without text.
    for (const std::uint8_t Digits : {1, 2})
    {
        const double Scale = Digits == 1 ? 10.0 : 100.0;
        // The 1e-3 is in scaled units and absorbs rounding noise: a low end of 20.00001 A becomes
        // 200.0001 and stays 20.0, where a bare ceil would make it 20.1.
        const double Up = std::ceil(Low * Scale - 1e-3) / Scale;
        const double Down = std::floor(High * Scale + 1e-3) / Scale;
        if (Up <= Down || Digits == 2)
        {
            AppendNumberText(Text, Up, Digits, JournalComma());
            Text += "…";
            AppendNumberText(Text, Down, Digits, JournalComma());
            return;
        }
    }
}

} // namespace

// When the design current exceeds the permissible one, the first rating tried is already too
// large, so the loop body never runs and the result has neither a rating nor a setting.
TProposedDevice ProposeDevice(TProtectiveDevice Device, double DesignCurrent, double Permissible)
{
    TProposedDevice Proposed;
    // The bounds are set before the search so that a result without a rating still carries the
    // figures its message quotes.
    Proposed.Low = DesignCurrent;
    Proposed.High = Permissible;
    const std::span<const double> Ratings = StandardRatings(Device);
    for (auto Rating = std::lower_bound(Ratings.begin(), Ratings.end(), DesignCurrent);
         Rating != Ratings.end() && *Rating <= Permissible; ++Rating)
    {
        if (Protects(Device, *Rating, Permissible))
        {
            Proposed.Rated = *Rating;
            return Proposed;
        }
    }
    // Reached when no standard rating passed. For 26.8 A to 28 A the next breaker is 32 A, so an
    // adjustable one is offered; a fuse has no setting and gets nothing.
    Proposed.Adjustable = Device == TProtectiveDevice::Breaker && DesignCurrent <= Permissible;
    return Proposed;
}

void AssignProposalText(std::string& Text, TProtectiveDevice Device,
                        const TProposedDevice& Proposed)
{
    if (Proposed.Rated)
    {
        Text.assign(ProposedDeviceText);
        return;
    }
    // This must be tested before the texts with a range, which take Low as the lower end.
    if (Proposed.Low > Proposed.High)
    {
        Text.assign("не предложена: расчётный ток ");
        AppendNumberText(Text, Proposed.Low, 3, JournalComma());
        Text += " А больше допустимого тока ";
        AppendNumberText(Text, Proposed.High, 2, JournalComma());
        Text += " А";
        return;
    }
    if (Proposed.Adjustable)
    {
        Text.assign("предложена уставка ");
        AppendRange(Text, Proposed.Low, Proposed.High);
        Text += " А";
        return;
    }
    Text.assign("не предложена: ");
    Text += Device == TProtectiveDevice::Fuse ? "в ряду предохранителей" : "в ряду";
    Text += " нет тока от Iб до Iz (";
    AppendRange(Text, Proposed.Low, Proposed.High);
    Text += " А)";
}

std::string ProposalText(TProtectiveDevice Device, const TProposedDevice& Proposed)
{
    std::string Text;
    AssignProposalText(Text, Device, Proposed);
    return Text;
}

std::string DeviceName(TProtectiveDevice Device)
{
    return Device == TProtectiveDevice::Fuse ? "предохранитель" : "автомат";
}

std::string RatingText(double Rated)
{
    return NumberToGeneralText(Rated, JournalComma());
}

// The protection is copied, but the permissible currents are held by reference: the array must
// outlive the check.
TProtectionCheck::TProtectionCheck(const TProtection& Protection,
                                   const std::array<double, SectionCount>& Permissible)
    : FProtection(Protection), FPermissible(Permissible)
{
}

bool TProtectionCheck::Passes(TSection Section) const
{
    return Protects(FProtection.Device, FProtection.Rated, FPermissible[Section]);
}

// Takes for granted that the section has failed and does not test it again. The two wordings
// follow the two branches of Protects, so a change to the condition there needs the same change
// here.
std::string TProtectionCheck::Shortfall(TSection Section) const
{
    const std::string Device =
        DeviceName(FProtection.Device) + " " + RatingText(FProtection.Rated) + " А";
    const double Permissible = FPermissible[Section];
    if (FProtection.Device == TProtectiveDevice::Breaker)
    {
        return Device + " больше допустимого тока " + AmperesText(Permissible);
    }
    return Device +
           ": I2 = " + NumberToGeneralText(FuseFusingFactor(FProtection.Rated), JournalComma()) +
           "·Iн = " + AmperesText(ConventionalCurrent(FProtection.Device, FProtection.Rated)) +
           " больше " + NumberToGeneralText(CableOverloadFactor, JournalComma()) +
           "·Iz = " + AmperesText(CableOverloadFactor * Permissible);
}

// Continues a sentence begun by the caller, unlike NoneFits, whose message stands by itself.
void TProtectionCheck::AppendFailure(std::string& Text, TSection Section) const
{
    Text += "по защите: ";
    Text += Shortfall(Section);
}

std::string TProtectionCheck::NoneFits(TSection Highest) const
{
    return "защита: даже при " + SectionWithUnit(Highest) + " " + Shortfall(Highest);
}
