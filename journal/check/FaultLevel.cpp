#include "FaultLevel.h"

#include "ShortCircuit.h"
#include "VoltageDrop.h"

#include <algorithm>
#include <cmath>

namespace
{

constexpr double Sqrt3 = 1.7320508075688772;
constexpr double SourceReactanceShare = 0.995; // X_s / Z_s
constexpr double SourceResistanceRatio = 0.1;  // R_s / X_s
constexpr double ResistanceRise = 0.004;       // per °C above 20 °C, for the hot conductor

struct TImpedance
{
    double R = 0.0; // Ω
    double X = 0.0; // Ω
};

bool IsDirect(const TFaultCable& Cable)
{
    return Cable.CurrentSort == csDC;
}

// The source seen from the supply end; SupplyEnd in kA.
TImpedance Source(double SupplyEnd, const TFaultCable& Cable)
{
    const double Current = SupplyEnd * 1000.0;
    if (IsDirect(Cable))
    {
        return {VoltageFactorMax * Cable.Voltage / Current, 0.0};
    }
    const double Z = VoltageFactorMax * Cable.Voltage / (Sqrt3 * Current);
    const double X = SourceReactanceShare * Z;
    return {SourceResistanceRatio * X, X};
}

// One metre of the cable's fault loop: one conductor for alternating current (the
// formula's √3 takes the rest), both for direct current; divided among parallel cables.
TImpedance PerMetre(const TFaultCable& Cable, bool Hot)
{
    const double R20 = CopperResistance20[Cable.Section] / 1000.0;
    const double R = Hot ? R20 * (1.0 + ResistanceRise * (Cable.EndTemperature - 20.0)) : R20;
    const double Count = std::max<double>(Cable.CableCount, 1.0);
    if (IsDirect(Cable))
    {
        return {2.0 * R / Count, 0.0};
    }
    return {R / Count, CableReactance / 1000.0 / Count};
}

double Magnitude(const TImpedance& Z)
{
    return std::hypot(Z.R, Z.X);
}

// The impedance a fault current of Current (A) needs at voltage factor Factor, Ω.
double ImpedanceFor(double Factor, const TFaultCable& Cable, double Current)
{
    return IsDirect(Cable) ? Factor * Cable.Voltage / Current
                           : Factor * Cable.Voltage / (Sqrt3 * Current);
}

double FarEnd(double SupplyEnd, const TFaultCable& Cable, double Factor, bool Hot)
{
    const TImpedance Zs = Source(SupplyEnd, Cable);
    const TImpedance Zc = PerMetre(Cable, Hot);
    const TImpedance Loop{Zs.R + Zc.R * Cable.Length, Zs.X + Zc.X * Cable.Length};
    const double Volts = IsDirect(Cable) ? Factor * Cable.Voltage : Factor * Cable.Voltage / Sqrt3;
    return Volts / Magnitude(Loop) / 1000.0;
}

// The share of a three-phase fault that a line-to-line fault draws.
double LineToLineShare(const TFaultCable& Cable)
{
    return IsDirect(Cable) ? 1.0 : Sqrt3 / 2.0;
}

} // namespace

double FaultEndTemperature(TIsolMaterial Material)
{
    const TTemperature Final = FinalShortCircuitTemps[Material].Celsius;
    if (Final != 0)
    {
        return Final;
    }
    return std::max_element(FinalShortCircuitTemps.begin(), FinalShortCircuitTemps.end(),
                            [](const TFinalTemperature& A, const TFinalTemperature& B)
                            { return A.Celsius < B.Celsius; })
        ->Celsius;
}

double FarEndMaximum(double SupplyEnd, const TFaultCable& Cable)
{
    return FarEnd(SupplyEnd, Cable, VoltageFactorMax, false);
}

double FarEndMinimum(double SupplyEnd, const TFaultCable& Cable)
{
    return LineToLineShare(Cable) * FarEnd(SupplyEnd, Cable, VoltageFactorMin, true);
}

std::optional<double> LongestForMinimum(double SupplyEnd, const TFaultCable& Cable, double Required)
{
    // |Z_s + L·z| = Z_t, solved for the length L ≥ 0.
    const double ThreePhase = Required / LineToLineShare(Cable) * 1000.0;
    const double Target = ImpedanceFor(VoltageFactorMin, Cable, ThreePhase);
    const TImpedance Zs = Source(SupplyEnd, Cable);
    if (Magnitude(Zs) > Target)
    {
        return std::nullopt;
    }
    const TImpedance Z = PerMetre(Cable, true);
    const double A = Z.R * Z.R + Z.X * Z.X;
    const double B = 2.0 * (Zs.R * Z.R + Zs.X * Z.X);
    const double C = Zs.R * Zs.R + Zs.X * Zs.X - Target * Target;
    return (-B + std::sqrt(B * B - 4.0 * A * C)) / (2.0 * A);
}
