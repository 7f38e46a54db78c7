/*
 * Judges whether a line's protective device trips before its feeder's, from ratings and the fault
 * current. A larger device on the line fails outright; otherwise selectivity is either shown by a
 * simple rule for the pair of devices or reported as not proven.
 */
#include "Selectivity.h"

namespace
{

constexpr double FuseRatio = 1.6;          // upstream : downstream gG fuse-links
constexpr double InstantaneousShare = 0.8; // of I_i, the lower edge of its tolerance

// The current in amperes below which the breaker's instantaneous release should not act. A written
// setting takes precedence over the characteristic: 250 A gives 200 A. Characteristics without a
// case of their own share the factor 5 with C.
double InstantaneousLowerBound(const TFaultDevice& Breaker)
{
    if (Breaker.Instantaneous)
    {
        return InstantaneousShare * *Breaker.Instantaneous;
    }
    switch (AssumedCharacteristic(Breaker))
    {
    case TTripCharacteristic::B:
        return 3.0 * Breaker.Rated;
    case TTripCharacteristic::D:
        return 10.0 * Breaker.Rated;
    case TTripCharacteristic::K:
        return 8.0 * Breaker.Rated; // makers' lower bound, not confirmed
    case TTripCharacteristic::Z:
        return 2.0 * Breaker.Rated; // makers' lower bound, not confirmed
    case TTripCharacteristic::C:
    case TTripCharacteristic::GG:
    case TTripCharacteristic::AM:
        break;
    }
    return 5.0 * Breaker.Rated;
}

bool ShownSelective(const TFaultDevice& Feeder, const TFaultDevice& Line, double LineFault)
{
    // Two fuses need the ratio alone: 40 A over 25 A just meets 1.6, 63 A over 40 A does not,
    // needing 64 A.
    if (Feeder.Device == TProtectiveDevice::Fuse)
    {
        // A fuse above a breaker has no threshold the rule could hold against.
        return Line.Device == TProtectiveDevice::Fuse && Feeder.Rated >= FuseRatio * Line.Rated;
    }
    // LineFault is in kA, the threshold in A. A C breaker of 63 A holds up to 315 A, so 0.30 kA is
    // shown and 0.32 kA is not.
    return Feeder.Rated > Line.Rated && LineFault * 1000.0 < InstantaneousLowerBound(Feeder);
}

} // namespace

TSelectivityResult CheckSelectivity(const TFaultDevice& Feeder, std::string_view Board,
                                    const TFaultDevice& Line, double LineFault)
{
    // Equal ratings get past this test but meet neither rule of ShownSelective, so they end as not
    // proven.
    if (Line.Rated > Feeder.Rated)
    {
        return {TSelectivity::Fails, "защита " + RatingText(Line.Rated) +
                                         " А больше защиты фидера " + RatingText(Feeder.Rated) +
                                         " А"};
    }
    if (ShownSelective(Feeder, Line, LineFault))
    {
        return {};
    }
    return {TSelectivity::NotProven, "селективность с защитой фидера " + std::string(Board) + " (" +
                                         FaultDeviceText(Feeder) +
                                         ") по току не доказана — проверьте по характеристикам"};
}
