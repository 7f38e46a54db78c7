#pragma once

// What the short-circuit and protection checks found for a line, as the report shows it
// beside the line: k, S_min with the standard cross-section for it, the device, I_z and
// the smallest fault at the far end with whether the device clears it.

#include "JournalLine.h"

#include <string>

// UTF-8, "k 122,19; Sмин 25,88 мм2 → 35 мм2; автомат 10 А, предложен; Iz 52,98 А"; empty
// when no check was made. A device the journal does not give is marked as proposed.
std::string FaultChecksText(const TLineResult& Result);
