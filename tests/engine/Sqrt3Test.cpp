// The two √3 steps, held bit for bit to what an x87 80-bit long double gave on
// x86-64: the exact result rounded to 64 significant bits, then to a double. The
// table was recorded from that build; it includes inputs where rounding once to a
// double would give a different last bit, and subnormal, huge and negative values.

#include "Sqrt3.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

namespace
{
// Expected product where Value × √3 passes the largest double, and both results of an infinite
// input.
constexpr double Inf = std::numeric_limits<double>::infinity();

// One input with both recorded results. A row serves two functions, so changing Value means that
// both results must be recorded anew.
struct TSqrt3Case
{
    const char* Name;
    double Value;
    double Times; // Value × √3
    double By;    // Value / √3
};

// Hexadecimal literals spell the bits exactly, so no decimal conversion can shift the last one.
// The subnormal rows show the rounding in units of the smallest subnormal: 3 units × √3 = 5.196,
// stored as 5, and 3 / √3 = 1.732, stored as 2.
const TSqrt3Case Sqrt3Cases[] = {
    {"zero", 0x0p+0, 0x0p+0, 0x0p+0},
    {"negative zero", -0x0p+0, -0x0p+0, -0x0p+0},
    {"one", 0x1p+0, 0x1.bb67ae8584caap+0, 0x1.279a74590331cp-1},
    {"minus one", -0x1p+0, -0x1.bb67ae8584caap+0, -0x1.279a74590331cp-1},
    {"three-phase power", 0x1.71eb851eb851fp+1, 0x1.405c30a6de05ap+2, 0x1.ab259633d2b23p+0},
    {"three-phase current", 0x1.ef5b254032b97p+4, 0x1.acfdac6a319d3p+5, 0x1.1dfe72f17668dp+4},
    {"twice rounded product (up)", 0x1.32e497e7ccebcp+1, 0x1.09c6ef0756896p+2,
     0x1.625e9409c8b72p+0},
    {"twice rounded product (down)", 0x1.a087ef21d894p+1, 0x1.68b9f6bb35cf2p+2,
     0x1.e0f7f3a447beep+0},
    {"twice rounded product, negative", -0x1.6001299d73f2fp+1, -0x1.30d849b9cbbdp+2,
     -0x1.9675b7a264fbfp+0},
    {"twice rounded quotient (up)", 0x1.36acc2b16ab04p+1, 0x1.0d0d641b671edp+2,
     0x1.66bc8579ded3cp+0},
    {"twice rounded quotient (down)", 0x1.fafb58cc01049p+1, 0x1.b70f23b480e1p+2,
     0x1.24b4c27855eb6p+1},
    {"twice rounded quotient, negative", -0x1.c45f5e3686683p+1, -0x1.87c41f6602615p+2,
     -0x1.052d6a4401964p+1},
    {"smallest subnormal", 0x0.0000000000001p-1022, 0x0.0000000000002p-1022,
     0x0.0000000000001p-1022},
    {"three smallest subnormals", 0x0.0000000000003p-1022, 0x0.0000000000005p-1022,
     0x0.0000000000002p-1022},
    {"largest subnormal", 0x0.fffffffffffffp-1022, 0x1.bb67ae8584ca9p-1022,
     0x0.93cd3a2c8198ep-1022},
    {"subnormal", 0x0.123456789abcdp-1022, 0x0.1f87f11a8fb35p-1022, 0x0.0a82a5b3853bcp-1022},
    {"negative subnormal", -0x0.00000fedcba98p-1022, -0x0.00001b96f2f73p-1022,
     -0x0.0000093250fd1p-1022},
    {"smallest normal", 0x1p-1022, 0x1.bb67ae8584caap-1022, 0x0.93cd3a2c8198ep-1022},
    {"just above the smallest normal", 0x1.0000000000001p-1022, 0x1.bb67ae8584cacp-1022,
     0x0.93cd3a2c8198fp-1022},
    {"largest double", 0x1.fffffffffffffp+1023, Inf, 0x1.279a74590331cp+1023},
    {"negative largest double", -0x1.fffffffffffffp+1023, -Inf, -0x1.279a74590331cp+1023},
    {"huge", 0x1.1ccf385ebc8ap+1023, 0x1.ed4df0150215ap+1023, 0x1.48dea00e0163cp+1022},
    {"huge, product near the top", 0x1.2p+1023, 0x1.f2d4a4563564p+1023, 0x1.4c8dc2e42398p+1022},
    {"tiny", 0x1.56e1fc2f8f359p-997, 0x1.28f1f70999505p-996, 0x1.8bed496221c06p-998},
    {"large", 0x1.c12218377de4p+46, 0x1.84f5f36798a95p+47, 0x1.034ea2451070ep+46},
    {"infinity", Inf, Inf, Inf},
    {"negative infinity", -Inf, -Inf, -Inf},
    {"random subnormal 0", 0x0.0ad43d3052599p-1022, 0x0.12c1a8a9246acp-1022,
     0x0.06408d8db6ce4p-1022},
    {"random subnormal 1", -0x0.84003b8eeef7ap-1022, -0x0.e4a1dd254f1b6p-1022,
     -0x0.4c35f461c5092p-1022},
    {"random subnormal 2", -0x0.0f368dd58f998p-1022, -0x0.1a5990c2a40e7p-1022,
     -0x0.08c8859636af8p-1022},
    {"random subnormal 3", -0x0.bb6a8cd13ef86p-1022, -0x1.449d4950eb70dp-1022,
     -0x0.6c346dc5a3d04p-1022},
    {"random subnormal 4", 0x0.5aae226c7ee6dp-1022, 0x0.9d100f734027bp-1022,
     0x0.345aafd115629p-1022},
    {"random subnormal 5", -0x0.098dc7cd3a172p-1022, -0x0.108c374ee0836p-1022,
     -0x0.0584126fa02bdp-1022},
    {"random 0", 0x1.3786bd463ecccp+239, 0x1.0dca2a8f6296ep+240, 0x1.67b838bf2e1e8p+238},
    {"random 1", 0x1.c15c554f39b92p+873, 0x1.8528630ec5e79p+874, 0x1.03704209d945p+873},
    {"random 2", -0x1.c850fc52032ebp+306, -0x1.8b2e7a263d637p+307, -0x1.0774516ed397ap+306},
    {"random 3", -0x1.064eba503a6c9p-712, -0x1.c65478e81cfafp-712, -0x1.2ee2fb4568a75p-713},
    {"random 4", -0x1.ba7632267706ep-734, -0x1.7f2eddfcec3a2p-733, -0x1.fee927fbe5a2dp-735},
    {"random 5", -0x1.a90a188e7b2b3p+794, -0x1.70184ea87df05p+795, -0x1.eacb138b5295bp+793},
};

// Bits, so that 0 and -0 differ and a last-bit slip shows.
std::uint64_t Bits(double Value)
{
    return std::bit_cast<std::uint64_t>(Value);
}

TEST(Sqrt3Test, GivesTheRecordedBits)
{
    for (const TSqrt3Case& Case : Sqrt3Cases)
    {
        // Adds the row's name to a failure. The checks are EXPECT, so one bad row does not hide
        // the ones after it.
        SCOPED_TRACE(Case.Name);
        EXPECT_EQ(Bits(TimesSqrt3(Case.Value)), Bits(Case.Times)) << std::hexfloat << Case.Value;
        EXPECT_EQ(Bits(BySqrt3(Case.Value)), Bits(Case.By)) << std::hexfloat << Case.Value;
    }
}

TEST(Sqrt3Test, NotANumberStaysNotANumber)
{
    // NaN is unequal to itself, so the check asks isnan and leaves the sign and payload of the
    // result open.
    EXPECT_TRUE(std::isnan(TimesSqrt3(std::nan(""))));
    EXPECT_TRUE(std::isnan(BySqrt3(std::nan(""))));
}

} // namespace

