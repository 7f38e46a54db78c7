// The program's two ways of comparing names side by side: a brand as the window finds it
// in the catalogue, and a column name or a word as the journal reads it from a
// spreadsheet. The rows show where they part.

#include "TextCase.h"
#include "TextFold.h"

#include <gtest/gtest.h>

namespace
{

TEST(TextFolding, BrandsAreExactButForCaseSpreadsheetWordsAreLoose)
{
    struct TCase
    {
        const char* Name;
        const char* Left;
        const char* Right;
        bool SameBrand;
        bool SameSpreadsheetWord;
    };
    const TCase Cases[] = {
        {"identical", "КГ-1,5", "КГ-1,5", true, true},
        {"Latin case", "Cable-X", "cABLE-x", true, true},
        {"Cyrillic case", "Резина", "РЕЗИНА", true, true},
        {"Ё against ё", "Ёлка", "ёлка", true, true},
        {"Ё against Е", "Ёлка", "Елка", false, true},
        {"Latin C typed for Cyrillic С", "Сечение", "Cечение", false, true},
        {"blanks", "Ток, А", "Ток,А", false, true},
        {"full stops", "Поз.", "Поз", false, true},
        {"degree sign", "Т жилы, °С", "Т жилы, С", false, true},
        {"Greek φ for ф", "cos φ", "cos ф", false, true},
        {"² for 2", "мм²", "мм2", false, true},
        {"Ukrainian and Belarusian capitals", "ЄІЇЎҐ", "єіїўґ", true, false},
        {"different letters", "КГ", "КГН", false, false},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        EXPECT_EQ(SameTextIgnoringCase(Case.Left, Case.Right), Case.SameBrand);
        EXPECT_EQ(SameSpreadsheetText(Case.Left, Case.Right), Case.SameSpreadsheetWord);
        EXPECT_EQ(SpreadsheetKey(Case.Left) == SpreadsheetKey(Case.Right),
                  Case.SameSpreadsheetWord);
    }
}

} // namespace
