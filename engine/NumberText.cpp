#include "NumberText.h"

#include "EStrConst.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <system_error>

namespace
{

// The one value the program sets at start-up from the user's regional settings.
TDecimalSeparator& Regional()
{
    static TDecimalSeparator Separator(".");
    return Separator;
}

// Length of the UTF-8 character that starts with Lead (1 for a stray byte).
std::size_t CharacterLength(unsigned char Lead)
{
    if (Lead >= 0xF0 && Lead <= 0xF4)
        return 4;
    if (Lead >= 0xE0)
        return Lead <= 0xEF ? 3 : 1;
    if (Lead >= 0xC2)
        return 2;
    return 1;
}

std::string WithFirstSeparatorAsPoint(std::string_view Text, const std::string& Separator)
{
    const std::size_t Found = Text.find(Separator);
    if (Found == std::string_view::npos)
        return std::string(Text);
    std::string Result;
    Result.reserve(Text.size());
    Result.append(Text.substr(0, Found));
    Result += '.';
    Result.append(Text.substr(Found + Separator.size()));
    return Result;
}

bool IsBlankOrControl(char Character)
{
    return static_cast<unsigned char>(Character) <= 32;
}

std::string_view Trimmed(std::string_view Text)
{
    while (!Text.empty() && IsBlankOrControl(Text.front()))
        Text.remove_prefix(1);
    while (!Text.empty() && IsBlankOrControl(Text.back()))
        Text.remove_suffix(1);
    return Text;
}

bool IsDigit(char Character)
{
    return Character >= '0' && Character <= '9';
}

std::size_t SkipDigits(std::string_view Text, std::size_t Position)
{
    while (Position < Text.size() && IsDigit(Text[Position]))
        ++Position;
    return Position;
}

// The grammar: [sign] digits [. digits] [(e|E) [sign] digits], with at least one digit
// before the exponent. std::from_chars alone would accept a prefix and reject a "+".
bool IsNumberText(std::string_view Text)
{
    std::size_t Position = 0;
    if (Position < Text.size() && (Text[Position] == '+' || Text[Position] == '-'))
        ++Position;
    const std::size_t WholeStart = Position;
    Position = SkipDigits(Text, Position);
    std::size_t MantissaDigits = Position - WholeStart;
    if (Position < Text.size() && Text[Position] == '.')
    {
        const std::size_t FractionStart = ++Position;
        Position = SkipDigits(Text, Position);
        MantissaDigits += Position - FractionStart;
    }
    if (MantissaDigits == 0)
        return false;
    if (Position < Text.size() && (Text[Position] == 'e' || Text[Position] == 'E'))
    {
        ++Position;
        if (Position < Text.size() && (Text[Position] == '+' || Text[Position] == '-'))
            ++Position;
        const std::size_t ExponentStart = Position;
        Position = SkipDigits(Text, Position);
        if (Position == ExponentStart)
            return false;
    }
    return Position == Text.size();
}

// A trimmed text of a sign, at most 15 digits and one decimal point (the regional
// separator, or a point), the usual figure of a form or a journal, read at once: its digits
// and the power of ten are both exact doubles and one division rounds correctly, so the
// value is from_chars' at a fraction of the cost. Anything else is left to the full way.
bool ReadShortDecimal(std::string_view Text, char Separator, double& Number)
{
    static constexpr std::array<double, 16> PowersOfTen{
        1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    if (Text.empty())
        return false;
    const bool Negative = Text.front() == '-';
    std::size_t Position = Negative || Text.front() == '+' ? 1 : 0;
    std::int64_t Digits = 0;
    std::size_t DigitCount = 0;
    // The whole part's digits, then those after one separator, and nothing else.
    const auto ReadDigits = [&Text, &Position, &Digits, &DigitCount]
    {
        const std::size_t First = Position;
        for (; Position < Text.size() && IsDigit(Text[Position]); ++Position)
        {
            if (++DigitCount > 15)
                return std::string_view::npos;
            Digits = Digits * 10 + (Text[Position] - '0');
        }
        return Position - First;
    };
    if (ReadDigits() == std::string_view::npos)
        return false;
    std::size_t FractionDigits = 0;
    if (Position < Text.size() && (Text[Position] == Separator || Text[Position] == '.'))
    {
        ++Position;
        FractionDigits = ReadDigits();
        if (FractionDigits == std::string_view::npos)
            return false;
    }
    if (Position != Text.size())
        return false;
    if (DigitCount == 0)
        return false;
    const double Magnitude = static_cast<double>(Digits) / PowersOfTen[FractionDigits];
    Number = Negative ? -Magnitude : Magnitude;
    return true;
}

// For a valid number text that from_chars found out of range: true when its magnitude
// is huge (above every double), false when it is tiny (below every non-zero double).
bool IsHugeMagnitude(std::string_view Text)
{
    std::size_t Position = Text.find_first_not_of("+-");
    long long DecimalExponent = 0;
    bool SeenNonZero = false;
    bool InFraction = false;
    for (; Position < Text.size() && Text[Position] != 'e' && Text[Position] != 'E'; ++Position)
    {
        const char Character = Text[Position];
        if (Character == '.')
            InFraction = true;
        else if (!InFraction && (SeenNonZero || Character != '0'))
        {
            SeenNonZero = true;
            ++DecimalExponent;
        }
        else if (InFraction && !SeenNonZero)
        {
            --DecimalExponent;
            SeenNonZero = Character != '0';
        }
    }
    long long Exponent = 0;
    bool NegativeExponent = false;
    for (++Position; Position < Text.size(); ++Position)
    {
        if (Text[Position] == '-')
            NegativeExponent = true;
        else if (IsDigit(Text[Position]) && Exponent < 1'000'000)
            Exponent = Exponent * 10 + (Text[Position] - '0');
    }
    return DecimalExponent + (NegativeExponent ? -Exponent : Exponent) > 0;
}

// Plenty for any double in fixed notation with up to 255 fractional digits.
using TNumberBuffer = std::array<char, 640>;

std::string WithSeparator(std::string_view Text, const std::string& Separator)
{
    // The converters below write one point at most.
    const std::size_t Point = Text.find('.');
    if (Point == std::string_view::npos)
        return std::string(Text);
    std::array<char, 48> Short; // written before it is read
    if (Separator.size() == 1 && Text.size() <= Short.size())
    {
        // A figure's text is short: made in place and copied once.
        std::copy(Text.begin(), Text.end(), Short.begin());
        Short[Point] = Separator.front();
        return std::string(Short.data(), Text.size());
    }
    std::string Result;
    Result.reserve(Text.size() + Separator.size());
    Result.append(Text.substr(0, Point));
    Result.append(Separator);
    Result.append(Text.substr(Point + 1));
    return Result;
}

__extension__ using TUnsigned128 = unsigned __int128;

// The fixed-point text std::to_chars writes for Number with Digits fractional digits
// (Digits at most 9), for a normal double below 2^52: the value times 10^Digits is exact
// in 128 bits and is rounded to the nearest whole, ties to even, as to_chars rounds; the
// general conversion costs many times more. False, and nothing written, for any other.
bool FixedShort(double Number, std::uint8_t Digits, char* Text, std::size_t& Length)
{
    static constexpr std::array<std::uint32_t, 10> PowersOfTen{
        1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};
    constexpr int MantissaBits = 52;
    constexpr int ExponentBias = 1075; // the bias and the mantissa's bits
    if (Digits >= PowersOfTen.size())
        return false;
    std::uint64_t Bits = 0;
    static_assert(sizeof(Bits) == sizeof(Number));
    std::memcpy(&Bits, &Number, sizeof(Bits));
    const bool Negative = (Bits >> 63U) != 0;
    const auto BiasedExponent = static_cast<int>((Bits >> MantissaBits) & 0x7FFU);
    if (BiasedExponent == 0 || BiasedExponent == 0x7FF)
        return false; // zero, subnormal, infinite or not a number: the general way
    const std::uint64_t Mantissa =
        (Bits & ((std::uint64_t{1} << MantissaBits) - 1)) | (std::uint64_t{1} << MantissaBits);
    const int Shift = ExponentBias - BiasedExponent; // Number = Mantissa / 2^Shift
    if (Shift <= 0 || Shift >= 120)
        return false;
    const TUnsigned128 Scaled = static_cast<TUnsigned128>(Mantissa) * PowersOfTen[Digits];
    TUnsigned128 Whole = Scaled >> static_cast<unsigned>(Shift);
    const TUnsigned128 Rest = Scaled - (Whole << static_cast<unsigned>(Shift));
    const TUnsigned128 Half = static_cast<TUnsigned128>(1) << static_cast<unsigned>(Shift - 1);
    if (Rest > Half || (Rest == Half && (Whole & 1U) != 0))
        ++Whole;
    if ((Whole >> 64U) != 0)
        return false;
    const auto Value = static_cast<std::uint64_t>(Whole);
    const std::uint64_t Units = Value / PowersOfTen[Digits];
    std::uint64_t Fraction = Value % PowersOfTen[Digits];
    std::size_t At = 0;
    if (Negative)
        Text[At++] = '-';
    const auto Written = std::to_chars(Text + At, Text + At + 24, Units);
    At = static_cast<std::size_t>(Written.ptr - Text);
    if (Digits > 0)
    {
        Text[At++] = '.';
        for (std::size_t Digit = Digits; Digit > 0; --Digit)
        {
            Text[At + Digit - 1] = static_cast<char>('0' + Fraction % 10);
            Fraction /= 10;
        }
        At += Digits;
    }
    Length = At;
    return true;
}

bool HasNonZeroDigit(std::string_view Text)
{
    return Text.find_first_of("123456789") != std::string_view::npos;
}

} // namespace

TDecimalSeparator::TDecimalSeparator(std::string_view Separator) : FText(".")
{
    // Its first character; a point when the settings give none.
    if (!Separator.empty())
        FText = Separator.substr(0, CharacterLength(static_cast<unsigned char>(Separator[0])));
    const char Lead = FText.front();
    const bool InPlace = FText.size() == 1 && !IsBlankOrControl(Lead) && !IsDigit(Lead) &&
                         Lead != '+' && Lead != '-';
    FInPlace = InPlace ? Lead : '\0';
}

void SetDecimalSeparator(std::string_view Separator)
{
    Regional() = TDecimalSeparator(Separator);
}

const std::string& DecimalSeparator()
{
    return Regional().Text();
}

const TDecimalSeparator& RegionalDecimalSeparator()
{
    return Regional();
}

std::uint8_t TextToNumber(std::string_view Text, double& Number)
{
    return TextToNumber(Text, Number, Regional());
}

std::uint8_t TextToNumber(std::string_view Text, double& Number, const TDecimalSeparator& Separator)
{
    // With a separator of one visible character a short number is read in place; the
    // general way below makes the separator a point in a copy first.
    const char InPlace = Separator.InPlace();
    if (InPlace != '\0' && ReadShortDecimal(Trimmed(Text), InPlace, Number))
        return 0;
    const std::string Work = WithFirstSeparatorAsPoint(Text, Separator.Text());
    std::string_view Candidate = Trimmed(Work);
    if (!IsNumberText(Candidate))
        return KVEConvert;
    if (Candidate.front() == '+')
        Candidate.remove_prefix(1);

    double Parsed = 0.0;
    const auto [End, Error] = std::from_chars(Candidate.data(), Candidate.data() + Candidate.size(),
                                              Parsed, std::chars_format::general);
    if (Error == std::errc::result_out_of_range)
    {
        // Beyond the largest double the text is refused rather than made infinite;
        // below the smallest it is zero.
        if (IsHugeMagnitude(Candidate))
            return KVEConvert;
        Parsed = Candidate.front() == '-' ? -0.0 : 0.0;
    }
    else if (Error != std::errc{} || End != Candidate.data() + Candidate.size())
        return KVEConvert;

    Number = Parsed;
    return 0;
}

std::string NumberToText(double Number, std::uint8_t Digits)
{
    return NumberToText(Number, Digits, Regional());
}

std::string NumberToText(double Number, std::uint8_t Digits, const TDecimalSeparator& Separator)
{
    std::array<char, 48> Short; // written before it is read
    std::size_t ShortLength = 0;
    if (FixedShort(Number, Digits, Short.data(), ShortLength))
    {
        std::string_view Text(Short.data(), ShortLength);
        if (Text.front() == '-' && !HasNonZeroDigit(Text))
            Text.remove_prefix(1);
        return WithSeparator(Text, Separator.Text());
    }
    TNumberBuffer Buffer{};
    const auto Result = std::to_chars(Buffer.data(), Buffer.data() + Buffer.size(), Number,
                                      std::chars_format::fixed, Digits);
    std::string_view Text(Buffer.data(), static_cast<std::size_t>(Result.ptr - Buffer.data()));
    // A value shown as nothing but zeros is no negative number.
    if (!Text.empty() && Text.front() == '-' && std::isfinite(Number) && !HasNonZeroDigit(Text))
        Text.remove_prefix(1);
    return WithSeparator(Text, Separator.Text());
}

void AppendNumberText(std::string& Text, double Number, std::uint8_t Digits,
                      const TDecimalSeparator& Separator)
{
    // The usual figure with a one-byte separator is written in place and appended once.
    std::array<char, 48> Short; // written before it is read
    std::size_t ShortLength = 0;
    if (Separator.Text().size() == 1 && FixedShort(Number, Digits, Short.data(), ShortLength))
    {
        std::string_view Written(Short.data(), ShortLength);
        if (Written.front() == '-' && !HasNonZeroDigit(Written))
            Written.remove_prefix(1);
        if (Digits > 0)
            Short[ShortLength - Digits - 1] = Separator.Text().front();
        Text.append(Written);
        return;
    }
    Text += NumberToText(Number, Digits, Separator);
}

std::string NumberToGeneralText(double Number)
{
    return NumberToGeneralText(Number, Regional());
}

std::string NumberToGeneralText(double Number, const TDecimalSeparator& Separator)
{
    // A whole number of up to 15 digits reads the same in the general format; the integer
    // conversion is many times cheaper, and ratings and lengths nearly always are whole.
    if (Number < 1e15 && std::trunc(Number) == Number && !std::signbit(Number))
    {
        std::array<char, 24> Short; // written before it is read
        const auto Whole = std::to_chars(Short.data(), Short.data() + Short.size(),
                                         static_cast<std::int64_t>(Number));
        return std::string(Short.data(), Whole.ptr);
    }
    TNumberBuffer Buffer{};
    const auto Result = std::to_chars(Buffer.data(), Buffer.data() + Buffer.size(), Number,
                                      std::chars_format::general, 15);
    return WithSeparator(
        std::string_view(Buffer.data(), static_cast<std::size_t>(Result.ptr - Buffer.data())),
        Separator.Text());
}

void AppendGeneralText(std::string& Text, double Number, const TDecimalSeparator& Separator)
{
    // Whole figures, nearly all of them, appended without a string of their own.
    if (Number < 1e15 && std::trunc(Number) == Number && !std::signbit(Number))
    {
        std::array<char, 24> Short; // written before it is read
        const auto Whole = std::to_chars(Short.data(), Short.data() + Short.size(),
                                         static_cast<std::int64_t>(Number));
        Text.append(Short.data(), Whole.ptr);
        return;
    }
    Text += NumberToGeneralText(Number, Separator);
}
