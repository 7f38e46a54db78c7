// Reading and writing UTF-8 one character at a time.

#include "Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

using namespace std::string_view_literals;

namespace
{

TEST(Utf8SequenceAt, ReadsWellFormedCharactersAndRefusesTheRest)
{
    struct TCase
    {
        const char* Name;
        // A view carries its own length, so "\0"sv is one character long; a plain C string would
        // end before it.
        std::string_view Text;
        char32_t CodePoint;
        std::size_t Length; // 0: no character
        // True when the text ends inside a sequence that was correct so far, as E2 84 does. D0
        // followed by "A" is not cut: the next byte is there but does not continue the sequence.
        bool Cut;
    };
    const TCase Cases[] = {
        {"ASCII", "A", U'A', 1, false},
        {"NUL is a character", "\0"sv, 0, 1, false},
        {"two bytes", "Ж", U'Ж', 2, false},
        {"three bytes", "№", U'№', 3, false},
        {"four bytes", "\xF0\x9F\x98\x80", 0x1F600, 4, false},
        {"the last code point", "\xF4\x8F\xBF\xBF", 0x10FFFF, 4, false},
        {"beyond the last code point", "\xF4\x90\x80\x80", 0, 0, false},
        {"a stray continuation byte", "\x80", 0, 0, false},
        {"an overlong two-byte form", "\xC0\xAF", 0, 0, false},
        {"an overlong three-byte form", "\xE0\x80\xAF", 0, 0, false},
        {"a surrogate", "\xED\xA0\x80", 0, 0, false},
        {"a lead byte before ASCII",
         "\xD0"
         "A",
         0, 0, false},
        {"cut by the end of the text", "\xE2\x84", 0, 0, true},
        {"a Windows-1251 letter", "\xCF\xEE", 0, 0, false},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        const TUtf8Sequence Char = Utf8SequenceAt(Case.Text, 0);
        EXPECT_EQ(Char.Length, Case.Length);
        EXPECT_EQ(Char.Cut, Case.Cut);
        // Length tells a refusal from a real NUL, which has code point 0 and length 1. In refused
        // rows the 0 in the CodePoint column is a filler and is not compared.
        if (Case.Length != 0)
        {
            EXPECT_EQ(Char.CodePoint, Case.CodePoint);
        }
    }
}

TEST(Utf8BytesOf, WritesWhatIsReadBackAtEveryLength)
{
    struct TCase
    {
        char32_t CodePoint;
        std::string_view Bytes;
    };
    // The rows stand on both sides of each change of length: 7F and 80, 7FF and 800, FFFF and
    // 10000. For 0x80 the low six bits are zero and give 80, and the remaining 2 goes into the
    // lead byte C2.
    const TCase Cases[] = {
        {U'z', "z"},
        {0x7F, "\x7F"},
        {0x80, "\xC2\x80"},
        {U'я', "\xD1\x8F"},
        {0x7FF, "\xDF\xBF"},
        {0x800, "\xE0\xA0\x80"},
        {U'€', "\xE2\x82\xAC"},
        {0xFFFF, "\xEF\xBF\xBF"},
        {0x10000, "\xF0\x90\x80\x80"},
        {0x10FFFF, "\xF4\x8F\xBF\xBF"},
    };
    for (const TCase& Case : Cases)
    {
        // The cast makes the trace a plain number; C++20 deletes the output of char32_t to a
        // narrow stream.
        SCOPED_TRACE(static_cast<unsigned>(Case.CodePoint));
        EXPECT_EQ(Utf8BytesOf(Case.CodePoint).View(), Case.Bytes);
        const TUtf8Sequence Read = Utf8SequenceAt(Case.Bytes, 0);
        EXPECT_EQ(Read.CodePoint, Case.CodePoint);
        EXPECT_EQ(Read.Length, Case.Bytes.size());
    }
    std::string Text;
    AppendUtf8(U'К', Text);
    // The second call must add its bytes after the first letter's, not replace them.
    AppendUtf8(U'Г', Text);
    EXPECT_EQ(Text, "КГ");
}

} // namespace
