#pragma once

// The least a spreadsheet writes: a workbook of one sheet, «Лист», with its table of
// shared strings, for the tests of what the reader makes of a sheet or of a table.

#include "zip/ZipWriter.h"

#include <sstream>
#include <string>
#include <utility>
#include <vector>

inline std::string OneSheetBook(const std::string& SheetXml, const std::string& StringsXml)
{
    const std::vector<std::pair<std::string, std::string>> Parts = {
        {"[Content_Types].xml", "<Types/>"},
        {"xl/workbook.xml", "<workbook xmlns:r=\"r\"><sheets><sheet name=\"Лист\" "
                            "r:id=\"rId1\"/></sheets></workbook>"},
        {"xl/_rels/workbook.xml.rels",
         "<Relationships><Relationship Id=\"rId1\" Type=\"x/worksheet\" "
         "Target=\"worksheets/sheet1.xml\"/><Relationship Id=\"rId2\" Type=\"x/sharedStrings\" "
         "Target=\"sharedStrings.xml\"/></Relationships>"},
        {"xl/sharedStrings.xml", StringsXml},
        {"xl/worksheets/sheet1.xml", SheetXml},
    };
    std::ostringstream Stream;
    TZipWriter Writer(Stream);
    for (const auto& [Name, Bytes] : Parts)
    {
        Writer.BeginEntry(Name);
        Writer.Write(Bytes);
        Writer.EndEntry();
    }
    Writer.Finish();
    return Stream.str();
}
