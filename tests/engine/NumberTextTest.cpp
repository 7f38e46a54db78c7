// Text of an input field to a number and back, under both regional separators.

#include "CalcObj.h"
#include "EStrConst.h"
#include "EngineFixture.h"
#include "NumberText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace
{

// Checks the conversion of text to number and back against tables of cases and against
// std::from_chars and std::to_chars, bit for bit or character for character. Most tests put a
// TDecimalSeparatorGuard in force for a scope and convert inside it; others hand a
// TDecimalSeparator to the call or to a calculator. Expected texts that serve several separators
// are written with a comma and go through Local, which reads the separator in force. The value
// below is put in the output variable before a parse, so that a refused text can be seen to leave
// it alone; no case expects 42 as its result.
constexpr double Unchanged = 42.0;

// One text under one regional separator. Value is compared only when Valid is true; the refused
// rows just put 0 there.
struct TParseCase
{
    const char* Name;
    const char* Separator;
    const char* Text;
    bool Valid;
    double Value; // when valid
};

// The separators are not symmetrical: under a comma both "2,5" and "2.5" are read, while under a
// point "2,5" is refused. A mantissa needs a digit on at least one side of the separator, so "5,"
// and ",5" pass and a lone "," does not. The words "inf" and "nan" are refused although
// std::from_chars would take them.
const TParseCase ParseCases[] = {
    {"comma: regional separator", ",", "2,5", true, 2.5},
    {"comma: point still accepted", ",", "2.5", true, 2.5},
    {"comma: blanks around", ",", "  2,5  ", true, 2.5},
    {"comma: control characters around", ",", "\t2,5\r\n", true, 2.5},
    {"comma: exponent", ",", "1e3", true, 1000.0},
    {"comma: capital exponent with sign", ",", "1,5E-2", true, 0.015},
    {"comma: exponent with plus", ",", "2e+2", true, 200.0},
    {"comma: negative", ",", "-7", true, -7.0},
    {"comma: explicit plus", ",", "+7", true, 7.0},
    {"comma: nothing after separator", ",", "5,", true, 5.0},
    {"comma: nothing before separator", ",", ",5", true, 0.5},
    {"comma: negative fraction only", ",", "-,5", true, -0.5},
    {"comma: leading zeros", ",", "007", true, 7.0},
    {"comma: letters", ",", "abc", false, 0},
    {"comma: empty", ",", "", false, 0},
    {"comma: only blanks", ",", "   ", false, 0},
    {"comma: two separators", ",", "2,5,1", false, 0},
    {"comma: separator then point", ",", "1,5.2", false, 0},
    {"comma: lone separator", ",", ",", false, 0},
    {"comma: lone point", ",", ".", false, 0},
    {"comma: lone minus", ",", "-", false, 0},
    {"comma: exponent without digits", ",", "5e", false, 0},
    {"comma: exponent sign without digits", ",", "5e-", false, 0},
    {"comma: exponent without mantissa", ",", "e5", false, 0},
    {"comma: point then exponent only", ",", ",e5", false, 0},
    {"comma: blank inside", ",", "1 000", false, 0},
    {"comma: two signs", ",", "+-1", false, 0},
    {"comma: fractional exponent", ",", "1e3,5", false, 0},
    {"comma: hexadecimal", ",", "0x10", false, 0},
    {"comma: infinity word", ",", "inf", false, 0},
    {"comma: not-a-number word", ",", "nan", false, 0},
    {"comma: trailing letter", ",", "12a", false, 0},
    {"point: regional separator", ".", "2.5", true, 2.5},
    {"point: blanks around", ".", " 2.5 ", true, 2.5},
    {"point: exponent", ".", " 1e3 ", true, 1000.0},
    {"point: comma is no separator", ".", "2,5", false, 0},
    {"point: two separators", ".", "2.5.1", false, 0},
    {"point: nothing before separator", ".", ".5", true, 0.5},
    {"point: nothing after separator", ".", "5.", true, 5.0},
};

// A valid text must return 0 and set the number; a refused one must return KVEConvert and leave
// the number as it was.
TEST(TextToNumberTest, ParsesExactlyTheNumberGrammar)
{
    for (const TParseCase& Case : ParseCases)
    {
        SCOPED_TRACE(Case.Name);
        // Made anew in each pass because every row names its own separator; it must be in force
        // before TextToNumber is called.
        const TDecimalSeparatorGuard Separator(Case.Separator);
        // Preset again for each row, so a number left by an earlier row cannot pass for the result
        // of this one.
        double Number = Unchanged;
        const std::uint8_t Result = TextToNumber(Case.Text, Number);
        if (Case.Valid)
        {
            EXPECT_EQ(Result, 0);
            // This comparison allows a few units in the last place; the next test compares exact
            // bits.
            EXPECT_DOUBLE_EQ(Number, Case.Value);
        }
        else
        {
            EXPECT_EQ(Result, KVEConvert);
            EXPECT_EQ(Number, Unchanged);
        }
    }
}

// Short decimals are read by a quicker way than from_chars; the value must be the same
// double to the last bit, the sign of zero included, and longer texts must still be read.
TEST(TextToNumberTest, ShortDecimalsReadToTheSameBitsAsFromChars)
{
    const TDecimalSeparatorGuard Separator(".");
    // The first 16 digits are 2^53 + 1, the smallest whole number a double cannot hold, so the
    // longer prefixes need correct rounding. The loop below takes at most 17 of these digits.
    const std::string Digits = "9007199254740993123456789";
    // Hand-picked texts on both sides of 15 significant digits, the most a double carries for any
    // decimal: "999999999999999" has 15 and "9999999999999999" has 16. The signed zeros are here
    // for the comparison of bits.
    std::vector<std::string> Texts{"0",
                                   "-0",
                                   "+0.0",
                                   "-0.000",
                                   "0.1",
                                   "0.3",
                                   "2.675",
                                   "1.005",
                                   "380",
                                   "-24.5",
                                   "999999999999999",
                                   "0.999999999999999",
                                   "9999999999999999",
                                   "0.30000000000000004",
                                   "123456.7890123456"};
    // Puts the point at every place in each prefix of 1 to 17 digits, both ends included. Length 2
    // gives ".90", "9.0" and "90."; all lengths together give 170 texts.
    for (std::size_t Length = 1; Length <= 17; ++Length)
    {
        for (std::size_t Point = 0; Point <= Length; ++Point)
        {
            // Appended piece by piece: GCC 12 warns falsely of overlap on an insert at -O3.
            std::string Text(Digits, 0, Point);
            Text += '.';
            Text.append(Digits, Point, Length - Point);
            Texts.push_back(Text);
        }
    }
    for (const std::string& Text : Texts)
    {
        double Expected = 0.0;
        // std::from_chars takes a leading minus but not a plus. With the plus left on, it would
        // fail and leave Expected at its preset 0.0.
        std::string_view Unsigned(Text);
        if (Unsigned.front() == '+')
            Unsigned.remove_prefix(1);
        std::from_chars(Unsigned.data(), Unsigned.data() + Unsigned.size(), Expected);
        std::string Comma = Text;
        std::replace(Comma.begin(), Comma.end(), '.', ',');
        // Three pairs of separator and text: a point under a point, a comma under a comma, and a
        // point under a comma. A comma under a point is missing because that text is refused.
        for (const auto& [SeparatorText, Written] :
             {std::pair<const char*, std::string>{".", Text}, {",", Comma}, {",", Text}})
        {
            const TDecimalSeparatorGuard Separator(SeparatorText);
            double Number = Unchanged;
            ASSERT_EQ(TextToNumber(Written, Number), 0) << Written;
            // Bits are compared because 0.0 == -0.0 is true, so a lost sign of zero would pass an
            // ordinary comparison.
            EXPECT_EQ(std::bit_cast<std::uint64_t>(Number), std::bit_cast<std::uint64_t>(Expected))
                << Written << " with " << SeparatorText;
        }
    }
}

TEST(TextToNumberTest, TakesTheFirstCharacterOfTheRegionalSeparator)
{
    {
        // Each guard has a block of its own, so it is gone before the next one is made.
        const TDecimalSeparatorGuard Separator(",;");
        EXPECT_EQ(DecimalSeparator(), ",");
    }
    {
        const TDecimalSeparatorGuard Separator("");
        EXPECT_EQ(DecimalSeparator(), ".");
    }
    {
        // The Arabic decimal separator, two bytes in UTF-8.
        const TDecimalSeparatorGuard Separator("\u066B");
        double Number = Unchanged;
        // The first character means the whole UTF-8 sequence, not its first byte: this text is
        // four bytes long, two of them the separator.
        EXPECT_EQ(TextToNumber("2\u066B5", Number), 0);
        EXPECT_DOUBLE_EQ(Number, 2.5);
        EXPECT_EQ(NumberToText(2.5, 1), "2\u066B5");
    }
}

// A separator given to the call wins over the regional one, for code that runs beside a
// window on another thread; made from an empty text it is a point, as the regional is.
TEST(TextToNumberTest, AGivenSeparatorWinsOverTheRegionalOne)
{
    const TDecimalSeparatorGuard Regional(".");
    const TDecimalSeparator Comma(",;");
    double Number = Unchanged;
    // The regional point alone would refuse "2,5", so success here shows that the given separator
    // was used.
    EXPECT_EQ(TextToNumber("2,5", Number, Comma), 0);
    EXPECT_DOUBLE_EQ(Number, 2.5);
    EXPECT_EQ(NumberToText(2.5, 2, Comma), "2,50");
    EXPECT_EQ(NumberToGeneralText(0.75, Comma), "0,75");
    EXPECT_EQ(NumberToText(2.5, 2, TDecimalSeparator("")), "2.50");
    // With no separator given, the regional point applies again, so the calls with Comma have not
    // changed it.
    EXPECT_EQ(NumberToText(2.5, 2), "2.50");
}

// A calculator told to use a separator of its own reads and writes with it, whatever the
// regional one is, and leaves that alone.
TEST(TextToNumberTest, ACalculatorsOwnSeparatorWinsOverTheRegionalOne)
{
    const TDecimalSeparatorGuard Regional(".");
    TCalcPwrCrnt Calc{380, csAC, pcThree, 1};
    Calc.UseDecimalSeparator(TDecimalSeparator(","));
    // The regional point would refuse this text too; it is read only because the calculator has
    // its own comma, and GetCurrent writes it back the same way.
    Calc.SetCurrent("12,5");
    EXPECT_EQ(Calc.GetCurrent(), "12,5");
    EXPECT_EQ(DecimalSeparator(), ".");
}

// A text beyond the range of a double is refused and never becomes an infinity; a text
// below the smallest double is zero.
TEST(TextToNumberTest, RefusesMagnitudesBeyondADouble)
{
    const TDecimalSeparatorGuard Separator(",");
    struct TCase
    {
        const char* Text;
        bool Valid;
        double Value;
    };
    // Overflow is refused while underflow gives zero. The long row has no exponent, so its size
    // comes from its digits alone. Exponents of twenty nines do not fit a 64-bit integer, yet must
    // still be told apart by sign. In "0e99999" the mantissa is zero, so the huge exponent does
    // not matter, and "0,000001e-320" is 1e-326, which is below the smallest double only when both
    // parts are taken together.
    const TCase Cases[] = {
        {"1e400", false, 0},
        {"-1e400", false, 0},
        {"1e309", false, 0},
        {"179769313486231590000000000000000000000000000000000000000000000000000000000000000"
         "000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "000000000000000000000000000000000000000000000000000000000000000000000000000000",
         false, 0},
        {"1e99999999999999999999", false, 0},
        {"1,7976931348623157e308", true, std::numeric_limits<double>::max()},
        {"1e-400", true, 0.0},
        {"0,000001e-320", true, 0.0},
        {"1e-99999999999999999999", true, 0.0},
        {"0e99999", true, 0.0},
        {"4,9406564584124654e-324", true, std::numeric_limits<double>::denorm_min()},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Text);
        double Number = Unchanged;
        const std::uint8_t Result = TextToNumber(Case.Text, Number);
        EXPECT_EQ(Result, Case.Valid ? 0 : KVEConvert);
        // Exact comparison is needed here: the smallest denormal is one step from zero, and
        // EXPECT_DOUBLE_EQ would accept either for the other.
        EXPECT_EQ(Number, Case.Valid ? Case.Value : Unchanged);
        EXPECT_TRUE(std::isfinite(Number));
    }
    double Negative = Unchanged;
    EXPECT_EQ(TextToNumber("-1e-400", Negative), 0);
    // This holds for -0.0 as well, so the sign of the zero is left open here.
    EXPECT_EQ(Negative, 0.0);
}

