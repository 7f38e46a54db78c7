#pragma once

// Heating, as the register's tables decide it: a cross-section passes when the feeder's
// permissible current at it, after every correction and the cable count, carries the
// design current. The smallest is the one the engine selected.

#include "SectionCheck.h"

#include <array>
#include <string>

class THeatingCheck final : public TSectionCheck
{
public:
    // Permissible: I_z of each cross-section, A; CurrentText: the design current as the
    // window shows it; Selected: the engine's cross-section for it.
    THeatingCheck(const std::array<double, SectionCount>& Permissible, double Current,
                  std::string CurrentText, TSection Selected);

    bool Passes(TSection Section) const override;
    std::string Failure(TSection Section) const override;
    std::string NoneFits(TSection Highest) const override;
    TAllowedSection Smallest(TSection From, TSection Highest) const override;

private:
    const std::array<double, SectionCount>& FPermissible;
    double FCurrent;
    std::string FCurrentText;
    TSection FSelected;
};
