#include "SectionCheck.h"

#include "JournalComma.h"
#include "NumberText.h"

TAllowedSection TSectionCheck::Smallest(TSection From, TSection Highest) const
{
    for (TSection Section = From; Section <= Highest; ++Section)
    {
        if (Passes(Section))
        {
            return {Section, {}};
        }
    }
    return {std::nullopt, NoneFits(Highest)};
}

std::string SectionWithUnit(TSection Section)
{
    return NumberToGeneralText(Sections[Section], JournalComma()) + " мм2";
}
