#pragma once

// A copper conductor withstanding a short circuit until the protection clears it, by the
// adiabatic method (IEC 60364-4-43 434.5.2): the conductor, at its maximal permissible
// temperature θi when the fault begins, must not pass the final short-circuit temperature
// θf of its insulation, which it does not while
//   S ≥ S_min = I_k·√t / k,   k = 226·√ln((θf + 234.5) / (θi + 234.5))
// (k by IEC 60364-5-54 Annex A with copper's constants). The tabulated final temperatures
// hold for faults up to 5 s (IEC 60724); beyond that heat leaves the conductor during the
// fault and the method does not apply. Each of n parallel cables is taken to carry I_k / n.

#include "CalcTypes.h"
#include "SectionCheck.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

// How far a final temperature is borne out by the published tables.
enum class TFinalTempBasis
{
    None,         // no material: no final temperature
    Standard,     // a value of the standards' tables
    Proposed,     // no standard gives one: taken from the nearest material that has one
    NotConfirmed, // a related standard value, not confirmed for this insulation
};

struct TFinalTemperature
{
    TTemperature Celsius = 0;
    TFinalTempBasis Basis = TFinalTempBasis::None;
};

// θf of each insulation material for conductors up to 300 mm², °C, by TIsolMaterial.
inline constexpr std::array<TFinalTemperature, IsolMaterialCount> FinalShortCircuitTemps = {{
    {0, TFinalTempBasis::None},       // Неопределенный
    {160, TFinalTempBasis::Standard}, // Поливинилхлорид: PVC
    {200, TFinalTempBasis::Standard}, // Резина: 60 °C rubber
    {160, TFinalTempBasis::Standard}, // Поливинилхлорид теплостойкий: 90 °C PVC
    {220, TFinalTempBasis::Standard}, // Резина теплостойкая: 85 °C rubber
    {220, TFinalTempBasis::Standard}, // Бутиловая резина
    {160, TFinalTempBasis::Proposed}, // Лакоткань: as heat-resistant PVC
    {220, TFinalTempBasis::Proposed}, // Асбестоткань: as 85 °C rubber
    {220, TFinalTempBasis::Proposed}, // Лакостекло: as asbestos cloth
    {250, TFinalTempBasis::Standard}, // Этиленпропиленовая резина: EPR
    {250, TFinalTempBasis::Standard}, // Полиэтилен сетчатой структуры: XLPE
    {250, TFinalTempBasis::Standard}, // Минеральная изоляция: bare MI
    {350, TFinalTempBasis::Standard}, // Силиконовая резина
    {350, TFinalTempBasis::Standard}, // Кремнийорганическая резина: silicone
    {150, TFinalTempBasis::NotConfirmed}, // Полиэтиленовая изоляция: PE as a sheath
}};

// Clearing times beyond this are not adiabatic, s.
inline constexpr double MaxAdiabaticTime = 5.0;

// k of a copper conductor from its initial and final temperatures, °C; unrounded.
double CopperK(double Initial, double Final);

// The k of a line: the one given, else the copper formula's from the material's final
// temperature and the conductor's maximal temperature; a message when neither is known.
struct TLineK
{
    std::optional<double> K;
    std::string Problem; // UTF-8, when no k
};
TLineK ConductorK(std::optional<double> Given, TIsolMaterial Material, TTemperature Initial);

struct TShortCircuit
{
    double Current = 0.0; // prospective, at the supply end of the feeder, kA r.m.s.
    double Time = 0.0;    // clearing time of the protection, s
    std::uint8_t CableCount = 1;
    double K = 0.0;
};

// S_min of each cable of the feeder, mm².
double MinimumSection(const TShortCircuit& Fault);

class TShortCircuitCheck final : public TSectionCheck
{
public:
    explicit TShortCircuitCheck(const TShortCircuit& Fault);

    double Minimum() const { return FMinimum; }

    bool Passes(TSection Section) const override;
    void AppendFailure(std::string& Text, TSection Section) const override;
    std::string NoneFits(TSection Highest) const override;

private:
    double FMinimum;
};
