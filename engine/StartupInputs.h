#pragma once

// The window's start-up values, in one table: what its controls show when it opens, and
// what a journal line that leaves a column empty takes. The form and the journal apply
// them through ApplyStartupInputs, the journal's column help quotes them, and a test holds
// the help to this table. Catalogue brands are bound to a calculator in one way too.

#include "CalcObj.h"

#include <cstdint>
#include <string>
#include <string_view>

struct TStartupInputs
{
    bool MarRegister = true;
    std::string_view EnvTemp = "45";
    bool HeavyLaying = false;
    TSection Section = 1;
    TIsolMaterial IsolMaterial = imNone;
    std::string_view CoreMaxTemp = "60";
    TCoreCount Cores = ccThreeFour;
    TLoadRegime LoadRegime = lrContinuous;
    bool MtlCover = false;
    std::string_view Power = "0";
    std::string_view Current = "0";
    std::string_view Voltage = "380";
    std::string_view PowerFactor = "1";
    TCurrentSort CurrentSort = csAC;
    TPhaseCount Phases = pcThree;
    std::uint8_t Digits = 3;
    std::uint8_t CableCount = 1; // the spinner's start
};

inline constexpr TStartupInputs StartupInputs{};

// The window's creation: the setters in the window's order, with the empty brand among
// them, before any event is connected.
void ApplyStartupInputs(TCalcCableSection& Calc);

// One line of the catalogue appended to the calculator's lists, with its temperature at
// the line's position.
void AppendCatalogueBrand(TCalcCableSection& Calc, std::string Brand, std::string Material,
                          TTemperature Temperature);
