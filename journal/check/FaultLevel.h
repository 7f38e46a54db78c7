#pragma once

// Fault currents carried along a cable from the prospective three-phase current at its
// supply end, by the IEC 60909 method for low voltage:
//   source   Z_s = c_max·U_n / (√3·I_k3),  X_s = 0.995·Z_s,  R_s = 0.1·X_s
//   far end  I_k3 = c·U_n / (√3·|Z_s + Z_c|),  line-to-line I_k2 = (√3/2)·I_k3
// with c_max = 1.05 and c_min = 0.95, and Z_c the cable's impedance per conductor divided
// among its parallel cables: R at 20 °C for the maximum, at the end-of-fault temperature of
// its insulation for the minimum, R(θ) = R20·(1 + 0.004·(θ − 20)). A ship's network is
// mostly insulated (IT): a first earth fault trips nothing, so the smallest fault a device
// must clear is line-to-line. Direct current has no reactance: the given current is carried
// through the loop resistance of both conductors (2·L), nothing is computed for a battery.
// The source's R/X split is not confirmed; beside a cable it hardly matters.

#include "CalcObj.h"
#include "CalcTypes.h"

#include <cstdint>
#include <optional>

inline constexpr double VoltageFactorMax = 1.05;
inline constexpr double VoltageFactorMin = 0.95;

struct TFaultCable
{
    TCurrentSort CurrentSort = csAC;
    double Voltage = 380.0; // nominal, V
    double Length = 0.0;    // m
    TSection Section = 0;
    std::uint8_t CableCount = 1;
    // The conductor's temperature at the end of a fault (the insulation's final
    // short-circuit temperature), °C: the resistance of the minimum fault.
    double EndTemperature = 250.0;
};

// The end-of-fault temperature for a material; without one the highest of the table, so
// that the smallest fault is not overstated.
double FaultEndTemperature(TIsolMaterial Material);

// The largest three-phase (direct current: pole-to-pole) fault at the far end, kA.
double FarEndMaximum(double SupplyEnd, const TFaultCable& Cable);

// The smallest fault at the far end, kA: line-to-line with c_min and the hot conductor.
double FarEndMinimum(double SupplyEnd, const TFaultCable& Cable);

// The longest cable, m, whose far-end minimum is still Required (kA); none when not even a
// cable of no length gives it.
std::optional<double> LongestForMinimum(double SupplyEnd, const TFaultCable& Cable,
                                        double Required);
