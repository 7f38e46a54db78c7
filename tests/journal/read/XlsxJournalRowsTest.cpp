// A workbook's rows as the journal's records: every row from the first, a missing one as
// an empty record, each cell's text in its column, a number as the journal reads it, the
// later cell's text where a row names a column twice.

#include "XlsxJournalRows.h"

#include "JournalTestFiles.h"
#include "OneSheetBook.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace
{

// The table holds one string, so a cell of type s with the value 0 reads Насос. Rows goes between
// the sheetData tags as it stands, with its row numbers and cell references.
std::string Workbook(const std::string& Rows)
{
    return OneSheetBook("<worksheet><sheetData>" + Rows + "</sheetData></worksheet>",
                        "<sst><si><t>Насос</t></si></sst>");
}

// The records, a field after another: "Насос|1,5||ИСТИНА".
std::vector<std::string> Records(const std::string& Rows)
{
    // Locals are destroyed in reverse order, so Folder, made first, outlives the Sheet that reads
    // a file written through it.
    const TJournalFolder Folder;
    TXlsxJournalRows Sheet(Folder.Write("Book.xlsx", Workbook(Rows)), "");
    std::vector<std::string> Out;
    TCsvRecord Record;
    // One Record serves every row, so Next must leave nothing of the row before: in the second
    // case row 3 has to come out as "" right after "|2,25".
    while (Sheet.Next(Record))
    {
        std::string Line;
        for (std::size_t Field = 0; Field < Record.Fields.size(); ++Field)
        {
            // The bar goes before each field but the first, so the bars show the columns: "|2,25"
            // is an empty A and a number in B.
            if (Field > 0)
            {
                Line += '|';
            }
            Line += Record.Fields[Field].Value;
            EXPECT_EQ(Record.Fields[Field].Raw, Record.Fields[Field].Value);
        }
        Out.push_back(Line);
    }
    return Out;
}

TEST(XlsxJournalRows, GivesEachCellsTextInItsColumn)
{
    struct TCase
    {
        const char* Name;
        std::string Rows;
        std::vector<std::string> Expected;
    };
    // In the first case no cell names D1, which leaves the empty field between 380 and ИСТИНА. In
    // the third, B1 holds 2.5 and then 3, C1 1.5 and then a true value, D1 4.5 and then x: the
    // earlier number must not show through, though the columns come as C, A, C, B, B, D, D.
    const TCase Cases[] = {
        {"cells in order",
         "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\"><v>1.5</v></c>"
         "<c r=\"C1\"><v>380</v></c><c r=\"E1\" t=\"b\"><v>1</v></c><c r=\"F1\"><v>0</v></c>"
         "<c r=\"G1\"><v>1E-3</v></c><c r=\"H1\" t=\"e\"><v>#N/A</v></c>"
         "<c r=\"I1\" t=\"inlineStr\"><is><t>ЩР-1</t></is></c><c r=\"J1\" t=\"b\"><v>0</v></c>"
         "</row>",
         {"Насос|1,5|380||ИСТИНА|0|0,001|#N/A|ЩР-1|ЛОЖЬ"}},
        {"rows missing before and between",
         "<row r=\"2\"><c r=\"B2\"><v>2.25</v></c></row><row r=\"4\"><c "
         "r=\"A4\"><v>7</v></c></row>",
         {"", "|2,25", "", "7"}},
        {"cells out of order, a column twice",
         "<row r=\"1\"><c r=\"C1\"><v>1.5</v></c><c r=\"A1\" t=\"s\"><v>0</v></c>"
         "<c r=\"C1\" t=\"b\"><v>1</v></c><c r=\"B1\"><v>2.5</v></c><c r=\"B1\"><v>3</v></c>"
         "<c r=\"D1\"><v>4.5</v></c><c r=\"D1\" t=\"inlineStr\"><is><t>x</t></is></c></row>",
         {"Насос|3|ИСТИНА|x"}},
        {"cells in order at first, then one going back",
         "<row r=\"1\"><c r=\"A1\"><v>7</v></c><c r=\"C1\"><v>8</v></c>"
         "<c r=\"B1\"><v>0.5</v></c><c r=\"D1\"><v>9</v></c></row>",
         {"7|0,5|8|9"}},
        {"the last cell before the others",
         "<row r=\"1\"><c r=\"D1\"><v>4</v></c><c r=\"E1\"><v>5.5</v></c>"
         "<c r=\"A1\"><v>1</v></c></row>",
         {"1|||4|5,5"}},
        {"the last cell in the column before it",
         "<row r=\"1\"><c r=\"A1\"><v>7</v></c><c r=\"B1\"><v>1.5</v></c>"
         "<c r=\"B1\" t=\"s\"><v>0</v></c></row>",
         {"7|Насос"}},
        {"a number made after a text in its column",
         "<row r=\"1\"><c r=\"B1\" t=\"s\"><v>0</v></c><c r=\"A1\"><v>1</v></c>"
         "<c r=\"B1\"><v>0.5</v></c></row>",
         {"1|0,5"}},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        // The lists are compared whole, so a record too many or too few fails as a wrong text
        // does.
        EXPECT_EQ(Records(Case.Rows), Case.Expected);
    }
}

} // namespace