// Digits is the number of places after the separator. CommaText is the expected text with a comma,
// which Local adapts to the separator under test.
struct TFormatCase
{
    const char* Name;
    double Number;
    std::uint8_t Digits;
    const char* CommaText;
};

// A minus is kept only if a nonzero digit is left after rounding: -2.6 with no places gives "-3",
// but -0.0004 with three places gives "0,000". With no places the separator is left out as well.
const TFormatCase FormatCases[] = {
    {"rounded down", 1.5193428, 3, "1,519"},
    {"rounded up", 68.1818, 3, "68,182"},
    {"zero", 0.0, 3, "0,000"},
    {"no digits, no separator", 380.0, 0, "380"},
    {"padded with zeros", 1.0, 2, "1,00"},
    {"no grouping", 1234567.891, 2, "1234567,89"},
    {"negative", -17.874621, 3, "-17,875"},
    {"negative rounded to an integer", -2.6, 0, "-3"},
    {"seven digits", 1.5193428, 7, "1,5193428"},
    {"negative zero", -0.0, 3, "0,000"},
    {"negative, shown as zero", -0.0004, 3, "0,000"},
    {"tiny", 1e-300, 2, "0,00"},
};

TEST(NumberToTextTest, WritesFixedPointWithTheRegionalSeparator)
{
    for (const char* SeparatorText : {",", "."})
    {
        const TDecimalSeparatorGuard Separator(SeparatorText);
        for (const TFormatCase& Case : FormatCases)
        {
            SCOPED_TRACE(std::string(Case.Name) + " with " + SeparatorText);
            // Local looks up the separator when it is called, so it has to run while the guard
            // above is alive.
            EXPECT_EQ(NumberToText(Case.Number, Case.Digits), Local(Case.CommaText));
        }
    }
}

