#include "BoardNames.h"

#include "AsciiDigit.h"
#include "TextFold.h"
#include "Utf8.h"

#include <array>

namespace
{

constexpr std::array<std::string_view, 6> Ignored = {"№", "-", "–", "—", ",", "_"};

// The mark Ignored holds at Text's start, if any: its length. Each mark begins with one
// of these bytes (the dashes and «№» with E2), so most characters are passed at once.
std::size_t IgnoredAt(std::string_view Text)
{
    const char First = Text.front();
    if (First != '-' && First != ',' && First != '_' && First != '\xE2')
    {
        return 0;
    }
    for (const std::string_view Mark : Ignored)
    {
        if (Text.starts_with(Mark))
        {
            return Mark.size();
        }
    }
    return 0;
}

// A full stop, hyphen or comma between digits numbers a board within a board («ЩР-1.1»,
// «ЩР-1-2»): kept as one mark, so that «ЩР-1.1» is not «ЩР-11».
bool HasMarkedNumbers(std::string_view Text)
{
    for (std::size_t At = 1; At + 1 < Text.size(); ++At)
    {
        if ((Text[At] == '.' || Text[At] == '-' || Text[At] == ',') && IsAsciiDigit(Text[At - 1]) &&
            IsAsciiDigit(Text[At + 1]))
        {
            return true;
        }
    }
    return false;
}

std::string MarkedNumbers(std::string_view NameUtf8)
{
    std::string Text(NameUtf8);
    for (std::size_t At = 1; At + 1 < Text.size(); ++At)
    {
        if ((Text[At] == '.' || Text[At] == '-' || Text[At] == ',') && IsAsciiDigit(Text[At - 1]) &&
            IsAsciiDigit(Text[At + 1]))
        {
            Text[At] = '/';
        }
    }
    return Text;
}

} // namespace

std::string BoardKey(std::string_view NameUtf8)
{
    const std::string Folded = SpreadsheetKey(
        HasMarkedNumbers(NameUtf8) ? std::string_view(MarkedNumbers(NameUtf8)) : NameUtf8);
    std::string Key;
    Key.reserve(Folded.size());
    for (std::size_t At = 0; At < Folded.size();)
    {
        const std::size_t Skipped = IgnoredAt(std::string_view(Folded).substr(At));
        if (Skipped > 0)
        {
            At += Skipped;
            continue;
        }
        Key += Folded[At++];
    }
    return Key;
}

namespace
{

// Characters the key drops: SpreadsheetKey's blanks, full stop, degree sign and line ends,
// and BoardKey's own marks.
constexpr bool DroppedFromKey(char32_t CodePoint)
{
    switch (CodePoint)
    {
    case U' ':
    case U'\t':
    case U'\r':
    case U'\n':
    case U'\u00A0':
    case U'.':
    case U'°':
    case U'№':
    case U'-':
    case U'–':
    case U'—':
    case U',':
    case U'_':
        return true;
    default:
        return false;
    }
}

void Mix(std::uint64_t& Hash, std::uint64_t Value)
{
    Hash = (Hash ^ Value) * 0x100000001B3ULL; // FNV-1a
}

// Windows-1251's bytes of the characters the key drops: no-break space, degree sign, «№»
// and the two dashes.
constexpr bool DroppedFromKeyCp1251(unsigned char Byte)
{
    return Byte == 0xA0 || Byte == 0xB0 || Byte == 0xB9 || Byte == 0x96 || Byte == 0x97 ||
           (Byte < 0x80 && DroppedFromKey(Byte));
}

// What a byte of Windows-1251 is to the signature: a digit, a mark that numbers a board
// within a board when it stands between digits, a character the key drops, or another.
enum class TByteKind : std::uint8_t
{
    Counted,
    Digit,
    Mark,
    Dropped,
};

constexpr std::array<TByteKind, 256> Cp1251Kinds()
{
    std::array<TByteKind, 256> Kinds{};
    for (std::size_t Byte = 0; Byte < Kinds.size(); ++Byte)
    {
        const auto Char = static_cast<unsigned char>(Byte);
        Kinds[Byte] = Char == '.' || Char == '-' || Char == ',' ? TByteKind::Mark
                      : Char >= '0' && Char <= '9'              ? TByteKind::Digit
                      : DroppedFromKeyCp1251(Char)              ? TByteKind::Dropped
                                                                : TByteKind::Counted;
    }
    return Kinds;
}

// A byte that is one character, in Windows-1251 or as ASCII in UTF-8, added to the
// signature: the key's mark between digits, a digit, a character counted or dropped.
void AddByte(std::string_view Text, std::size_t At, std::uint64_t& Hash, std::uint64_t& Counted)
{
    // One byte, one character, told apart by a table made once.
    static constexpr std::array<TByteKind, 256> Kinds = Cp1251Kinds();
    const auto Byte = static_cast<unsigned char>(Text[At]);
    switch (Kinds[Byte])
    {
    case TByteKind::Digit:
        Mix(Hash, Byte);
        ++Counted;
        break;
    case TByteKind::Mark:
        // Between digits a mark of its own; elsewhere dropped, as the key drops it.
        if (At > 0 && At + 1 < Text.size() && IsAsciiDigit(Text[At - 1]) &&
            IsAsciiDigit(Text[At + 1]))
        {
            Mix(Hash, '/');
            ++Counted;
        }
        break;
    case TByteKind::Dropped:
        break;
    case TByteKind::Counted:
        ++Counted;
        break;
    }
}

// A character of two bytes in UTF-8 (U+0080 to U+07FF): the superscript two counts as a
// digit, the no-break space and the degree sign are dropped, every other one is counted.
void AddTwoByteChar(unsigned char Lead, unsigned char Next, std::uint64_t& Hash,
                    std::uint64_t& Counted)
{
    if (Lead == 0xC2 && Next == 0xB2)
    {
        Mix(Hash, U'2');
        ++Counted;
    }
    else if (Lead != 0xC2 || (Next != 0xA0 && Next != 0xB0))
    {
        ++Counted;
    }
}

} // namespace

