/*
 * Combines the checks of one line into a single cross-section or a message. Checks are added
 * first; Choose then passes the largest section found so far from check to check as the next one's
 * starting point, and CheckGiven turns to Choose when a given section fails and a fitting one is
 * to be named.
 */
#include "SectionChoice.h"

namespace
{

void AddText(std::string& To, const std::string& Text)
{
    if (!To.empty())
    {
        To += "; ";
    }
    To += Text;
}

} // namespace

void TSectionChoice::Add(TGoverning Criterion, const TSectionCheck& Check)
{
    // Keeps the address alone. A sixth check makes at() throw instead of writing past the array.
    FEntries.at(FCount++) = {Criterion, &Check};
}

bool TSectionChoice::PassesAll(TSection Section) const
{
    for (std::size_t Index = 0; Index < FCount; ++Index)
    {
        if (!FEntries[Index].Check->Passes(Section))
        {
            return false;
        }
    }
    return true;
}

// With checks that allow indices 3, 5 and 5, the searches start at 0, 3 and 5, and the second
// check governs, since the third does not exceed it.
TSectionChoice::TChosen TSectionChoice::Choose() const
{
    TChosen Chosen;
    TSection Largest = 0;
    for (std::size_t Index = 0; Index < FCount; ++Index)
    {
        const TAllowedSection Allowed = FEntries[Index].Check->Smallest(Largest, FHighest);
        if (!Allowed.Smallest)
        {
            // The loop goes on after a failure to gather the reasons of the other checks too. The
            // text is also the mark of failure tested below, so a check that finds nothing must
            // give a non-empty reason.
            AddText(Chosen.Why, Allowed.Why);
        }
        else if (Chosen.Governing == TGoverning::None || *Allowed.Smallest > Largest)
        {
            Largest = *Allowed.Smallest;
            Chosen.Governing = FEntries[Index].Criterion;
        }
    }
    if (!Chosen.Why.empty())
    {
        Chosen.Governing = TGoverning::None;
        return Chosen;
    }
    // Smallest can be overridden, so the section is confirmed against all checks together and
    // raised if one objects.
    for (TSection Section = Largest; Section <= FHighest; ++Section)
    {
        if (PassesAll(Section))
        {
            Chosen.Final = Section;
            return Chosen;
        }
    }
    Chosen.Governing = TGoverning::None;
    Chosen.Why = "ни одно сечение не проходит все проверки сразу";
    return Chosen;
}

std::string TSectionChoice::CheckGiven(TSection Given) const
{
    // The message is made in one string, each check's reason appended to it.
    std::string Message;
    for (std::size_t Index = 0; Index < FCount; ++Index)
    {
        if (FEntries[Index].Check->Passes(Given))
        {
            continue;
        }
        if (Message.empty())
        {
            // Room for the usual message of one or two reasons, taken once.
            constexpr std::size_t UsualLength = 256;
            Message.reserve(UsualLength);
            Message += "сечение ";
            Message += SectionWithUnit(Given);
            Message += " не проходит ";
        }
        else
        {
            Message += "; ";
        }
        FEntries[Index].Check->AppendFailure(Message, Given);
    }
    if (Message.empty())
    {
        return Message;
    }
    if (const std::optional<TSection> Fits = Choose().Final)
    {
        Message += "; подходит ";
        Message += SectionWithUnit(*Fits);
    }
    return Message;
}