// The fixed-point text as std::to_chars writes it, a zero's sign dropped, with a comma.
std::string ReferenceFixed(double Number, int Digits)
{
    // The longest double has 309 digits before the point; with a sign, a point and the 11 places
    // used here that is 322 characters, so the buffer cannot run out.
    std::array<char, 700> Buffer{};
    const auto End = std::to_chars(Buffer.data(), Buffer.data() + Buffer.size(), Number,
                                   std::chars_format::fixed, Digits)
                         .ptr;
    std::string Text(Buffer.data(), End);
    // Looks at the rounded text, not the number: -0.004 to two places is "-0.00" and loses its
    // sign, while to three places it is "-0.004" and keeps it.
    if (Text.front() == '-' && Text.find_first_of("123456789") == std::string::npos)
        Text.erase(0, 1);
    std::replace(Text.begin(), Text.end(), '.', ',');
    return Text;
}

TEST(NumberToTextTest, RoundsAsToCharsDoesEvenOnTiesAndNearThem)
{
    const TDecimalSeparatorGuard Separator(",");
    // Some of these only look like ties. The double nearest 2.675 lies a little below it, so two
    // places give 2.67, while 0.125 is held exactly and is a true tie. The values from
    // 4503599627370495.5 up lie around 2^52 and 2^53, where a double runs out of bits for a
    // fraction.
    std::vector<double> Numbers{0.0,
                                -0.0,
                                0.5,
                                1.5,
                                2.5,
                                0.125,
                                0.375,
                                2.675,
                                1.005,
                                -0.004,
                                -0.005,
                                0.0049999,
                                9.995,
                                99.995,
                                0.45,
                                6.6675,
                                1e-20,
                                -1e-300,
                                4503599627370495.5,
                                4503599627370497.0,
                                9007199254740991.0,
                                1e15 + 0.3,
                                std::numeric_limits<double>::denorm_min()};
    // Ties and their neighbours: multiples of powers of two, a bit either way.
    for (int Power = 1; Power <= 12; ++Power)
    {
        for (int Multiple = -40; Multiple <= 40; ++Multiple)
        {
            // Multiple / 2^Power, which is exact. For an odd Multiple it has exactly Power
            // decimals, the last a 5, and so is a tie at Power - 1 places: 5 / 2^3 = 0.625 is one
            // at two places. Powers 1 to 12 thus give ties for each of the 0 to 11 places tried
            // below.
            const double Tie = std::ldexp(static_cast<double>(Multiple), -Power);
            Numbers.push_back(Tie);
            // The neighbours one step above and below are no longer ties and must round to their
            // own side.
            Numbers.push_back(std::nextafter(Tie, 1e300));
            Numbers.push_back(std::nextafter(Tie, -1e300));
        }
    }
    // Figures of a journal's results, spread over their magnitudes.
    std::uint64_t Seed = 0x9E3779B97F4A7C15U;
    for (int Index = 0; Index < 20000; ++Index)
    {
        // A fixed seed and unsigned arithmetic, which wraps modulo 2^64, give the same numbers on
        // each run.
        Seed = Seed * 6364136223846793005U + 1442695040888963407U;
        // The shift leaves 53 bits, as many as a double holds, and the division by 2^53 brings
        // them exactly into the range from 0 up to but not including 1.
        const double Unit = static_cast<double>(Seed >> 11U) / 9007199254740992.0;
        // Taking off 0.25 makes about a quarter of the numbers negative. The power of ten runs
        // from -6 to 12 as Index % 19 goes from 0 to 18.
        Numbers.push_back((Unit - 0.25) * std::pow(10.0, Index % 19 - 6));
    }
    for (const double Number : Numbers)
    {
        for (int Digits = 0; Digits <= 11; ++Digits)
        {
            // Stops at the first mismatch, as there are some 23,000 numbers with 12 precisions
            // each. The message gives the bits, from which the exact double can be rebuilt.
            ASSERT_EQ(NumberToText(Number, static_cast<std::uint8_t>(Digits)),
                      ReferenceFixed(Number, Digits))
                << std::bit_cast<std::uint64_t>(Number) << " to " << Digits << " digits";
        }
    }
}

