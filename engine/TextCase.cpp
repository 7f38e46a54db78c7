#include "TextCase.h"

#include "Utf8.h"

#include <cstddef>
#include <cstdint>

namespace
{

char LatinLower(char Character)
{
    return Character >= 'A' && Character <= 'Z' ? static_cast<char>(Character - 'A' + 'a')
                                                : Character;
}

std::uint32_t CyrillicLower(std::uint32_t CodePoint)
{
    if (CodePoint >= 0x0400 && CodePoint <= 0x040F) // Ѐ-Џ, Ё among them
        return CodePoint + 0x50;
    if (CodePoint >= 0x0410 && CodePoint <= 0x042F) // А-Я
        return CodePoint + 0x20;
    if (CodePoint == 0x0490) // Ґ
        return 0x0491;
    return CodePoint;
}

// Bytes that are no well-formed UTF-8 compare as themselves, kept apart from every
// code point.
constexpr std::uint32_t LoneByte = 0x110000;

// The folded unit that starts at Position, which is moved past it.
std::uint32_t NextFoldedUnit(std::string_view Text, std::size_t& Position)
{
    // Latin and Cyrillic letters, nearly all that brands hold, are decoded here at once:
    // a catalogue is searched by this comparison for every line of a journal.
    const auto Lead = static_cast<unsigned char>(Text[Position]);
    if (Lead < 0x80)
    {
        ++Position;
        return static_cast<unsigned char>(LatinLower(static_cast<char>(Lead)));
    }
    if ((Lead == 0xD0 || Lead == 0xD1) && Position + 1 < Text.size())
    {
        const auto Trail = static_cast<unsigned char>(Text[Position + 1]);
        if ((Trail & 0xC0) == 0x80)
        {
            Position += 2;
            return CyrillicLower(((Lead & 0x1FU) << 6) | (Trail & 0x3FU));
        }
    }
    const TUtf8Sequence Char = Utf8SequenceAt(Text, Position);
    if (Char.Length == 0)
    {
        return LoneByte + static_cast<unsigned char>(Text[Position++]);
    }
    Position += Char.Length;
    if (Char.CodePoint < 0x80)
    {
        return static_cast<unsigned char>(LatinLower(static_cast<char>(Char.CodePoint)));
    }
    return CyrillicLower(Char.CodePoint);
}

} // namespace

bool SameTextIgnoringCase(std::string_view Left, std::string_view Right)
{
    std::size_t LeftPosition = 0;
    std::size_t RightPosition = 0;
    while (LeftPosition < Left.size() && RightPosition < Right.size())
    {
        if (NextFoldedUnit(Left, LeftPosition) != NextFoldedUnit(Right, RightPosition))
            return false;
    }
    return LeftPosition == Left.size() && RightPosition == Right.size();
}

std::u32string CaseFoldedText(std::string_view Text)
{
    std::u32string Folded;
    Folded.reserve(Text.size());
    std::size_t Position = 0;
    while (Position < Text.size())
        Folded += static_cast<char32_t>(NextFoldedUnit(Text, Position));
    return Folded;
}

bool SameMaterialName(std::string_view Left, std::string_view Right)
{
    if (Left.size() != Right.size())
        return false;
    for (std::size_t Index = 0; Index < Left.size(); ++Index)
    {
        if (LatinLower(Left[Index]) != LatinLower(Right[Index]))
            return false;
    }
    return true;
}
