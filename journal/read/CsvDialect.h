#pragma once

// How a journal file is written: its encoding, the character between fields, the line
// end and the decimal mark. The result is written the same way, so that the spreadsheet
// opens it as it opened the journal.

#include "TextEncoding.h"

#include <string>

struct TCsvDialect
{
    TEncoding Encoding = TEncoding::Cp1251;
    char Separator = ';';
    std::string LineEnd = "\r\n";
    char DecimalMark = ',';
};
