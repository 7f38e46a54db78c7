#pragma once

// A number and its unit, and a quantity's symbol and its number, kept on one printed line:
// the space between them becomes a no-break space (U+00A0), so that a narrow column never
// leaves «А» or «мм2» alone at the start of a line, nor «Iz» at the end of one.

#include <string>
#include <string_view>

// Text (UTF-8) with the spaces in «7,31 А», «25 мм2», «0,56 %», «Iz 7,31» and «№ 1» made
// no-break; every other space stays.
std::string WithUnitsJoined(std::string_view Text);
