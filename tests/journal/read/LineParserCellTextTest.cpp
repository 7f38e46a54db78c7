// A cell's text as UTF-8 is copied at once when the cell is well-formed UTF-8: it must read
// as the conversion reads it, for cells that are not well-formed too.

#include "JournalLayout.h"
#include "JournalValues.h"
#include "LineParser.h"

#include "CsvRecordCopies.h"
#include "TextEncoding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

} // namespace

TEST(LineParserCellText, ReadsAsTheConversionDoes)
{
    struct TCase
    {
        const char* Name;
        std::string Cell;
    };
    const std::vector<TCase> Cases = {
        {"empty", ""},
        {"ASCII", "M-1"},
        {"Cyrillic with blanks", "  Щит 12\xC2\xA0"},
        {"three and four bytes", "№ 5 — \xF0\x9F\x94\x8C"},
        {"a stray continuation byte", "Щ\x80ит"},
        {"an overlong form", "\xC0\xAF"},
        {"a surrogate", "\xED\xA0\x80"},
        {"cut at the end", "Щит \xD0"},
        {"Windows-1251 bytes", "\xD9\xE8\xF2 1"},
    };
    const std::vector<std::string> Header = {"Потребитель", "Ток, А", "Куда"};
    for (const TEncoding Encoding : {TEncoding::Utf8, TEncoding::Utf8WithBom, TEncoding::Cp1251})
    {
        const TJournalLayout Layout = ReadLayout(RecordOfCells(Header), TEncoding::Utf8);
        const TLineParser Parser(Layout, Encoding);
        for (const TCase& Case : Cases)
        {
            SCOPED_TRACE(Case.Name);
            // The record's fields are views: the cells must outlive it.
            const std::vector<std::string> Cells = {"Насос", "10", Case.Cell};
            const TCsvRecord Record = RecordOfCells(Cells);
            EXPECT_EQ(Parser.CellText(Record, TColumn::To),
                      ToUtf8(TrimmedCell(Case.Cell), Encoding));
        }
    }
}
