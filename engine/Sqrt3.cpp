#include "Sqrt3.h"

#include <cmath>
#include <cstdint>
#include <cstring>

// Integer arithmetic on the significands, so every compiler gives the same bits
// whatever its long double is (a double with MSVC, 128 bits on ARM Linux).

namespace
{

// √3 = Sqrt3Significand × 2^-63, rounded to the nearest 64-bit significand.
constexpr std::uint64_t Sqrt3Significand = 0xDDB3D742C265539Eu;
constexpr int Sqrt3Exponent = -63;
constexpr std::uint64_t TopBit = std::uint64_t{1} << 63;

// A positive number Significand × 2^Exponent whose significand has its top bit set.
struct TWide
{
    std::uint64_t Significand;
    int Exponent;
};

// The bits below a 64-bit significand that rounding needs: the first of them and
// whether any other is set.
struct TRest
{
    bool Half;
    bool Sticky;
};

// The load's figures are normal doubles: their significand and exponent read off their
// bits, as frexp would give them, at a fraction of its cost.
TWide Unpack(double Magnitude)
{
    constexpr int MantissaBits = 52;
    std::uint64_t Bits = 0;
    static_assert(sizeof(Bits) == sizeof(Magnitude));
    std::memcpy(&Bits, &Magnitude, sizeof(Bits));
    const auto Biased = static_cast<int>((Bits >> MantissaBits) & 0x7FFU);
    if (Biased != 0)
    {
        const std::uint64_t Significand =
            (Bits & ((std::uint64_t{1} << MantissaBits) - 1)) | (std::uint64_t{1} << MantissaBits);
        return {Significand << 11U, Biased - 1022 - 64};
    }
    int Exponent = 0;
    const double Fraction = std::frexp(Magnitude, &Exponent); // in [0.5, 1)
    return {static_cast<std::uint64_t>(std::ldexp(Fraction, 64)), Exponent - 64};
}

// Round to nearest, ties to even.
TWide RoundToSignificand(TWide Value, TRest Rest)
{
    if (Rest.Half && (Rest.Sticky || (Value.Significand & 1u) != 0))
    {
        ++Value.Significand;
        if (Value.Significand == 0)
            return {TopBit, Value.Exponent + 64};
    }
    return Value;
}

TWide Multiply(TWide A, TWide B)
{
    constexpr std::uint64_t LowHalf = 0xFFFFFFFFu;
    const std::uint64_t A0 = A.Significand & LowHalf;
    const std::uint64_t A1 = A.Significand >> 32;
    const std::uint64_t B0 = B.Significand & LowHalf;
    const std::uint64_t B1 = B.Significand >> 32;
    const std::uint64_t P00 = A0 * B0;
    const std::uint64_t P01 = A0 * B1;
    const std::uint64_t P10 = A1 * B0;
    const std::uint64_t Middle = (P00 >> 32) + (P01 & LowHalf) + (P10 & LowHalf);
    const std::uint64_t Low = (Middle << 32) | (P00 & LowHalf);
    const std::uint64_t High = A1 * B1 + (P01 >> 32) + (P10 >> 32) + (Middle >> 32);
    const int Exponent = A.Exponent + B.Exponent + 64;
    // Both factors lie in [2^63, 2^64), so the product has its top bit at 127 or 126.
    if ((High & TopBit) != 0)
        return RoundToSignificand({High, Exponent}, {(Low & TopBit) != 0, (Low << 1) != 0});
    return RoundToSignificand({(High << 1) | (Low >> 63), Exponent - 1},
                              {(Low & (TopBit >> 1)) != 0, (Low << 2) != 0});
}

__extension__ using TUnsigned128 = unsigned __int128;

// The quotient's 64 bits, its top one set, from one 128-bit division: A/B lies in
// (1/2, 2), so A shifted by 63 bits, or by 64 when A < B, gives them; the remainder
// gives the bit after them and whether any other is left.
TWide Divide(TWide A, TWide B)
{
    const int FractionBits = A.Significand >= B.Significand ? 63 : 64;
    const TUnsigned128 Dividend = static_cast<TUnsigned128>(A.Significand)
                                  << static_cast<unsigned>(FractionBits);
    const auto Quotient = static_cast<std::uint64_t>(Dividend / B.Significand);
    const TUnsigned128 Twice = (Dividend % B.Significand) << 1U;
    const bool Half = Twice >= B.Significand;
    const bool Sticky = (Half ? Twice - B.Significand : Twice) != 0;
    return RoundToSignificand({Quotient, A.Exponent - B.Exponent - FractionBits}, {Half, Sticky});
}

// Rounds to the nearest double, ties to even, subnormals and overflow included.
double ToDouble(TWide Value)
{
    constexpr int DoubleBits = 53;
    constexpr int MinNormalExponent = -1022;
    const int TopExponent = Value.Exponent + 63;
    int Dropped = 64 - DoubleBits;
    if (TopExponent < MinNormalExponent)
        Dropped += MinNormalExponent - TopExponent;
    if (Dropped > 64)
        return 0.0;
    std::uint64_t Kept = 0;
    TRest Rest{(Value.Significand & TopBit) != 0, (Value.Significand << 1) != 0};
    if (Dropped < 64)
    {
        Kept = Value.Significand >> Dropped;
        const std::uint64_t Below = Value.Significand & ((std::uint64_t{1} << Dropped) - 1);
        const std::uint64_t Half = std::uint64_t{1} << (Dropped - 1);
        Rest = {(Below & Half) != 0, (Below & (Half - 1)) != 0};
    }
    if (Rest.Half && (Rest.Sticky || (Kept & 1u) != 0))
        ++Kept;
    // Kept has at most 54 bits, so the double holds it exactly; ldexp only scales. A power
    // of two that is a normal double scales it the same in one multiplication, rounded as
    // ldexp rounds.
    const int Scale = Value.Exponent + Dropped;
    if (Scale >= MinNormalExponent && Scale <= 1023)
    {
        const std::uint64_t PowerBits = static_cast<std::uint64_t>(Scale + 1023) << 52U;
        double Power = 0.0;
        std::memcpy(&Power, &PowerBits, sizeof(Power));
        return static_cast<double>(Kept) * Power;
    }
    return std::ldexp(static_cast<double>(Kept), Scale);
}

template <class TStep> double ApplySqrt3(double Value, TStep Step)
{
    if (Value == 0.0 || !std::isfinite(Value))
        return Value;
    const TWide Result = Step(Unpack(std::fabs(Value)), TWide{Sqrt3Significand, Sqrt3Exponent});
    return std::copysign(ToDouble(Result), Value);
}

} // namespace

double TimesSqrt3(double Value)
{
    return ApplySqrt3(Value, Multiply);
}

double BySqrt3(double Value)
{
    return ApplySqrt3(Value, Divide);
}
