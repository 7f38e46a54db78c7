#pragma once

// One of the checks a cable's cross-section must pass: heating, voltage drop,
// short-circuit withstand, protection. A check is made for one line; it says whether a
// standard cross-section passes it and, when one does not, why. Every check passes a
// cross-section once it passes a smaller one, so the smallest that passes is what the
// check allows; the journal's calculator takes the largest of these over the checks.

#include "CalcTypes.h"

#include <optional>
#include <string>

struct TAllowedSection
{
    std::optional<TSection> Smallest; // none: not even the register's largest passes
    std::string Why;                  // UTF-8, when none: what the largest lacks
};

class TSectionCheck
{
public:
    virtual ~TSectionCheck() = default;

    virtual bool Passes(TSection Section) const = 0;
    // Why Section fails, after the words "сечение … не проходит": «по нагреву: …»,
    // appended to the message it is part of.
    virtual void AppendFailure(std::string& Text, TSection Section) const = 0;
    std::string Failure(TSection Section) const;
    // Why not even Highest passes, as a message of its own.
    virtual std::string NoneFits(TSection Highest) const = 0;

    // The smallest standard cross-section from From up to Highest that passes, and why none
    // does. Below the largest another check asks for, none need be tried.
    virtual TAllowedSection Smallest(TSection From, TSection Highest) const;
};

// Section in square millimetres with its unit, "2,5 мм2".
const std::string& SectionWithUnit(TSection Section);
