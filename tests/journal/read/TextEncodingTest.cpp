// Telling the journal's encoding and converting its texts both ways.

#include "TextEncoding.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

using namespace std::string_view_literals;

namespace
{

TEST(DetectEncoding, TellsTheThreeKindsOfJournal)
{
    struct TCase
    {
        const char* Name;
        std::string_view Head;
        bool AtEnd;
        TEncoding Expected;
    };
    // AtEnd decides the cases with a lone \xD0 at the end. That byte opens a two-byte letter, so
    // within a file the rest may come with the next block and the text is still UTF-8, while at
    // the end of the file nothing can complete it. Text of ASCII alone fits both encodings and is
    // taken for Windows-1251.
    const TCase Cases[] = {
        {"UTF-8 with a byte-order mark", "\xEF\xBB\xBFПоз.;Мощность, кВт", true,
         TEncoding::Utf8WithBom},
        {"UTF-8 without one", "Поз.;Мощность, кВт", true, TEncoding::Utf8},
        {"Windows-1251", "\xCF\xEE\xE7.;\xCC\xEE\xF9\xED\xEE\xF1\xF2\xFC", true, TEncoding::Cp1251},
        {"ASCII only is read as Windows-1251", "Pos;P, kW\r\n1;2", true, TEncoding::Cp1251},
        {"a letter cut at the end of a block is still UTF-8", "Мощность\xD0", false,
         TEncoding::Utf8},
        {"but not at the end of the file", "Мощность\xD0", true, TEncoding::Cp1251},
        {"an overlong form is no UTF-8", "a\xC0\xAF", true, TEncoding::Cp1251},
        {"a surrogate is no UTF-8", "a\xED\xA0\x80", true, TEncoding::Cp1251},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        EXPECT_EQ(DetectEncoding(Case.Head, Case.AtEnd), Case.Expected);
    }
}

TEST(DetectEncoding, RecognisesWideTextItCannotRead)
{
    // The sv suffix takes the length from the literal, so the zero byte counts and the view has
    // four bytes. A view made from a plain pointer would end before the zero.
    EXPECT_TRUE(HasWideCharacterBom("\xFF\xFEP\0"sv));
    EXPECT_TRUE(HasWideCharacterBom("\xFE\xFF\0P"sv));
    EXPECT_FALSE(HasWideCharacterBom("\xEF\xBB\xBFP"));
    EXPECT_FALSE(HasWideCharacterBom("P;I"));
}

TEST(DetectEncoding, RecognisesUtf16WithoutAByteOrderMark)
{
    struct TCase
    {
        const char* Name;
        std::string_view Head;
        bool Wide;
    };
    // What tells UTF-16 is the side on which the zero bytes stand: at odd offsets (3, 5, 7, 9) in
    // the little-endian text, at even ones (2, 4, 6, 8) in the big-endian one. The first letter,
    // U+0422, has no zero byte at all. Zeros at both kinds of offset, or a single one at the end,
    // are not enough.
    const TCase Cases[] = {
        {"little-endian", "\x22\x04;\0I\0\r\0\n\0"sv, true},
        {"big-endian", "\x04\x22\0;\0I\0\r\0\n"sv, true},
        {"Windows-1251", "\xD2\xEE\xEA;I\r\n"sv, false},
        {"a stray zero byte", "P;I\r\n\0"sv, false},
        {"zeros on both sides", "\0\0\0P\0\0\0;"sv, false},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        EXPECT_EQ(LooksLikeUtf16(Case.Head), Case.Wide);
    }
}

TEST(TextEncoding, Cp1251RoundTripsEveryByte)
{
    std::string Bytes;
    // The counter is an int, as a char could not reach 256 to end the loop. Bytes without a
    // character in the code page, such as 0x98, must come back unchanged too.
    for (int Byte = 1; Byte < 256; ++Byte)
    {
        Bytes += static_cast<char>(Byte);
    }
    const std::string Utf8 = ToUtf8(Bytes, TEncoding::Cp1251);
    EXPECT_TRUE(IsUtf8(Utf8));
    EXPECT_EQ(Encoded(Utf8, TEncoding::Cp1251), Bytes);
}

TEST(TextEncoding, ConvertsRussianTextBothWays)
{
    EXPECT_EQ(ToUtf8("\xED\xE0\xE3\xF0\xE5\xE2 \xB8\xA8 \xB9", TEncoding::Cp1251), "нагрев ёЁ №");
    EXPECT_EQ(Encoded("нагрев ёЁ №", TEncoding::Cp1251), "\xED\xE0\xE3\xF0\xE5\xE2 \xB8\xA8 \xB9");
    EXPECT_EQ(Encoded("нагрев", TEncoding::Utf8), "нагрев");
    EXPECT_EQ(ToUtf8("нагрев", TEncoding::Utf8WithBom), "нагрев");
}

TEST(TextEncoding, WhatWindows1251LacksBecomesAQuestionMark)
{
    // Both φ and ² take two bytes in UTF-8 but give one question mark each: a well-formed
    // character is replaced as a whole.
    EXPECT_EQ(Encoded("cos φ, мм²", TEncoding::Cp1251), "cos ?, \xEC\xEC?");
}

// Every code point of a two-byte sequence: its Windows-1251 byte where the code page has
// it, "?" where not, whatever way the encoder looks it up.
TEST(TextEncoding, EncodesEveryTwoByteCharacter)
{
    std::string Utf8;
    std::string Expected;
    for (char32_t CodePoint = 0x80; CodePoint < 0x800; ++CodePoint)
    {
        // Builds the two bytes by hand: 0x436 gives 0xD0 and 0xB6, which is ж. The range runs from
        // C2 80 to DF BF.
        const std::string Character = {static_cast<char>(0xC0 | (CodePoint >> 6)),
                                       static_cast<char>(0x80 | (CodePoint & 0x3F))};
        char Byte = '?';
        // The expected byte is found by decoding each upper byte and comparing, which does not use
        // the encoder under test. For ж the search ends at 0xE6. Bytes below 0x80 are ASCII and
        // cannot match.
        for (int Candidate = 0x80; Candidate < 256; ++Candidate)
        {
            const char Cp1251 = static_cast<char>(Candidate);
            if (ToUtf8(std::string_view(&Cp1251, 1), TEncoding::Cp1251) == Character)
            {
                Byte = Cp1251;
                break;
            }
        }
        // The letter after each character shows whether the encoder consumed exactly two bytes:
        // one too many would swallow it.
        Utf8 += Character + "a";
        Expected += std::string(1, Byte) + "a";
    }
    EXPECT_EQ(Encoded(Utf8, TEncoding::Cp1251), Expected);
}

TEST(TextEncoding, BrokenUtf8BecomesQuestionMarksWhenEncoded)
{
    struct TCase
    {
        const char* Name;
        std::string_view Utf8;
        std::string_view Cp1251;
    };
    // Broken input gives one mark for each byte, so the overlong C0 80 C1 BF becomes four, while
    // the well-formed ∞ (E2 88 9E) becomes one. A lead byte does not take the letter behind it
    // along: D0 before z gives "?z".
    const TCase Cases[] = {
        {"a lead byte cut at the end", "ab\xD0", "ab?"},
        {"a lead byte before a letter", "\xD0z\xD0\xB0", "?z\xE0"},
        {"an overlong form", "\xC0\x80\xC1\xBF", "????"},
        {"a lone continuation byte", "\x80\xBF", "??"},
        {"three bytes, known and not", "\xE2\x84\x96\xE2\x82\xAC\xE2\x88\x9E", "\xB9\x88?"},
        {"a three-byte sequence cut short", "\xE2\x84", "??"},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        EXPECT_EQ(Encoded(Case.Utf8, TEncoding::Cp1251), Case.Cp1251);
    }
}

TEST(TextEncoding, BrokenUtf8IsReadByteByByte)
{
    // A Windows-1251 word in a UTF-8 journal is kept readable rather than dropped.
    const std::string Read = ToUtf8("ab\xCF\xC2-3", TEncoding::Utf8);
    // CF is followed by no continuation byte, and neither is C2, so each is read by itself as
    // Windows-1251: П and В. The result must be well-formed, since later steps take it for UTF-8.
    EXPECT_TRUE(IsUtf8(Read));
    EXPECT_EQ(Read, "abПВ-3");
}

} // namespace
