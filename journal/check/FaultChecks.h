#pragma once

// The short-circuit withstand and protection checks of one line, made from its columns:
// the fault with its k, the protective device the journal gives (or one proposed where
// it gives none), or, for each, why it cannot be made. What they find goes into the line's
// result.

#include "JournalLine.h"
#include "Protection.h"
#include "ShortCircuit.h"

#include <array>
#include <optional>
#include <string>

struct TFaultConductor
{
    TIsolMaterial Material = imNone; // the insulation known for the line
    TTemperature Temperature = 0;    // maximal conductor temperature, °C
    double Current = 0.0;            // design current, A
    const std::array<double, SectionCount>* Permissible = nullptr; // I_z by cross-section
    TSection Highest = 0; // the largest cross-section of the register in force
};

class TFaultChecks
{
public:
    // Fills Result's K, MinimumSection, ShortCircuitSection and ProtectionRating; what
    // keeps a check from being made is added to Problems.
    TFaultChecks(const TLineInput& Line, const TFaultConductor& Conductor, TLineResult& Result,
                 std::string& Problems);

    const TShortCircuitCheck* ShortCircuit() const;
    // The check of the device the journal gives; none for a device to propose.
    const TProtectionCheck* Protection() const;
    // For a line without a device: proposes one at the final cross-section, if any.
    void Propose(const TFaultConductor& Conductor, const std::optional<TSection>& Final,
                 TLineResult& Result) const;

private:
    void MakeShortCircuit(const TLineInput& Line, const TFaultConductor& Conductor,
                          TLineResult& Result, std::string& Problems);
    void MakeProtection(const TLineInput& Line, const TFaultConductor& Conductor,
                        TLineResult& Result, std::string& Problems);

    std::optional<TShortCircuitCheck> FShortCircuit;
    std::optional<TProtectionCheck> FProtection;
    bool FPropose = false;
};