// Appending writes in place what the text of its own would read, after what is there.
TEST(NumberToTextTest, AppendingWritesTheSameTextAfterWhatIsThere)
{
    std::vector<double> Numbers{0.0,
                                -0.0,
                                0.5,
                                -0.004,
                                -0.005,
                                2.675,
                                9.995,
                                1e-20,
                                1e15,
                                -1e300,
                                1e300,
                                4503599627370497.0,
                                250.0,
                                0.1,
                                std::numeric_limits<double>::denorm_min(),
                                std::numeric_limits<double>::infinity(),
                                std::numeric_limits<double>::quiet_NaN()};
    std::uint64_t Seed = 0x2545F4914F6CDD1DU;
    for (int Index = 0; Index < 2000; ++Index)
    {
        Seed = Seed * 6364136223846793005U + 1442695040888963407U;
        const double Unit = static_cast<double>(Seed >> 11U) / 9007199254740992.0;
        Numbers.push_back((Unit - 0.25) * std::pow(10.0, Index % 19 - 6));
    }
    // A comma, a point, a separator of two bytes and one that is a digit.
    for (const char* SeparatorText : {",", ".", "\u066B", "5"})
    {
        // Given to each call directly, so this test needs no regional guard. With "5" as the
        // separator, it cannot be told from the digits of a finished text by looking for it.
        const TDecimalSeparator Separator(SeparatorText);
        for (const double Number : Numbers)
        {
            for (int Digits = 0; Digits <= 11; ++Digits)
            {
                std::string Text = "ток ";
                AppendNumberText(Text, Number, static_cast<std::uint8_t>(Digits), Separator);
                // Compares the two ways of writing only with each other; the fixed-point text
                // itself is checked against std::to_chars in the test above.
                ASSERT_EQ(Text, "ток " + NumberToText(Number, static_cast<std::uint8_t>(Digits),
                                                      Separator))
                    << std::bit_cast<std::uint64_t>(Number) << " to " << Digits << " digits with "
                    << SeparatorText;
            }
            // The general form takes no number of places, so it is checked once for each number,
            // outside the loop over Digits.
            std::string General = "при ";
            AppendGeneralText(General, Number, Separator);
            ASSERT_EQ(General, "при " + NumberToGeneralText(Number, Separator))
                << std::bit_cast<std::uint64_t>(Number) << " with " << SeparatorText;
        }
    }
}

