/*
 * Compares the design current with the permissible current of a cross-section and words the
 * failure. The engine's selection serves as the answer to Smallest as long as the search starts no
 * higher than it.
 */
#include "HeatingCheck.h"

#include "JournalComma.h"
#include "NumberText.h"

THeatingCheck::THeatingCheck(const std::array<double, SectionCount>& Permissible, double Current,
                             std::uint8_t CurrentDigits, TSection Selected)
    : FPermissible(Permissible), FCurrent(Current), FCurrentDigits(CurrentDigits),
      FSelected(Selected)
{
}

void THeatingCheck::AppendCurrentText(std::string& Text) const
{
    AppendNumberText(Text, FCurrent, FCurrentDigits, JournalComma());
}

bool THeatingCheck::Passes(TSection Section) const
{
    // Equal currents pass. FPermissible is a reference, so the array must outlive this check.
    return FPermissible[Section] >= FCurrent;
}

void THeatingCheck::AppendFailure(std::string& Text, TSection Section) const
{
    Text += "по нагреву: ток ";
    AppendCurrentText(Text);
    Text += " А больше допустимого ";
    AppendNumberText(Text, FPermissible[Section], 2, JournalComma());
    Text += " А";
}

std::string THeatingCheck::NoneFits(TSection Highest) const
{
    std::string Text = "даже при ";
    Text += SectionWithUnit(Highest);
    Text += " ток ";
    AppendCurrentText(Text);
    Text += " А больше допустимого ";
    AppendNumberText(Text, FPermissible[Highest], 2, JournalComma());
    Text += " А";
    return Text;
}

TAllowedSection THeatingCheck::Smallest(TSection From, TSection Highest) const
{
    // With index 4 selected, a search from 2 returns 4 at once, while one from 6 goes through the
    // base class's search.
    if (From <= FSelected)
    {
        return {FSelected, {}};
    }
    return TSectionCheck::Smallest(From, Highest);
}
