#include "HeatingCheck.h"

#include "JournalComma.h"
#include "NumberText.h"

THeatingCheck::THeatingCheck(const std::array<double, SectionCount>& Permissible, double Current,
                             std::uint8_t CurrentDigits, TSection Selected)
    : FPermissible(Permissible), FCurrent(Current), FCurrentDigits(CurrentDigits),
      FSelected(Selected)
{
}

std::string THeatingCheck::CurrentText() const
{
    return NumberToText(FCurrent, FCurrentDigits, JournalComma());
}

bool THeatingCheck::Passes(TSection Section) const
{
    return FPermissible[Section] >= FCurrent;
}

std::string THeatingCheck::Failure(TSection Section) const
{
    return "по нагреву: ток " + CurrentText() + " А больше допустимого " +
           NumberToText(FPermissible[Section], 2, JournalComma()) + " А";
}

std::string THeatingCheck::NoneFits(TSection Highest) const
{
    return "даже при " + SectionWithUnit(Highest) + " ток " + CurrentText() +
           " А больше допустимого " + NumberToText(FPermissible[Highest], 2, JournalComma()) + " А";
}

TAllowedSection THeatingCheck::Smallest(TSection From, TSection Highest) const
{
    if (From <= FSelected)
    {
        return {FSelected, {}};
    }
    return TSectionCheck::Smallest(From, Highest);
}
