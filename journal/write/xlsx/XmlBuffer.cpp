#include "XmlBuffer.h"

#include <algorithm>
#include <array>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace
{

// What a byte of a text asks for: nothing, an entity, or a look at what follows ('_').
constexpr std::array<bool, 256> SpecialBytes = []
{
    std::array<bool, 256> Special{};
    for (std::size_t Byte = 0; Byte < 0x20; ++Byte)
    {
        Special[Byte] = Byte != '\t' && Byte != '\n';
    }
    for (const unsigned char Byte : {'&', '<', '>', '"', '_'})
    {
        Special[Byte] = true;
    }
    return Special;
}();

bool IsHexDigit(char C)
{
    return (C >= '0' && C <= '9') || (C >= 'A' && C <= 'F') || (C >= 'a' && C <= 'f');
}

// "_xHHHH_" at the start of Text, which a reader would take for an escape.
bool IsEscapeAt(std::string_view Text)
{
    return Text.size() >= 7 && Text[1] == 'x' && IsHexDigit(Text[2]) && IsHexDigit(Text[3]) &&
           IsHexDigit(Text[4]) && IsHexDigit(Text[5]) && Text[6] == '_';
}

char* PutEscape(char* At, unsigned char Byte)
{
    constexpr std::string_view Hex = "0123456789ABCDEF";
    At = TXmlBuffer::Put(At, "_x00");
    *At++ = Hex[Byte >> 4];
    *At++ = Hex[Byte & 0xF];
    *At++ = '_';
    return At;
}

// The first byte from Next on that asks for something, or End: four bytes looked up at a
// time, one branch for the four.
const char* NextSpecialByTable(const char* Next, const char* End)
{
    for (; End - Next >= 4; Next += 4)
    {
        const auto* const Bytes = reinterpret_cast<const unsigned char*>(Next);
        if (SpecialBytes[Bytes[0]] || SpecialBytes[Bytes[1]] || SpecialBytes[Bytes[2]] ||
            SpecialBytes[Bytes[3]])
        {
            break;
        }
    }
    while (Next != End && !SpecialBytes[static_cast<unsigned char>(*Next)])
    {
        ++Next;
    }
    return Next;
}

#if defined(__SSE2__)
// The same, sixteen bytes compared at a time: the texts of a journal's table run to tens of
// thousands, mostly without a byte to escape.
const char* NextSpecial(const char* Next, const char* End)
{
    const __m128i LastControl = _mm_set1_epi8(0x1F);
    for (; End - Next >= 16; Next += 16)
    {
        const __m128i Bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(Next));
        const __m128i Control = _mm_cmpeq_epi8(_mm_max_epu8(Bytes, LastControl), LastControl);
        const __m128i Kept = _mm_or_si128(_mm_cmpeq_epi8(Bytes, _mm_set1_epi8('\t')),
                                          _mm_cmpeq_epi8(Bytes, _mm_set1_epi8('\n')));
        __m128i Special = _mm_andnot_si128(Kept, Control);
        for (const char Byte : {'&', '<', '>', '"', '_'})
        {
            Special = _mm_or_si128(Special, _mm_cmpeq_epi8(Bytes, _mm_set1_epi8(Byte)));
        }
        if (const int Found = _mm_movemask_epi8(Special); Found != 0)
        {
            return Next + __builtin_ctz(static_cast<unsigned>(Found));
        }
    }
    return NextSpecialByTable(Next, End);
}
#else
const char* NextSpecial(const char* Next, const char* End)
{
    return NextSpecialByTable(Next, End);
}
#endif

// The texts escaped at a time: room for each piece is asked for once, a bounded amount.
constexpr std::size_t TextPiece = 4096;

} // namespace

char* TXmlBuffer::PutText(char* At, std::string_view Utf8)
{
    const char* Plain = Utf8.data();
    const char* const End = Plain + Utf8.size();
    for (const char* Next = NextSpecial(Plain, End); Next != End; Next = NextSpecial(Next + 1, End))
    {
        const auto Byte = static_cast<unsigned char>(*Next);
        if (Byte == '_' && !IsEscapeAt({Next, static_cast<std::size_t>(End - Next)}))
        {
            continue;
        }
        At = Put(At, {Plain, static_cast<std::size_t>(Next - Plain)});
        switch (Byte)
        {
        case '&':
            At = Put(At, "&amp;");
            break;
        case '<':
            At = Put(At, "&lt;");
            break;
        case '>':
            At = Put(At, "&gt;");
            break;
        case '"':
            At = Put(At, "&quot;");
            break;
        default:
            At = PutEscape(At, Byte);
            break;
        }
        Plain = Next + 1;
    }
    return Put(At, {Plain, static_cast<std::size_t>(End - Plain)});
}

void TXmlBuffer::AppendText(std::string_view Utf8)
{
    while (!Utf8.empty())
    {
        // A piece never ends within a "_xHHHH_", whose escape depends on what follows.
        std::size_t Size = std::min(Utf8.size(), TextPiece);
        if (Size < Utf8.size())
        {
            const std::size_t Underscore = Utf8.substr(Size - 6, 6).find('_');
            Size = Underscore == std::string_view::npos ? Size : Size - 6 + Underscore;
        }
        Commit(PutText(Room(Size * EscapeGrowth), Utf8.substr(0, Size)));
        Utf8.remove_prefix(Size);
    }
}

void TXmlBuffer::Grow(std::size_t Size)
{
    FBytes.resize(std::max({FSize + Size, FBytes.size() * 2, std::size_t{4096}}));
}
