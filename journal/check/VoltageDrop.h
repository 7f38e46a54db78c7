#pragma once

// The voltage drop along a cable line, relative to the nominal voltage:
//   direct current           ΔU = 2·I·L·R
//   single-phase alternating ΔU = 2·I·L·(R·cos φ + X·sin φ)
//   three-phase alternating  ΔU = √3·I·L·(R·cos φ + X·sin φ)
// with R the copper conductor's resistance at the maximal conductor temperature and X the
// reactance of a low-voltage cable, both per conductor and divided among the parallel
// cables of the feeder.

#include "CalcObj.h"
#include "CalcTypes.h"
#include "SectionCheck.h"

#include <array>
#include <cstdint>
#include <string>

// Class 2 (stranded) plain copper conductors at 20 °C, Ω/km, by TSection (IEC 60228).
inline constexpr std::array<double, SectionCount> CopperResistance20 = {
    18.1,  12.1,  7.41,  4.61,  3.08,  1.83,   1.15,   0.727, 0.524,
    0.387, 0.268, 0.193, 0.153, 0.124, 0.0991, 0.0754, 0.0601};

// Reactance of a low-voltage cable at 50 Hz when none is known, Ω/km.
inline constexpr double CableReactance = 0.08;

// The voltage-drop limit when the journal gives none, % of the nominal voltage.
inline constexpr double DefaultDropLimit = 6.0;

// Copper's resistance at Temperature (°C) from its resistance at 20 °C.
double CopperResistanceAt(double Resistance20, double Temperature);

struct TDropLine
{
    TCurrentSort CurrentSort = csAC;
    TPhaseCount Phases = pcThree;
    double PowerFactor = 1.0; // cos φ, alternating current only
    double Voltage = 380.0;   // nominal, V
    double Current = 0.0;     // A
    double Length = 0.0;      // m
    std::uint8_t CableCount = 1;
    double ConductorTemperature = 60.0; // °C
};

struct TVoltageDrop
{
    double Volts = 0.0;
    double Percent = 0.0;
};

TVoltageDrop VoltageDrop(const TDropLine& Line, TSection Section);

// The drop at a cross-section within a limit, % of the nominal voltage.
class TVoltageDropCheck final : public TSectionCheck
{
public:
    TVoltageDropCheck(const TDropLine& Line, double Limit) : FLine(Line), FLimit(Limit) {}

    bool Passes(TSection Section) const override;
    void AppendFailure(std::string& Text, TSection Section) const override;
    std::string NoneFits(TSection Highest) const override;

private:
    void AppendExceeds(std::string& Text, TSection Section) const;

    TDropLine FLine;
    double FLimit;
};
