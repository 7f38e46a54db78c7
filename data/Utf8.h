#pragma once

// UTF-8 read and written in one place. The program keeps every text in UTF-8; the
// catalogue's code page, the engine's letter case and the journal's encodings and
// name folding all decode and encode through these two functions. Inline, as they run
// once per character of every catalogue line and every journal field.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The character that starts at a position of a text.
struct TUtf8Sequence
{
    char32_t CodePoint = 0;
    // 0 when the bytes there are no well-formed character (an overlong form, a surrogate,
    // a stray continuation byte, a sequence cut short).
    std::size_t Length = 0;
    // Set when the sequence would be well-formed but the text ends inside it.
    bool Cut = false;
};

constexpr TUtf8Sequence Utf8SequenceAt(std::string_view Text, std::size_t Pos)
{
    const auto Lead = static_cast<unsigned char>(Text[Pos]);
    if (Lead < 0x80)
    {
        return {Lead, 1, false};
    }
    std::size_t Length = 0;
    // The second byte's range excludes overlong forms, surrogates and code points
    // above U+10FFFF.
    unsigned char Low = 0x80;
    unsigned char High = 0xBF;
    if (Lead >= 0xC2 && Lead <= 0xDF)
    {
        Length = 2;
    }
    else if (Lead >= 0xE0 && Lead <= 0xEF)
    {
        Length = 3;
        Low = Lead == 0xE0 ? 0xA0 : 0x80;
        High = Lead == 0xED ? 0x9F : 0xBF;
    }
    else if (Lead >= 0xF0 && Lead <= 0xF4)
    {
        Length = 4;
        Low = Lead == 0xF0 ? 0x90 : 0x80;
        High = Lead == 0xF4 ? 0x8F : 0xBF;
    }
    else
    {
        return {};
    }
    char32_t CodePoint = Lead & (0x7FU >> Length);
    for (std::size_t Next = 1; Next < Length; ++Next)
    {
        if (Pos + Next >= Text.size())
        {
            return {0, 0, true};
        }
        const auto Byte = static_cast<unsigned char>(Text[Pos + Next]);
        const unsigned char From = Next == 1 ? Low : 0x80;
        const unsigned char To = Next == 1 ? High : 0xBF;
        if (Byte < From || Byte > To)
        {
            return {};
        }
        CodePoint = (CodePoint << 6) | (Byte & 0x3FU);
    }
    return {CodePoint, Length, false};
}

// The UTF-8 bytes of one code point (at most U+10FFFF).
struct TUtf8Bytes
{
    std::array<char, 4> Bytes{};
    std::uint8_t Length = 0;

    constexpr std::string_view View() const { return {Bytes.data(), Length}; }
};

constexpr TUtf8Bytes Utf8BytesOf(char32_t CodePoint)
{
    TUtf8Bytes Result;
    if (CodePoint < 0x80)
    {
        Result.Bytes[0] = static_cast<char>(CodePoint);
        Result.Length = 1;
        return Result;
    }
    // The lead byte carries as many high bits as the sequence has bytes.
    Result.Length = CodePoint < 0x800 ? 2 : CodePoint < 0x10000 ? 3 : 4;
    for (std::size_t Index = Result.Length - 1; Index > 0; --Index)
    {
        Result.Bytes[Index] = static_cast<char>(0x80 | (CodePoint & 0x3F));
        CodePoint >>= 6;
    }
    const unsigned LeadMark = 0xF00U >> Result.Length;
    Result.Bytes[0] = static_cast<char>((LeadMark & 0xFFU) | CodePoint);
    return Result;
}

inline void AppendUtf8(char32_t CodePoint, std::string& Out)
{
    Out.append(Utf8BytesOf(CodePoint).View());
}
