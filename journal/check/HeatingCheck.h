#pragma once

// Heating, as the register's tables decide it: a cross-section passes when the feeder's
// permissible current at it, after every correction and the cable count, carries the
// design current. The smallest is the one the engine selected.

#include "SectionCheck.h"

#include <array>
#include <cstdint>
#include <string>

class THeatingCheck final : public TSectionCheck
{
public:
    // Permissible: I_z of each cross-section, A; Current: the design current, shown in
    // messages with the window's CurrentDigits; Selected: the engine's cross-section for it.
    THeatingCheck(const std::array<double, SectionCount>& Permissible, double Current,
                  std::uint8_t CurrentDigits, TSection Selected);

    bool Passes(TSection Section) const override;
    void AppendFailure(std::string& Text, TSection Section) const override;
    std::string NoneFits(TSection Highest) const override;
    TAllowedSection Smallest(TSection From, TSection Highest) const override;

private:
    // Formatted only for a message: most lines pass, and a number's text is dear.
    void AppendCurrentText(std::string& Text) const;

    const std::array<double, SectionCount>& FPermissible;
    double FCurrent;
    std::uint8_t FCurrentDigits;
    TSection FSelected;
};
