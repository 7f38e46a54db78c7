#include "TextCase.h"

#include <cstddef>
#include <cstdint>

namespace
{

char LatinLower(char Character)
{
    return Character >= 'A' && Character <= 'Z' ? static_cast<char>(Character - 'A' + 'a')
                                                : Character;
}

bool IsContinuation(unsigned char Byte)
{
    return (Byte & 0xC0) == 0x80;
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

// Bytes that are not part of a two-byte sequence compare as themselves, kept apart
// from every code point.
constexpr std::uint32_t LoneByte = 0x110000;

// The folded unit that starts at Position, which is moved past it.
std::uint32_t NextFoldedUnit(std::string_view Text, std::size_t& Position)
{
    const auto Lead = static_cast<unsigned char>(Text[Position]);
    if (Lead < 0x80)
    {
        ++Position;
        return static_cast<unsigned char>(LatinLower(static_cast<char>(Lead)));
    }
    if (Lead >= 0xC2 && Lead <= 0xDF && Position + 1 < Text.size() &&
        IsContinuation(static_cast<unsigned char>(Text[Position + 1])))
    {
        const auto Trail = static_cast<unsigned char>(Text[Position + 1]);
        Position += 2;
        return CyrillicLower((static_cast<std::uint32_t>(Lead & 0x1F) << 6) | (Trail & 0x3F));
    }
    ++Position;
    return LoneByte + Lead;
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

bool SameTextIgnoringLatinCase(std::string_view Left, std::string_view Right)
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
