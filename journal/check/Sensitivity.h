#pragma once

// A line's device clearing the smallest fault at the line's far end:
//   breaker B / C / D (IEC 60898-1)     I_k,min ≥ 5 / 10 / 20·I_n   (C when not known)
//   breaker K / Z                       I_k,min ≥ 14 / 3·I_n        (makers', not confirmed)
//   breaker with instantaneous setting  I_k,min ≥ 1.2·I_i           (not confirmed)
//   gG fuse                             I_k,min ≥ I_max(5 s)        (not confirmed)
// I_max(5 s) is the IEC 60269-1 gate as tabulated by rating; a rating between the table's
// takes the next larger one's value, on the safe side; an aM fuse is not checked.

#include "FaultDevice.h"
#include "FaultLevel.h"
#include "SectionCheck.h"

#include <array>
#include <optional>
#include <string>

struct TFuseGate
{
    double Rated = 0.0;       // I_n, A
    double FiveSeconds = 0.0; // I_max(5 s), A
};

inline constexpr std::array<TFuseGate, 20> FuseFiveSecondGates = {{
    {16, 65},    {20, 85},    {25, 110},   {32, 150},   {40, 190},    {50, 250},     {63, 320},
    {80, 425},   {100, 580},  {125, 715},  {160, 950},  {200, 1250},  {250, 1650},   {315, 2200},
    {400, 2840}, {500, 3800}, {630, 5100}, {800, 7000}, {1000, 9500}, {1250, 13000},
}};

// What a device needs to trip surely and fast: the current, A, and its rule as the
// message writes it («10·In», «1,2·Ii», «Iмакс(5 с)»); none for a fuse above the table
// or of aM.
struct TTripRequirement
{
    double Current = 0.0;
    std::string Rule;
};
std::optional<TTripRequirement> TripRequirement(const TFaultDevice& Device);

// The line as the check needs it: the supply-end maximum (kA) and the cable.
struct TSensitivityLine
{
    double SupplyEnd = 0.0; // kA
    TFaultCable Cable;
};

class TSensitivityCheck final : public TSectionCheck
{
public:
    TSensitivityCheck(const TSensitivityLine& Line, const TFaultDevice& Device,
                      const TTripRequirement& Requirement);
    bool Passes(TSection Section) const override;
    void AppendFailure(std::string& Text, TSection Section) const override;
    std::string NoneFits(TSection Highest) const override;

    // «автомат C16 не отключит КЗ в конце линии: 0,11 кА меньше 0,16 кА (10·In)».
    std::string Shortfall(TSection Section) const;
    // What would pass at Section: the longest cable, a B characteristic; empty when nothing.
    std::string Remedies(TSection Section) const;

private:
    double MinimumAt(TSection Section) const;

    TSensitivityLine FLine;
    TFaultDevice FDevice;
    TTripRequirement FRequirement;
};