std::uint64_t BoardSignature(std::string_view NameUtf8)
{
    std::uint64_t Hash = 0xCBF29CE484222325ULL;
    std::uint64_t Counted = 0;
    std::size_t Pos = 0;
    while (Pos < NameUtf8.size())
    {
        // Most of a name is Cyrillic letters, two bytes each, and ASCII: each told apart
        // without decoding; the longer characters are decoded.
        const auto Lead = static_cast<unsigned char>(NameUtf8[Pos]);
        if (Lead < 0x80U)
        {
            AddByte(NameUtf8, Pos++, Hash, Counted);
            continue;
        }
        if (Lead >= 0xC2U && Lead <= 0xDFU && Pos + 1 < NameUtf8.size() &&
            (static_cast<unsigned char>(NameUtf8[Pos + 1]) & 0xC0U) == 0x80U)
        {
            AddTwoByteChar(Lead, static_cast<unsigned char>(NameUtf8[Pos + 1]), Hash, Counted);
            Pos += 2;
            continue;
        }
        const std::size_t At = Pos;
        const TUtf8Sequence Char = Utf8SequenceAt(NameUtf8, Pos);
        const char32_t CodePoint =
            Char.Length == 0 ? static_cast<unsigned char>(NameUtf8[Pos]) : Char.CodePoint;
        Pos += Char.Length == 0 ? 1 : Char.Length;
        const bool Between = At > 0 && Pos < NameUtf8.size() && IsAsciiDigit(NameUtf8[At - 1]) &&
                             IsAsciiDigit(NameUtf8[Pos]);
        if ((CodePoint == U'.' || CodePoint == U'-' || CodePoint == U',') && Between)
        {
            Mix(Hash, '/');
            ++Counted;
        }
        else if (CodePoint >= U'0' && CodePoint <= U'9')
        {
            Mix(Hash, CodePoint);
            ++Counted;
        }
        else if (CodePoint == U'²')
        {
            Mix(Hash, U'2');
            ++Counted;
        }
        else if (!DroppedFromKey(CodePoint))
        {
            ++Counted;
        }
    }
    Mix(Hash, Counted);
    return Hash;
}

std::uint64_t BoardSignature(std::string_view Cell, TEncoding Encoding)
{
    if (Encoding != TEncoding::Cp1251)
    {
        return BoardSignature(Cell);
    }
    std::uint64_t Hash = 0xCBF29CE484222325ULL;
    std::uint64_t Counted = 0;
    for (std::size_t At = 0; At < Cell.size(); ++At)
    {
        AddByte(Cell, At, Hash, Counted);
    }
    Mix(Hash, Counted);
    return Hash;
}
