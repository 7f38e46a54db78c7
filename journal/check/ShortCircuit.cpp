/*
 * Finds the smallest copper section that withstands a fault until it is cleared, and checks
 * candidate sections against it. ConductorK supplies k or a message saying why there is none; that
 * k goes into TShortCircuit, from which MinimumSection derives the area. The check computes this
 * area once, at construction, because it does not depend on the section being tried.
 */
#include "ShortCircuit.h"

#include "JournalComma.h"
#include "NumberText.h"

#include <cmath>

namespace
{

// √(Qc·(β + 20)/ρ20) of copper, rounded as the published k tables are computed with it.
constexpr double CopperConstant = 226.0;
// β of copper, °C: the reciprocal of its temperature coefficient at 0 °C.
constexpr double CopperBeta = 234.5;

std::string AreaText(double Area)
{
    return NumberToText(Area, 2, JournalComma()) + " мм2";
}

} // namespace

double CopperK(double Initial, double Final)
{
    // From 70 to 160 °C this gives 226 · √ln(394.5 / 304.5), about 115. Final must exceed Initial,
    // or the logarithm is zero or negative; ConductorK tests that before calling.
    return CopperConstant * std::sqrt(std::log((Final + CopperBeta) / (Initial + CopperBeta)));
}

TLineK ConductorK(std::optional<double> Given, TIsolMaterial Material, TTemperature Initial)
{
    // A given k is taken as it is, even when the material is unknown, so this comes before the
    // material tests.
    if (Given)
    {
        return {Given, {}};
    }
    const TFinalTemperature Final = FinalShortCircuitTemps[Material];
    if (Final.Basis == TFinalTempBasis::None)
    {
        return {std::nullopt, "материал изоляции не известен — k для проверки на ток КЗ не "
                              "определить: задайте материал или k"};
    }
    if (Initial >= Final.Celsius)
    {
        return {std::nullopt, "температура жилы " + std::to_string(Initial) +
                                  " °С не ниже конечной температуры при КЗ для «" +
                                  std::string(IsolMaterials[Material]) + "» (" +
                                  std::to_string(Final.Celsius) +
                                  " °С) — стойкость к току КЗ не проверить"};
    }
    return {CopperK(Initial, Final.Celsius), {}};
}

double MinimumSection(const TShortCircuit& Fault)
{
    // A count of zero is treated as one cable. With 10 kA, 0.1 s and k = 115 the result is about
    // 27.5 mm² for one cable and half of that for each of two. K must be set, since its default of
    // zero would be a divisor.
    const double Cables = Fault.CableCount == 0 ? 1.0 : Fault.CableCount;
    return Fault.Current * 1000.0 / Cables * std::sqrt(Fault.Time) / Fault.K;
}

TShortCircuitCheck::TShortCircuitCheck(const TShortCircuit& Fault) : FMinimum(MinimumSection(Fault))
{
}

bool TShortCircuitCheck::Passes(TSection Section) const
{
    return Sections[Section] >= FMinimum;
}

void TShortCircuitCheck::AppendFailure(std::string& Text, TSection /*Section*/) const
{
    Text += "по току КЗ: нужно не меньше ";
    Text += AreaText(FMinimum);
}

std::string TShortCircuitCheck::NoneFits(TSection Highest) const
{
    return "ток КЗ: даже " + SectionWithUnit(Highest) + " меньше нужных " + AreaText(FMinimum);
}
