// The report's texts as they are printed: Russian words with their places to break, and
// numbers kept with their units.

#include "SoftHyphens.h"
#include "UnitSpaces.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace
{

// Text with each Mark (two bytes of UTF-8) shown as Shown, to read the cases. Built a
// character at a time: GCC 12 warns of a replace() here that cannot overlap.
std::string Marked(std::string_view Text, std::string_view Mark, char Shown)
{
    std::string Out;
    // Steps by bytes, yet a mark can't match halfway through a letter: in UTF-8 the first byte of
    // a character never occurs as a later byte of another.
    for (std::size_t Pos = 0; Pos < Text.size(); ++Pos)
    {
        if (Text.substr(Pos).starts_with(Mark))
        {
            Out += Shown;
            // The loop's own ++Pos passes the mark's last byte, so a two-byte mark moves Pos on by
            // one here. Skipping the full size would drop the byte after it.
            Pos += Mark.size() - 1;
        }
        else
        {
            Out += Text[Pos];
        }
    }
    return Out;
}

// The soft hyphens shown as "-".
std::string Shown(std::string_view Text)
{
    // A real hyphen in the text looks the same here: in "Ка-бель-ка-нал" the middle one is the
    // compound's own, the other two are soft.
    return Marked(Text, "\u00AD", '-');
}

struct TTextCase
{
    const char* Name;
    const char* Text;
    const char* Expected;
};

TEST(TSoftHyphensTest, BreaksRussianWordsBetweenSyllablesOnly)
{
    // The rules limit each other: "ваю-щий" keeps "ю" with "ва", and "ёлоч-ный" has no break after
    // "ё", since either would leave a part of one letter.
    const TTextCase Cases[] = {
        {"a consonant between vowels goes on", "Топливоперекачивающий насос",
         "Топ-ли-во-пе-ре-ка-чи-ваю-щий на-сос"},
        {"a last part keeps its vowel", "предохранитель", "пре-дох-ра-ни-тель"},
        {"ь stays with the letter before it", "Румпельное отделение", "Рум-пель-ное от-де-ле-ние"},
        {"й stays with the letter before it", "сварочный райский", "сва-роч-ный рай-ский"},
        {"ъ stays with the letter before it", "подъезд", "подъ-езд"},
        {"no part of one letter", "Вентилятор МО приточный", "Вен-ти-ля-тор МО при-точ-ный"},
        {"abbreviations and short words stay whole", "ГРЩ, КНРЭ, насос-", "ГРЩ, КНРЭ, на-сос-"},
        {"Latin words, digits and marks stay as they are", "Iz 7,31 А; pump №1 «Щит»",
         "Iz 7,31 А; pump №1 «Щит»"},
        {"Ё is a vowel", "ёлочный", "ёлоч-ный"},
        {"a word of a compound is broken by itself", "Кабель-канал", "Ка-бель-ка-нал"},
        {"a text without words", "", ""},
    };
    for (const TTextCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        EXPECT_EQ(Shown(WithSoftHyphens(Case.Text)), Case.Expected);
    }
}

TEST(TSoftHyphensTest, KeepsBytesThatAreNoCharacter)
{
    // 0xFF occurs nowhere in UTF-8, and 0xD0 begins a two-byte letter whose second byte is absent.
    // Both must come out unchanged, while "сосная" between them is still broken.
    const std::string Broken = "На\xFFсосная\xD0";
    EXPECT_EQ(Shown(WithSoftHyphens(Broken)), "На\xFF"
                                              "сос-ная\xD0");
}

// The no-break spaces shown as "_".
std::string Joined(std::string_view Text)
{
    return Marked(WithUnitsJoined(Text), "\u00A0", '_');
}

TEST(TUnitSpacesTest, KeepsANumberWithItsUnitAndASymbolWithItsNumber)
{
    // One number can be joined on both sides, as in "Sмин_25,88_мм2". Order matters too: "А" is
    // joined after 7,31 but not before 5. "2 Ва" stays apart because "В" is only the start of that
    // word.
    const TTextCase Cases[] = {
        {"current", "Iz 7,31 А", "Iz_7,31_А"},
        {"load and limit", "76,1 % от 7,31 А", "76,1_% от 7,31_А"},
        {"drop", "0,56 % из 6 %, 2,14 В", "0,56_% из 6_%, 2,14_В"},
        {"cross-sections", "Sмин 25,88 мм2 → 35 мм2", "Sмин_25,88_мм2 → 35_мм2"},
        {"power, length, temperature", "5,5 кВт; 20 м; жила 70 °С", "5,5_кВт; 20_м; жила 70_°С"},
        {"a unit is a whole word", "3 места, 2 Ва, 5 мин", "3 места, 2 Ва, 5_мин"},
        {"numbers of things", "Рулевой электропривод № 1", "Рулевой электропривод №_1"},
        {"a symbol is a whole word", "ПК 5, k 122,19", "ПК 5, k_122,19"},
        {"numbers without units stay apart", "строка 12 и 13", "строка 12 и 13"},
        {"the ends of the text", " А 5 ", " А 5 "},
    };
    for (const TTextCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        EXPECT_EQ(Joined(Case.Text), Case.Expected);
    }
}

} // namespace
