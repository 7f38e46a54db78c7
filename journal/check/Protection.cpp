#include "Protection.h"

#include "JournalComma.h"
#include "NumberText.h"

#include <algorithm>

namespace
{

constexpr double CableOverloadFactor = 1.45;    // I_2 ≤ 1.45·I_z
constexpr double BreakerOperatingFactor = 1.45; // I_2 of a circuit-breaker
constexpr double FuseOperatingFactor = 1.6;     // I_2 of a gG fuse

std::string AmperesText(double Current)
{
    return NumberToText(Current, 2, JournalComma()) + " А";
}

} // namespace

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
    const auto Found = std::lower_bound(Ratings.begin(), Ratings.end(), DesignCurrent);
    if (Found == Ratings.end())
    {
        return std::nullopt;
    }
    return *Found;
}

double ConventionalCurrent(TProtectiveDevice Device, double Rated)
{
    return (Device == TProtectiveDevice::Fuse ? FuseOperatingFactor : BreakerOperatingFactor) *
           Rated;
}

std::string DeviceName(TProtectiveDevice Device)
{
    return Device == TProtectiveDevice::Fuse ? "предохранитель" : "автомат";
}

std::string RatingText(double Rated)
{
    return NumberToGeneralText(Rated, JournalComma());
}

TProtectionCheck::TProtectionCheck(const TProtection& Protection,
                                   const std::array<double, SectionCount>& Permissible)
    : FProtection(Protection), FPermissible(Permissible)
{
}

bool TProtectionCheck::Passes(TSection Section) const
{
    const double Permissible = FPermissible[Section];
    // A breaker's I_2 and the cable's limit carry the same factor: compared without it.
    if (FProtection.Device == TProtectiveDevice::Breaker)
    {
        return FProtection.Rated <= Permissible;
    }
    return ConventionalCurrent(FProtection.Device, FProtection.Rated) <=
           CableOverloadFactor * Permissible;
}

std::string TProtectionCheck::Shortfall(TSection Section) const
{
    const std::string Device =
        DeviceName(FProtection.Device) + " " + RatingText(FProtection.Rated) + " А";
    const double Permissible = FPermissible[Section];
    if (FProtection.Device == TProtectiveDevice::Breaker)
    {
        return Device + " больше допустимого тока " + AmperesText(Permissible);
    }
    return Device + ": I2 = " + NumberToGeneralText(FuseOperatingFactor, JournalComma()) +
           "·Iн = " + AmperesText(ConventionalCurrent(FProtection.Device, FProtection.Rated)) +
           " больше " + NumberToGeneralText(CableOverloadFactor, JournalComma()) +
           "·Iz = " + AmperesText(CableOverloadFactor * Permissible);
}

std::string TProtectionCheck::Failure(TSection Section) const
{
    return "по защите: " + Shortfall(Section);
}

std::string TProtectionCheck::NoneFits(TSection Highest) const
{
    return "защита: даже при " + SectionWithUnit(Highest) + " " + Shortfall(Highest);
}
