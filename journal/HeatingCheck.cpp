/*
 * Compares the design current with the permissible current of a cross-section and words the
 * refusals with both currents.
 */
#include "HeatingCheck.h"

#include "NumberText.h"

#include <utility>

// The array is kept by reference, so it must outlive the check.
THeatingCheck::THeatingCheck(const std::array<double, SectionCount>& Permissible, double Current,
                             std::string CurrentText, TSection Selected)
    : FPermissible(Permissible), FCurrent(Current), FCurrentText(std::move(CurrentText)),
      FSelected(Selected)
{
}

bool THeatingCheck::Passes(TSection Section) const
{
    return FPermissible[Section] >= FCurrent;
}

std::string THeatingCheck::Failure(TSection Section) const
{
    return "по нагреву: ток " + FCurrentText + " А больше допустимого " +
           NumberToText(FPermissible[Section], 2) + " А";
}

std::string THeatingCheck::NoneFits(TSection Highest) const
{
    return "даже при " + SectionWithUnit(Highest) + " ток " + FCurrentText +
           " А больше допустимого " + NumberToText(FPermissible[Highest], 2) + " А";
}

TAllowedSection THeatingCheck::Smallest(TSection From, TSection Highest) const
{
    // With FSelected at 5, a From of 3 gives 5, while a From of 7 is left to the search of the
    // base class.
    if (From <= FSelected)
    {
        return {FSelected, {}};
    }
    return TSectionCheck::Smallest(From, Highest);
}
