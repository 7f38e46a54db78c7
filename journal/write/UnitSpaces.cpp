/*
 * Replaces certain ordinary spaces in a UTF-8 text with no-break ones. WithUnitsJoined tests each
 * space by its neighbours: a digit before and a unit after, or a symbol before and a digit after.
 * UnitAt and SymbolBefore search fixed tables and use ContinuesWord to reject a match that is only
 * part of a longer word.
 */
#include "UnitSpaces.h"

#include <array>
#include <cctype>

namespace
{

constexpr std::string_view NoBreakSpace = "\u00A0";

// The units the program writes after a number, and the symbols it writes before one.
constexpr std::array<std::string_view, 20> Units = {"А",  "В",   "кВт", "Вт", "кВ·А", "кВА", "кА",
                                                    "%",  "мм2", "мм²", "м",  "мин",  "с",   "°С",
                                                    "°C", "Ом",  "мОм", "Гц", "ч",    "шт."};
constexpr std::array<std::string_view, 7> Symbols = {"Iz", "Ik", "Iк", "k", "Sмин", "№", "ΔU"};

bool IsDigit(char C)
{
    return std::isdigit(static_cast<unsigned char>(C)) != 0;
}

// A letter or a digit goes on: ASCII ones, and the lead bytes of Cyrillic letters.
bool ContinuesWord(char C)
{
    const auto Byte = static_cast<unsigned char>(C);
    return std::isalnum(Byte) != 0 || Byte == 0xD0 || Byte == 0xD1;
}

bool UnitAt(std::string_view Text, std::size_t Pos)
{
    for (const std::string_view Unit : Units)
    {
        // In «5 мин» the unit «м» matches first but is refused because a letter follows; the
        // search goes on and finds «мин».
        if (Text.substr(Pos).starts_with(Unit) &&
            (Pos + Unit.size() == Text.size() || !ContinuesWord(Text[Pos + Unit.size()])))
        {
            return true;
        }
    }
    return false;
}

bool SymbolBefore(std::string_view Text, std::size_t Space)
{
    for (const std::string_view Symbol : Symbols)
    {
        if (Text.substr(0, Space).ends_with(Symbol) &&
            (Space == Symbol.size() || !ContinuesWord(Text[Space - Symbol.size() - 1])))
        {
            return true;
        }
    }
    return false;
}

} // namespace

std::string WithUnitsJoined(std::string_view Text)
{
    std::string Out;
    Out.reserve(Text.size() + 8);
    for (std::size_t Pos = 0; Pos < Text.size(); ++Pos)
    {
        // The position checks come first, so both neighbours exist when read. Going byte by byte
        // is enough, as a space byte never occurs inside a longer UTF-8 character. In «2 500 А»
        // only the second space is joined.
        const bool Joins = Text[Pos] == ' ' && Pos > 0 && Pos + 1 < Text.size() &&
                           ((IsDigit(Text[Pos - 1]) && UnitAt(Text, Pos + 1)) ||
                            (IsDigit(Text[Pos + 1]) && SymbolBefore(Text, Pos)));
        if (Joins)
        {
            Out += NoBreakSpace;
        }
        else
        {
            Out += Text[Pos];
        }
    }
    return Out;
}
