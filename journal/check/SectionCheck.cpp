/*
 * Supplies what the cross-section checks have in common: an upward search for the first section
 * that passes, a failure reason as a string of its own, and the printed names of the sections.
 */
#include "SectionCheck.h"

#include "JournalComma.h"
#include "NumberText.h"

#include <array>
#include <string>

TAllowedSection TSectionCheck::Smallest(TSection From, TSection Highest) const
{
    for (TSection Section = From; Section <= Highest; ++Section)
    {
        if (Passes(Section))
        {
            return {Section, {}};
        }
    }
    // Also reached when From lies above Highest, as the loop then tries nothing.
    return {std::nullopt, NoneFits(Highest)};
}

std::string TSectionCheck::Failure(TSection Section) const
{
    std::string Text;
    AppendFailure(Text, Section);
    return Text;
}

const std::string& SectionWithUnit(TSection Section)
{
    // The few standard sections, spelt once.
    static const std::array<std::string, SectionCount> Texts = []
    {
        std::array<std::string, SectionCount> Made;
        for (TSection Each = 0; Each < SectionCount; ++Each)
        {
            Made[Each] = NumberToGeneralText(Sections[Each], JournalComma()) + " мм2";
        }
        return Made;
    }();
    return Texts[Section];
}