// x87's long double divides to 64 significant bits and converts to a double once more, as
// the step is held to: over many values of every magnitude the two agree bit for bit.
TEST(Sqrt3Test, DividesAsALongDoubleDoes)
{
    // With 53 or 113 digits the reference would round at another place and could differ in the
    // last bit. This is no template, so the rest is still compiled there; GTEST_SKIP returns
    // before it runs.
    if constexpr (std::numeric_limits<long double>::digits != 64)
    {
        GTEST_SKIP() << "no 64-bit long double here";
    }
    // √3 as a 64-bit integer times 2^-63, which gives 1.7320508. The top bit of the integer is
    // set, so it fills the 64-bit significand exactly, and ldexp changes the exponent alone.
    const long double Sqrt3 = std::ldexp(static_cast<long double>(0xDDB3D742C265539EULL), -63);
    // A fixed start gives the same values on each run, so a failure can be repeated.
    std::uint64_t Seed = 0x243F6A8885A308D3U;
    for (int Index = 0; Index < 200000; ++Index)
    {
        // Unsigned arithmetic wraps modulo 2^64, so the overflow here is well defined and part of
        // the generator.
        Seed = Seed * 6364136223846793005U + 1442695040888963407U;
        // The mask clears the sign and the lowest exponent bit. The exponent field is then even
        // and at most 2046, never the 2047 of infinity and NaN, while 0 still gives subnormals:
        // 0x7FF0000000000001 becomes 0x7FE0000000000001.
        const double Value = std::bit_cast<double>(Seed & 0x7FEFFFFFFFFFFFFFU);
        // The quotient is rounded to 64 bits first and to a double by the outer cast. Dividing as
        // double would round once and lose the effect under test.
        const double Expected = static_cast<double>(static_cast<long double>(Value) / Sqrt3);
        ASSERT_EQ(std::bit_cast<std::uint64_t>(BySqrt3(Value)),
                  std::bit_cast<std::uint64_t>(Expected))
            << std::hexfloat << Value;
        // Rounding to nearest treats both signs alike, so the negated input must give the negated
        // result.
        ASSERT_EQ(std::bit_cast<std::uint64_t>(BySqrt3(-Value)),
                  std::bit_cast<std::uint64_t>(-Expected));
    }
}

// The same for the product, at every magnitude, subnormal and overflowing ones included.
TEST(Sqrt3Test, MultipliesAsALongDoubleDoes)
{
    if constexpr (std::numeric_limits<long double>::digits != 64)
    {
        GTEST_SKIP() << "no 64-bit long double here";
    }
    const long double Sqrt3 = std::ldexp(static_cast<long double>(0xDDB3D742C265539EULL), -63);
    std::uint64_t Seed = 0x13198A2E03707344U;
    for (int Index = 0; Index < 200000; ++Index)
    {
        Seed = Seed * 6364136223846793005U + 1442695040888963407U;
        const double Value = std::bit_cast<double>(Seed & 0x7FEFFFFFFFFFFFFFU);
        // The wider exponent range of the long double still holds a product above the largest
        // double; the outer cast then turns it into infinity, which TimesSqrt3 must return as
        // well.
        const double Expected = static_cast<double>(static_cast<long double>(Value) * Sqrt3);
        ASSERT_EQ(std::bit_cast<std::uint64_t>(TimesSqrt3(Value)),
                  std::bit_cast<std::uint64_t>(Expected))
            << std::hexfloat << Value;
        ASSERT_EQ(std::bit_cast<std::uint64_t>(TimesSqrt3(-Value)),
                  std::bit_cast<std::uint64_t>(-Expected));
    }
}
