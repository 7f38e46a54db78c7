/*
 * Tells failure messages at once or holds them back, with told and held ones sharing the limit
 * Listed.
 */
#include "FailureList.h"

void TFailureList::Tell(const std::string& Message)
{
    if (FTold++ < Listed)
    {
        if (FBeforeTelling)
        {
            FBeforeTelling();
        }
        FErr << Message << '\n';
    }
}

void TFailureList::Hold(const std::string& Message)
{
    if (FTold + FHeldCount++ < Listed)
    {
        FHeld.push_back(Message);
    }
}

void TFailureList::TellHeld()
{
    for (const std::string& Message : FHeld)
    {
        Tell(Message);
    }
    // With 18 told and 5 held, FHeld keeps 2; telling them makes 20, and the 3 not kept bring
    // FTold to 23.
    FTold += FHeldCount - FHeld.size();
    DropHeld();
}

void TFailureList::DropHeld()
{
    FHeld.clear();
    FHeldCount = 0;
}
