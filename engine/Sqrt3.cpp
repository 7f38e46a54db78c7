#include "Sqrt3.h"

#include <numbers>

namespace
{
constexpr long double Sqrt3 = std::numbers::sqrt3_v<long double>;
} // namespace

double TimesSqrt3(double Value)
{
    return static_cast<double>(Value * Sqrt3);
}

double BySqrt3(double Value)
{
    return static_cast<double>(Value / Sqrt3);
}
