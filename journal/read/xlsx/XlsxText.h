#pragma once

// Texts as a workbook's XML holds them: special characters escaped as entities, and
// characters that XML cannot carry (control characters) written as "_xHHHH_", the way
// Office escapes them in cell texts.

#include <string>
#include <string_view>

// Appends a cell's text read from the XML with its "_xHHHH_" escapes undone.
void AppendCellTextDecoded(std::string_view Text, std::string& Out);

// Appends UTF-8 text as XML character data or an attribute value: & < > " escaped,
// control characters and a literal "_xHHHH_" escaped as Office does.
void AppendXmlText(std::string_view Text, std::string& Out);
