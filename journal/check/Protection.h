#pragma once

// A cable protected against overload by its device (IEC 60364-4-43 433.1):
//   I_B ≤ I_n ≤ I_z   and   I_2 ≤ 1.45·I_z
// with I_B the design current, I_n the device's rated current or setting, I_z the feeder's
// permissible current after every correction and the cable count, and I_2 the current
// that surely operates the device in its conventional time: 1.45·I_n for a circuit-breaker;
// for a gG fuse-link 1.6·I_n from 16 A, 1.9·I_n above 4 A and 2.1·I_n at 4 A and below
// (IEC 60269; the 2.1 is not confirmed). So a breaker needs I_n ≤ I_z and a fuse of 16 A or
// more I_n ≤ 1.45/1.6·I_z.
//
// A device the journal gives is checked, and may ask for a larger cross-section. Where
// the journal gives none, a device is only proposed, at the cross-section the other
// checks chose: it never changes the cable.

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
// I_2 / I_n of a gG fuse-link of that rating.
double FuseFusingFactor(double Rated);

// What is proposed for a line without a device: the smallest standard rating with
// I_B ≤ I_n and the overload condition at the line's I_z, else, for a breaker, an
// adjustable one set between I_B and I_z, else nothing.
struct TProposedDevice
{
    std::optional<double> Rated; // a standard rating, A
    bool Adjustable = false;     // a breaker set between Low and High
    double Low = 0.0;            // I_B, A
    double High = 0.0;           // I_z, A
};

TProposedDevice ProposeDevice(TProtectiveDevice Device, double DesignCurrent, double Permissible);

// What «Выбор защиты» says of a device the journal gives, and of a standard one proposed.
inline constexpr std::string_view GivenDeviceText = "задана";
inline constexpr std::string_view ProposedDeviceText = "предложена";

// What the result and the report say of a proposed device: «предложена»,
// «предложена уставка 26,8…28,0 А», or why none is proposed.
std::string ProposalText(TProtectiveDevice Device, const TProposedDevice& Proposed);
// The same into Text, in the room it has.
void AssignProposalText(std::string& Text, TProtectiveDevice Device,
                        const TProposedDevice& Proposed);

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
    void AppendFailure(std::string& Text, TSection Section) const override;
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
