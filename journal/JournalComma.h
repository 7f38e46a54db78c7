#pragma once

// The journal writes the numbers of its own texts — messages, the report, the window's
// details — with a decimal comma, as Russian is written, and reads its values with a comma
// or a point, whatever separator a window running beside it has set for itself. Number
// cells take the journal's own mark from its format.

#include "NumberText.h"

inline const TDecimalSeparator& JournalComma()
{
    static const TDecimalSeparator Comma(",");
    return Comma;
}
