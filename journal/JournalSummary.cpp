#include "JournalSummary.h"

void TJournalSummary::Add(const TLineResult& Result, const std::string* Cable)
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
    case TGoverning::None:
        break;
    }
    if (Cable != nullptr && Result.FinalSection)
    {
        TCableTotal& Total = Totals[{*Cable, *Result.FinalSection}];
        Total.Length += Result.CableLength;
        ++Total.Lines;
    }
}
