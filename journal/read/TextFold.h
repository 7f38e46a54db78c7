#pragma once

// A name or a value as the journal compares it: letter case, blanks, full stops and the
// degree sign do not matter, Ё is Е, Latin letters typed for Cyrillic look-alikes are
// Cyrillic, φ is ф and ² is 2. Spreadsheet users type all of these either way. Column
// names and enumerated words are matched so; brands are not (SameTextIgnoringCase, as the
// window finds them).

#include <string>
#include <string_view>

// The text as it is matched, to find it among names folded the same way.
std::string SpreadsheetKey(std::string_view Utf8);

// SpreadsheetKey(Left) == SpreadsheetKey(Right), without making either.
bool SameSpreadsheetText(std::string_view Left, std::string_view Right);
