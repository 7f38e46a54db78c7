/*
 * Reduces spreadsheet text to a form in which different typings of one name are equal. Both entry
 * points decode a character, drop it if ignored and fold the rest, one collecting the result and
 * the other comparing as it goes. They share the same helpers and must keep doing so, or a
 * comparison could disagree with a lookup by key.
 */
#include "TextFold.h"

#include "Utf8.h"

#include <cstddef>

namespace
{

// Decodes one UTF-8 character at Pos and moves past it; a stray byte is returned as is.
char32_t NextCodePoint(std::string_view Text, std::size_t& Pos)
{
    const TUtf8Sequence Char = Utf8SequenceAt(Text, Pos);
    if (Char.Length == 0)
    {
        // Pos moves even on a malformed byte, so the callers' loops end on any input.
        return static_cast<unsigned char>(Text[Pos++]);
    }
    Pos += Char.Length;
    return Char.CodePoint;
}

// Latin letters typed for the Cyrillic ones they look like, in both cases.
char32_t CyrillicLookAlike(char32_t Latin)
{
    // The two strings pair up by position, so a letter added to one needs its partner at the same
    // place in the other.
    constexpr std::string_view From = "aceopxkmtyhb";
    constexpr std::u32string_view To = U"асеорхкмтунв";
    const std::size_t Found = From.find(static_cast<char>(Latin));
    return Found == std::string_view::npos ? Latin : To[Found];
}

char32_t FoldedCodePoint(char32_t CodePoint)
{
    if (CodePoint >= U'A' && CodePoint <= U'Z')
    {
        // Lowering comes first so that one table serves both cases: Latin «B» becomes «b», then
        // Cyrillic «в».
        CodePoint += U'a' - U'A';
    }
    if (CodePoint < 0x80)
    {
        return CyrillicLookAlike(CodePoint);
    }
    if (CodePoint >= U'А' && CodePoint <= U'Я')
    {
        return CodePoint + (U'а' - U'А');
    }
    switch (CodePoint)
    {
    case U'Ё':
    case U'ё':
        return U'е';
    case U'φ':
    case U'Φ':
    case U'ϕ':
    case U'Ф':
        return U'ф';
    case U'²':
        return U'2';
    default:
        return CodePoint;
    }
}

bool IsIgnoredInHeader(char32_t CodePoint)
{
    return CodePoint == U' ' || CodePoint == U'\t' || CodePoint == U'\u00A0' || CodePoint == U'.' ||
           CodePoint == U'°' || CodePoint == U'\r' || CodePoint == U'\n';
}

} // namespace

std::string SpreadsheetKey(std::string_view Utf8)
{
    std::string Folded;
    // Only a first guess: a Latin look-alike takes one byte and its Cyrillic letter two, so the
    // result can outgrow it.
    Folded.reserve(Utf8.size());
    std::size_t Pos = 0;
    while (Pos < Utf8.size())
    {
        const char32_t CodePoint = NextCodePoint(Utf8, Pos);
        if (!IsIgnoredInHeader(CodePoint))
        {
            AppendUtf8(FoldedCodePoint(CodePoint), Folded);
        }
    }
    return Folded;
}

namespace
{

// The next folded code point at or after Pos, skipping what is ignored; 0 at the end.
char32_t NextFolded(std::string_view Utf8, std::size_t& Pos)
{
    while (Pos < Utf8.size())
    {
        const char32_t CodePoint = NextCodePoint(Utf8, Pos);
        if (!IsIgnoredInHeader(CodePoint))
        {
            return FoldedCodePoint(CodePoint);
        }
    }
    return 0;
}

} // namespace

bool SameSpreadsheetText(std::string_view Left, std::string_view Right)
{
    std::size_t LeftPos = 0;
    std::size_t RightPos = 0;
    for (;;)
    {
        const char32_t LeftFolded = NextFolded(Left, LeftPos);
        const char32_t RightFolded = NextFolded(Right, RightPos);
        // A text that ends first gives 0 against the other's next character, so a mere prefix is
        // unequal.
        if (LeftFolded != RightFolded)
        {
            return false;
        }
        if (LeftFolded == 0)
        {
            return true;
        }
    }
}
