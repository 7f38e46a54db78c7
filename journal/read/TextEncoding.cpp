/*
 * Tells the encoding of a text from its bytes and converts between Windows-1251 and UTF-8. Both
 * directions share one set of tables, built on first use: a byte indexes its UTF-8 text, and a
 * code point finds its byte through a direct table or a binary search. Decoding falls back to
 * Windows-1251 for each malformed byte, while encoding writes "?" for what has no byte. Neither
 * direction adds or strips a byte-order mark, so that is left to the callers.
 */
#include "TextEncoding.h"

#include "CableCatalogue.h"
#include "Utf8.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace
{

// Windows-1251 in both directions, taken from the catalogue reader's decoder so that the
// program knows the code page in one place.
class TCp1251Tables
{
public:
    TCp1251Tables()
    {
        for (int Value = 0; Value < 256; ++Value)
        {
            const char Byte = static_cast<char>(Value);
            FUtf8[static_cast<std::size_t>(Value)] = Cp1251ToUtf8(std::string_view(&Byte, 1));
            if (Value >= 0x80)
            {
                // Only the upper half is stored, as code point and byte, because ASCII is the same
                // in both encodings and never needs the search.
                FByteOf[static_cast<std::size_t>(Value - 0x80)] = {
                    DecodeOne(FUtf8[static_cast<std::size_t>(Value)]), Byte};
            }
        }
        // ByteOf searches this array by halves, so the sort must come before the loop below, which
        // already calls it.
        std::sort(FByteOf.begin(), FByteOf.end());
        for (char32_t CodePoint = 0x80; CodePoint < TwoByteEnd; ++CodePoint)
        {
            // ByteOf leaves Byte alone when it finds nothing, so the «?» set here is what the
            // table keeps.
            char Byte = '?';
            ByteOf(CodePoint, Byte);
            FTwoByte[CodePoint] = Byte;
        }
    }

    // The code points a two-byte UTF-8 sequence holds end here.
    static constexpr char32_t TwoByteEnd = 0x800;

    const std::string& Utf8Of(unsigned char Byte) const { return FUtf8[Byte]; }

    // The Windows-1251 byte of a code point above 127; false when it has none.
    bool ByteOf(char32_t CodePoint, char& Byte) const
    {
        // «я» is U+044F: 0x44F - 0x410 = 0x3F, and 0xC0 + 0x3F = 0xFF. Ё and ё lie outside this
        // run and are found by the search below.
        if (CodePoint >= U'А' && CodePoint <= U'я') // the letters, in one run in both
        {
            Byte = static_cast<char>(0xC0 + (CodePoint - U'А'));
            return true;
        }
        const auto Found = std::lower_bound(
            FByteOf.begin(), FByteOf.end(), std::pair<char32_t, char>{CodePoint, '\0'},
            [](const auto& Left, const auto& Right) { return Left.first < Right.first; });
        if (Found == FByteOf.end() || Found->first != CodePoint)
        {
            return false;
        }
        Byte = Found->second;
        return true;
    }
    // ByteOf of a code point of a two-byte sequence, '?' for none: most text above 127
    // (Cyrillic, «», №'s neighbours) is looked up at once.
    char TwoByteOf(char32_t CodePoint) const { return FTwoByte[CodePoint]; }

private:
    static char32_t DecodeOne(const std::string& Utf8) { return Utf8SequenceAt(Utf8, 0).CodePoint; }

    std::array<std::string, 256> FUtf8;
    std::array<std::pair<char32_t, char>, 128> FByteOf{};
    std::array<char, TwoByteEnd> FTwoByte{};
};

const TCp1251Tables& Cp1251()
{
    static const TCp1251Tables Tables;
    return Tables;
}

bool IsAscii(std::string_view Text)
{
    return std::all_of(Text.begin(), Text.end(),
                       [](char C) { return static_cast<unsigned char>(C) < 0x80; });
}

void AppendCp1251AsUtf8(std::string_view Text, std::string& Out)
{
    for (const char Byte : Text)
    {
        // A plain char may be signed; without the cast a byte above 127 could compare as negative,
        // pass for ASCII and be copied undecoded.
        const auto Unsigned = static_cast<unsigned char>(Byte);
        if (Unsigned < 0x80)
        {
            Out += Byte;
        }
        else
        {
            Out += Cp1251().Utf8Of(Unsigned);
        }
    }
}

} // namespace

bool HasWideCharacterBom(std::string_view Head)
{
    // The first mark also covers little-endian UTF-32, which begins with the same two bytes. The
    // last one needs its length given, as its leading zeros would otherwise end the string at
    // once.
    return Head.starts_with("\xFF\xFE") || Head.starts_with("\xFE\xFF") ||
           Head.starts_with(std::string_view("\x00\x00\xFE\xFF", 4));
}

