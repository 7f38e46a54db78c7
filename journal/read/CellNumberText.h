#pragma once

// The text the journal reads for a number cell: its value as Excel shows it in the
// General format (15 significant digits, the regional decimal separator), whatever
// display format the cell has.

#include <string>
#include <string_view>

// Appends the text of the number that a sheet's XML holds ("0.85", "1E-3"); a value that
// is no number is appended as it stands, for the journal's message to show it.
void AppendCellNumberText(std::string_view Xml, std::string& Out);
// True when that text is the XML's own ("380"), so that it need not be made.
bool CellNumberTextIsXml(std::string_view Xml);
