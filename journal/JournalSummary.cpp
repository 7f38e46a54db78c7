/*
 * Counts a line in Lines, then either in Failed or under what governed its cross-section.
 */
#include "JournalSummary.h"

void TJournalSummary::Add(const TLineResult& Result)
{
    ++Lines;
    if (Result.Failed())
    {
        ++Failed;
        return;
    }
    switch (Result.Governing)
    {
    case TGoverning::Heating:
        ++ByHeating;
        break;
    case TGoverning::VoltageDrop:
        ++ByVoltageDrop;
        break;
    case TGoverning::Given:
        ++Given;
        break;
    case TGoverning::ShortCircuit:
        ++ByShortCircuit;
        break;
    case TGoverning::Protection:
        ++ByProtection;
        break;
    // Counted in Lines alone, so the other counters may sum to less.
    case TGoverning::None:
        break;
    }
}