bool LooksLikeUtf16(std::string_view Head)
{
    constexpr std::size_t Looked = 4096;
    std::array<std::size_t, 2> Zeros{};
    for (std::size_t Pos = 0; Pos < std::min(Head.size(), Looked); ++Pos)
    {
        Zeros[Pos % 2] += Head[Pos] == '\0' ? 1 : 0;
    }
    // «a;» in little-endian UTF-16 is 61 00 3B 00, which counts 0 zeros on even and 2 on odd
    // positions, so it passes. A single stray zero does not, nor do zeros on both sides.
    return (Zeros[0] == 0) != (Zeros[1] == 0) && Zeros[0] + Zeros[1] >= 2;
}

bool IsUtf8(std::string_view Text, bool AllowCutEnd)
{
    std::size_t Pos = 0;
    while (Pos < Text.size())
    {
        const TUtf8Sequence Char = Utf8SequenceAt(Text, Pos);
        if (Char.Length == 0)
        {
            // Length 0 means no whole character starts here; it is forgiven only when the text ran
            // out in the middle of one.
            return Char.Cut && AllowCutEnd;
        }
        Pos += Char.Length;
    }
    return true;
}

TEncoding DetectEncoding(std::string_view Head, bool AtEnd)
{
    if (Head.starts_with(Utf8Bom))
    {
        return TEncoding::Utf8WithBom;
    }
    // Plain ASCII is also valid UTF-8, so it has to be ruled out first to fall through to
    // Windows-1251.
    if (!IsAscii(Head) && IsUtf8(Head, !AtEnd))
    {
        return TEncoding::Utf8;
    }
    return TEncoding::Cp1251;
}

void AppendAsUtf8(std::string_view Text, TEncoding Encoding, std::string& Out)
{
    if (Encoding == TEncoding::Cp1251)
    {
        AppendCp1251AsUtf8(Text, Out);
        return;
    }
    std::size_t Pos = 0;
    while (Pos < Text.size())
    {
        const std::size_t Length = Utf8SequenceAt(Text, Pos).Length;
        if (Length == 0)
        {
            // Just one byte is taken as Windows-1251, and decoding as UTF-8 resumes at the next,
            // so one bad byte does not spoil the valid text after it.
            AppendCp1251AsUtf8(Text.substr(Pos, 1), Out);
            ++Pos;
        }
        else
        {
            Out.append(Text.substr(Pos, Length));
            Pos += Length;
        }
    }
}

std::string ToUtf8(std::string_view Text, TEncoding Encoding)
{
    std::string Out;
    AppendAsUtf8(Text, Encoding, Out);
    return Out;
}

void AppendEncoded(std::string_view Utf8, TEncoding Encoding, std::string& Out)
{
    if (Encoding != TEncoding::Cp1251)
    {
        Out.append(Utf8);
        return;
    }
    // Every character takes at least one byte of the UTF-8 and gives exactly one, so the
    // room is made once and trimmed at the end: a failing line's message goes through here.
    const TCp1251Tables& Tables = Cp1251();
    const std::size_t Start = Out.size();
    Out.resize(Start + Utf8.size());
    // The pointer holds because Out is not resized again until the loop is over.
    char* Written = Out.data() + Start;
    const auto* const Bytes = reinterpret_cast<const unsigned char*>(Utf8.data());
    const std::size_t Size = Utf8.size();
    std::size_t Pos = 0;
    while (Pos < Size)
    {
        const unsigned char Lead = Bytes[Pos];
        if (Lead < 0x80)
        {
            *Written++ = static_cast<char>(Lead);
            ++Pos;
            continue;
        }
        // The quick path for two-byte characters: «я» is D1 8F, giving (0x11 << 6) | 0x0F = 0x44F.
        // Leads C0 and C1 are left out, since they could only encode ASCII in an overlong form.
        if (Lead >= 0xC2 && Lead <= 0xDF && Pos + 1 < Size && (Bytes[Pos + 1] & 0xC0) == 0x80)
        {
            *Written++ = Tables.TwoByteOf(((Lead & 0x1FU) << 6U) | (Bytes[Pos + 1] & 0x3FU));
            Pos += 2;
            continue;
        }
        // Longer characters such as «№» come here, and so do malformed bytes. The latter have
        // Length 0: each gives one «?» and moves on by one byte, without which the loop would
        // never end.
        const TUtf8Sequence Char = Utf8SequenceAt(Utf8, Pos);
        char Byte = '?';
        if (Char.Length > 1)
        {
            Tables.ByteOf(Char.CodePoint, Byte);
        }
        *Written++ = Byte;
        Pos += Char.Length == 0 ? 1 : Char.Length;
    }
    Out.resize(static_cast<std::size_t>(Written - Out.data()));
}

std::string Encoded(std::string_view Utf8, TEncoding Encoding)
{
    std::string Out;
    AppendEncoded(Utf8, Encoding, Out);
    return Out;
}
