#pragma once

// A fault cleared by the device nearest to it, not by its board's feeder, as far as the
// devices' currents show it:
//   fuse under fuse            selective when the feeder's rating is at least 1.6 × the line's
//   breaker above, either below  the feeder's rating above the line's, and selective by current
//                              when the largest fault at the line's device stays below the
//                              feeder's instantaneous threshold: 0.8·I_i, or the lower bound
//                              3 / 5 / 10·I_n of B / C / D (C when not known)
// The rule by current is not confirmed as a proof: where it does not show selectivity the
// line gets a notice to check the makers' curves, never a failure. A line's device larger
// than its feeder's fails.

#include "FaultDevice.h"

#include <string>
#include <string_view>

enum class TSelectivity
{
    Selective,
    NotProven, // a notice
    Fails,
};

struct TSelectivityResult
{
    TSelectivity Verdict = TSelectivity::Selective;
    std::string Text; // UTF-8; empty when selective
};

// Feeder: the device of the line feeding the line's board, Board its name as the journal
// writes it; LineFault the largest fault at the line's device (its supply end), kA.
TSelectivityResult CheckSelectivity(const TFaultDevice& Feeder, std::string_view Board,
                                    const TFaultDevice& Line, double LineFault);
