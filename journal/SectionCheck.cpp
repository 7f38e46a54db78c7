/*
 * Tries cross-sections in index order, Highest included, and returns the first that passes, else
 * no section with NoneFits' answer.
 */
#include "SectionCheck.h"

#include "NumberText.h"

TAllowedSection TSectionCheck::Smallest(TSection Highest) const
{
    for (TSection Section = 0; Section <= Highest; ++Section)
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
    return NumberToGeneralText(Sections[Section]) + " мм2";
}
