// Letter-case-insensitive comparison of UTF-8 texts, and the folded text it compares.

#include "TextCase.h"

#include <gtest/gtest.h>

namespace
{

// The two flags belong to different functions: AnyCase to SameTextIgnoringCase and CaseFoldedText,
// LatinCase to SameMaterialName. No row has LatinCase without AnyCase, since folding more letters
// can only make more texts equal.
struct TCase
{
    const char* Name;
    const char* Left;
    const char* Right;
    bool AnyCase;   // Latin and Cyrillic folded
    bool LatinCase; // Latin folded only
};

// Some literals are split after a byte escape because a hex escape takes in the hex digits that
// follow: "\xA1able" would read a and b as part of the number.
const TCase Cases[] = {
    {"identical", "КГ-1 abc", "КГ-1 abc", true, true},
    {"empty", "", "", true, true},
    {"Latin", "Cable-X", "cABLE-x", true, true},
    {"Cyrillic А-Я", "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ", "абвгдежзийклмнопрстуфхцчшщъыьэюя", true,
     false},
    {"Ё", "Ёлка", "ёлка", true, false},
    {"Ukrainian and Belarusian letters", "ЄІЇЎЂЈЉЊЋЌЏҐ", "єіїўђјљњћќџґ", true, false},
    {"Ё is not Е", "Ёлка", "Елка", false, false},
    {"Cyrillic С is not Latin C",
     "\xD0\xA1"
     "able",
     "Cable", false, false},
    {"length differs", "abc", "abcd", false, false},
    {"trailing blank counts", "Резина", "Резина ", false, false},
    {"other letters compare exactly", "Straße", "STRASSE", false, false},
    {"Greek is not folded", "Ω", "ω", false, false},
    {"digits and signs", "1,5-Б", "1,5-б", true, false},
    {"stray bytes compare as bytes", "\xD0", "\xD0", true, true},
    {"stray bytes differ", "\xD0", "\xD1", false, false},
    {"a stray byte is not the character of its value", "\xD0", "\u00D0", false, false},
    {"a stray lead byte is no letter",
     "\xD0"
     "A",
     "\xD0"
     "a",
     true, true},
};

TEST(TextCaseTest, FoldsLatinAndCyrillicOrLatinOnly)
{
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        // Asked in both orders, so an answer that depends on which text comes first fails.
        EXPECT_EQ(SameTextIgnoringCase(Case.Left, Case.Right), Case.AnyCase);
        EXPECT_EQ(SameTextIgnoringCase(Case.Right, Case.Left), Case.AnyCase);
        // Equal folded texts must mean the same as the comparison, so either can stand in for the
        // other.
        EXPECT_EQ(CaseFoldedText(Case.Left) == CaseFoldedText(Case.Right), Case.AnyCase);
        EXPECT_EQ(SameMaterialName(Case.Left, Case.Right), Case.LatinCase);
        EXPECT_EQ(SameMaterialName(Case.Right, Case.Left), Case.LatinCase);
    }
}

} // namespace
