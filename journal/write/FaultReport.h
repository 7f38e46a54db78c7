#pragma once

// What the short-circuit and protection checks found for a line, as the report shows it
// beside the line: the fault level at its supply end (carried or written), k, S_min with
// the standard cross-section for it, the device, I_z, the smallest fault at the far end
// with whether the device clears it, and the selectivity notice.

#include "JournalLine.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One figure of the checks, and what it means for the line.
struct TFaultPart
{
    enum class TKind : std::uint8_t
    {
        Figure,
        Failure, // the device would not clear the far-end fault
        Notice,  // selectivity not shown: to be checked, not a failure
    };
    std::string Text; // UTF-8, numbers with the journal's comma
    TKind Kind = TKind::Figure;
};

// The parts in the order the report writes them; none when no check was made. Written is
// the line's «Ток КЗ, кА» as the journal writes it, shown when the network carried none.
// Figures that the result has a column for read as that column does.
std::vector<TFaultPart> FaultCheckParts(const TLineResult& Result, std::string_view Written = {});

// UTF-8, "k 122,19; Sмин 25,88 мм2 → 35 мм2; автомат 10 А, предложен; Iz 52,98 А": the parts
// joined.
std::string FaultChecksText(const TLineResult& Result, std::string_view Written = {});