TEST(NumberToTextTest, WritesHugeValuesInFull)
{
    const TDecimalSeparatorGuard Separator(",");
    const std::string Text = NumberToText(1e300, 3);
    // 1e300 has 301 digits before the separator; the separator and three zeros make the other four
    // characters.
    ASSERT_EQ(Text.size(), 301U + 4U);
    EXPECT_EQ(Text.substr(0, 2), "10");
    EXPECT_EQ(Text.substr(Text.size() - 4), ",000");

    // The largest double with a sign and 254 places: 1 + 309 + 1 + 254 = 565 characters, which a
    // buffer sized for everyday numbers would not hold.
    const std::string Largest = NumberToText(-std::numeric_limits<double>::max(), 254);
    EXPECT_EQ(Largest.size(), 1U + 309U + 1U + 254U);
    EXPECT_EQ(Largest.substr(0, 5), "-1797");
}

TEST(NumberToTextTest, WritesNonFiniteValuesWithoutFailing)
{
    const TDecimalSeparatorGuard Separator(",");
    // The number of places has no effect on these words: no separator or zeros follow, even when
    // three places are asked for.
    EXPECT_EQ(NumberToText(std::numeric_limits<double>::infinity(), 3), "inf");
    EXPECT_EQ(NumberToText(-std::numeric_limits<double>::infinity(), 0), "-inf");
    EXPECT_EQ(NumberToText(std::numeric_limits<double>::quiet_NaN(), 3), "nan");
}

