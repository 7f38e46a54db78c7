#pragma once

// A name or a value as the journal compares it: letter case, blanks, full stops and the
// degree sign do not matter, Ё is Е, Latin letters typed for Cyrillic look-alikes are
// Cyrillic, φ is ф and ² is 2. Spreadsheet users type all of these either way.

#include <string>
#include <string_view>

std::string FoldedText(std::string_view Utf8);

// FoldedText(Left) == FoldedText(Right), without making either.
bool SameFoldedText(std::string_view Left, std::string_view Right);
