#pragma once

// A cable protected against overload by its device (IEC 60364-4-43 433.1):
//   I_B ≤ I_n ≤ I_z   and   I_2 ≤ 1.45·I_z
// with I_B the design current, I_n the device's rated current or setting, I_z the feeder's
// permissible current after every correction and the cable count, and I_2 the current
// that surely operates the device in its conventional time: 1.45·I_n for a circuit-breaker,
// 1.6·I_n for a gG fuse. So a breaker needs I_n ≤ I_z and a fuse I_n ≤ 1.45/1.6·I_z.

#include "CalcTypes.h"
#include "SectionCheck.h"

#include <array>
#include <optional>
#include <span>
#include <string>

enum class TProtectiveDevice
{
    Breaker,
    Fuse,
};

// Rated currents, A: circuit-breakers of IEC 60898-1 continued by the usual frames and
// settings of IEC 60947-2 breakers; gG fuse-links of IEC 60269 (without BS 88's 355 A).
inline constexpr std::array<double, 24> BreakerRatings = {
    6,   10,  13,  16,  20,  25,  32,  40,  50,  63,   80,   100,
    125, 160, 200, 250, 320, 400, 500, 630, 800, 1000, 1250, 1600};
inline constexpr std::array<double, 23> FuseRatings = {2,   4,   6,   10,  16,  20,  25,  32,
                                                       40,  50,  63,  80,  100, 125, 160, 200,
                                                       250, 315, 400, 500, 630, 800, 1000};

std::span<const double> StandardRatings(TProtectiveDevice Device);

// The smallest standard rating not below the design current; none above the series.
std::optional<double> StandardRating(TProtectiveDevice Device, double DesignCurrent);

// I_2 of the device, A.
double ConventionalCurrent(TProtectiveDevice Device, double Rated);

struct TProtection
{
    TProtectiveDevice Device = TProtectiveDevice::Breaker;
    double Rated = 0.0; // I_n, A
};

// The overload condition at one cross-section; I_B ≤ I_n is the line's, not the section's.
class TProtectionCheck final : public TSectionCheck
{
public:
    // Permissible: I_z of each cross-section, A.
    TProtectionCheck(const TProtection& Protection,
                     const std::array<double, SectionCount>& Permissible);

    bool Passes(TSection Section) const override;
    std::string Failure(TSection Section) const override;
    std::string NoneFits(TSection Highest) const override;

private:
    std::string Shortfall(TSection Section) const;

    TProtection FProtection;
    const std::array<double, SectionCount>& FPermissible;
};

// The device's name in messages: «автомат» or «предохранитель».
std::string DeviceName(TProtectiveDevice Device);

// A rating as the journal writes it: "25", "12,5".
std::string RatingText(double Rated);