TEST(NumberToGeneralTextTest, WritesCrossSectionsInTheShortestForm)
{
    struct TCase
    {
        float Section;
        const char* CommaText;
    };
    // The float is widened to double before it is written. 0.1F then becomes
    // 0.10000000149011611..., and 15 significant digits of it show the float's error, while
    // sections such as 1.5 and 240 are held exactly and stay short.
    const TCase Cases[] = {{1.0F, "1"},
                           {1.5F, "1,5"},
                           {2.5F, "2,5"},
                           {10.0F, "10"},
                           {240.0F, "240"},
                           {300.0F, "300"},
                           {0.1F, "0,100000001490116"}};
    for (const char* SeparatorText : {",", "."})
    {
        const TDecimalSeparatorGuard Separator(SeparatorText);
        for (const TCase& Case : Cases)
        {
            SCOPED_TRACE(std::string(Case.CommaText) + " with " + SeparatorText);
            EXPECT_EQ(NumberToGeneralText(Case.Section), Local(Case.CommaText));
        }
    }
}

// Whole numbers take a shorter way to their text; it must read as the general format does,
// at the edges of that way too.
TEST(NumberToGeneralTextTest, WholeNumbersReadAsTheGeneralFormat)
{
    const TDecimalSeparatorGuard Separator(".");
    // 999999999999999 has 15 digits and is written whole; 1e15 has 16, more than the precision,
    // and turns into "1e+15". Negative zero keeps its sign here and reads "-0", unlike in the
    // fixed-point form. The last two values are not whole and take the ordinary way.
    for (const double Value : {0.0, -0.0, 1.0, 250.0, -250.0, 123456789012345.0, 999999999999999.0,
                               1e15, 1e16, 9007199254740993.0, 0.5, 1e-5})
    {
        std::array<char, 64> Buffer{};
        const auto End = std::to_chars(Buffer.data(), Buffer.data() + Buffer.size(), Value,
                                       std::chars_format::general, 15)
                             .ptr;
        // The regional separator is a point, so the text of std::to_chars can be compared as it
        // stands.
        EXPECT_EQ(NumberToGeneralText(Value), std::string(Buffer.data(), End)) << Value;
    }
}

} // namespace
