#pragma once

// The checks of one line together: the final cross-section is the smallest that passes
// every check the line has data for, and the check that asked for the largest one
// governed it (the first added, on a tie). A given cross-section is checked against all.

#include "JournalLine.h"
#include "SectionCheck.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>

class TSectionChoice
{
public:
    explicit TSectionChoice(TSection Highest) : FHighest(Highest) {}

    // Check must outlive the choice.
    void Add(TGoverning Criterion, const TSectionCheck& Check);

    struct TChosen
    {
        std::optional<TSection> Final;
        TGoverning Governing = TGoverning::None;
        std::string Why; // UTF-8, when none: every check that not even the largest passes
    };
    TChosen Choose() const;

    // Why Given fails, «сечение … не проходит по …; подходит …», or empty when it passes.
    std::string CheckGiven(TSection Given) const;

private:
    struct TEntry
    {
        TGoverning Criterion = TGoverning::None;
        const TSectionCheck* Check = nullptr;
    };
    bool PassesAll(TSection Section) const;

    TSection FHighest;
    std::array<TEntry, 5> FEntries{};
    std::size_t FCount = 0;
};
