#pragma once

// What a whole journal came to: how many lines were checked and failed, what governed
// the cross-sections, and the cable length to order per brand and cross-section.

#include "CalcTypes.h"
#include "JournalLine.h"

#include <cstddef>
#include <map>
#include <string>
#include <utility>

struct TCableTotal
{
    double Length = 0.0; // m, parallel cables counted each
    std::size_t Lines = 0;
};

struct TJournalSummary
{
    std::size_t Lines = 0; // consumers checked
    std::size_t Failed = 0;
    std::size_t ByHeating = 0;
    std::size_t ByVoltageDrop = 0;
    std::size_t ByShortCircuit = 0;
    std::size_t ByProtection = 0;
    std::size_t Given = 0; // given cross-sections that passed the check
    // By cable (brand, or insulation and conductor temperature) and cross-section; lines
    // that failed are left out, since their cable is still to be chosen.
    std::map<std::pair<std::string, TSection>, TCableTotal> Totals;

    void AddFailed() { ++Lines, ++Failed; }
    // Cable names the line's cable for the totals; none, when no totals are kept.
    void Add(const TLineResult& Result, const std::string* Cable);
};
