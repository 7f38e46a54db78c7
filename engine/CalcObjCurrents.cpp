// The permissible currents of the feeder per cross-section and the selection of the
// cross-section that carries the load.

#include "CalcObj.h"

#include "EStrConst.h"
#include "Tables.h"

#include <algorithm>
#include <optional>

namespace
{

// Position of the largest heading not above Temperature, searched from the top;
// the caller has made sure that the first heading is not above it.
template <typename THeadings>
std::size_t LargestNotAbove(const THeadings& Headings, TTemperature Temperature)
{
    std::size_t Position = Headings.size() - 1;
    while (Position > 0 && Headings[Position] > Temperature)
        --Position;
    return Position;
}

// Position of the smallest heading not below Temperature, searched from First upward;
// the caller has made sure that the last heading is not below it.
template <typename THeadings>
std::size_t SmallestNotBelow(const THeadings& Headings, TTemperature Temperature,
                             std::size_t First = 0)
{
    std::size_t Position = First;
    while (Headings[Position] < Temperature)
        ++Position;
    return Position;
}

template <typename TTable>
float RegimeFactor(const TTable& Table, TSection ASection, TLoadRegime Regime, bool Entry)
{
    if (Regime == lrContinuous)
        return 1.0F;
    // The river table has no 300 mm²: no current is permitted for a section it lacks.
    if (ASection >= Table.size())
        return 0.0F;
    return Table[ASection][Regime - lrIntermittent][Entry];
}

} // namespace

// ------------------------------------------------------------------ marine lookups

float TCalcCableSection::MCorrFactor1() const
{
    return MCorrFactor1Table[FNumOfCores];
}

float TCalcCableSection::MCorrFactor2(TSection ASection) const
{
    // The marine table is read with the sheath condition negated.
    return RegimeFactor(MTable4, ASection, FLoadRegime, !FMtlCover);
}

float TCalcCableSection::MCorrFactor3() const
{
    if (FCoreMaxTemp < MTable5Rows.front())
    {
        DoError(KVETooSmallCoreTemp);
        return 0.0F;
    }
    const std::size_t Row = LargestNotAbove(MTable5Rows, FCoreMaxTemp);
    if (FEnvTemp > MTable5Columns.back())
    {
        DoError(KVETooBigEnvTemp);
        return 0.0F;
    }
    const std::size_t Column = SmallestNotBelow(MTable5Columns, FEnvTemp);
    return MTable5[Row][Column];
}

float TCalcCableSection::MCorrFactor4() const
{
    return FHeavyLayng ? MHeavyLayingFactor : 1.0F;
}

std::uint8_t TCalcCableSection::MTable1Col() const
{
    if (FCoreMaxTemp < MTable1Columns.front())
    {
        DoError(KVETooSmallCoreTemp);
        return NoTableIndex;
    }
    return static_cast<std::uint8_t>(LargestNotAbove(MTable1Columns, FCoreMaxTemp));
}

// ------------------------------------------------------------------- river lookups

float TCalcCableSection::RCorrFactor1(TSection ASection) const
{
    return RegimeFactor(RTable2, ASection, FLoadRegime, FMtlCover);
}

float TCalcCableSection::RCorrFactor2() const
{
    if (FCoreMaxTemp < RTable3Rows.front())
    {
        DoError(KVETooSmallCoreTemp);
        return 0.0F;
    }
    const std::size_t Row = LargestNotAbove(RTable3Rows, FCoreMaxTemp);
    if (FEnvTemp > RTable3Columns.back())
    {
        DoError(KVETooBigEnvTemp);
        return 0.0F;
    }
    if (FEnvTemp <= RUncorrectedEnvTemp)
        return 1.0F;
    return RTable3[Row][SmallestNotBelow(RTable3Columns, FEnvTemp)];
}

std::uint8_t TCalcCableSection::RTable1Num() const
{
    if (FCoreMaxTemp < RTable1Numbers.front())
    {
        DoError(KVETooSmallCoreTemp);
        return NoTableIndex;
    }
    return static_cast<std::uint8_t>(LargestNotAbove(RTable1Numbers, FCoreMaxTemp));
}

// ------------------------------------------------------------- the current table

void TCalcCableSection::CalcTbl()
{
    DoRealCurrentTable();
}

void TCalcCableSection::DoRealCurrentTable()
{
    const std::uint64_t Conditions = TableConditions();
    if (const auto Kept = FKeptTables.find(Conditions); Kept != FKeptTables.end())
    {
        const TSection Highest = SectionHighIndex();
        for (TSection Section = 0; Section <= Highest; ++Section)
            FRealCurrents[Section] = Kept->second[Section] * FCableCount;
        return;
    }
    std::array<double, SectionCount> Currents{};
    if (!BuildTable(Currents))
        return;
    if (FKeptTables.size() == KeptTables)
        FKeptTables.clear();
    FKeptTables.emplace(Conditions, Currents);
}

std::uint64_t TCalcCableSection::TableConditions() const
{
    static_assert(sizeof(TTemperature) <= 2 && sizeof(TCoreCount) == 1 && sizeof(TLoadRegime) == 1);
    return std::uint64_t{FMarRegister} | std::uint64_t{FHeavyLayng} << 1U |
           std::uint64_t{FMtlCover} << 2U | std::uint64_t{FNumOfCores} << 8U |
           std::uint64_t{FLoadRegime} << 16U | std::uint64_t{FEnvTemp} << 24U |
           std::uint64_t{FCoreMaxTemp} << 40U;
}

bool TCalcCableSection::BuildTable(std::array<double, SectionCount>& Currents)
{
    // Every lookup anew for every section, the factors before the column or block:
    // a failing lookup reports once per section. The factors that do not depend on the
    // section are taken once when the first section's lookups report nothing, since they
    // would give every other section the same values without a report either.
    const std::size_t ErrorsAtStart = ErrorsReported();
    std::optional<TSectionFreeFactors> Shared;
    for (TSection Section = 0; Section <= SectionHighIndex(); ++Section)
    {
        TSectionFreeFactors Factors;
        if (Shared)
        {
            Factors = *Shared;
        }
        else
        {
            const std::size_t ErrorsBefore = ErrorsReported();
            Factors = FMarRegister ? MarineFactors() : RiverFactors();
            if (ErrorsReported() == ErrorsBefore)
                Shared = Factors;
        }
        // Below the tables' conductor temperatures the section keeps its current.
        if (Factors.Column == NoTableIndex)
            continue;
        Currents[Section] =
            FMarRegister ? MarineCurrent(Section, Factors) : RiverCurrent(Section, Factors);
        FRealCurrents[Section] = Currents[Section] * FCableCount;
    }
    return ErrorsReported() == ErrorsAtStart;
}

TCalcCableSection::TSectionFreeFactors TCalcCableSection::MarineFactors() const
{
    TSectionFreeFactors Factors;
    Factors.Cores = MCorrFactor1();
    Factors.Temperature = MCorrFactor3();
    Factors.Laying = MCorrFactor4();
    Factors.Column = MTable1Col();
    return Factors;
}

TCalcCableSection::TSectionFreeFactors TCalcCableSection::RiverFactors() const
{
    TSectionFreeFactors Factors;
    Factors.Temperature = RCorrFactor2();
    Factors.Column = RTable1Num();
    return Factors;
}

double TCalcCableSection::MarineCurrent(TSection ASection, const TSectionFreeFactors& Factors) const
{
    double Factor = MCorrFactor2(ASection);
    Factor *= Factors.Cores;
    Factor *= Factors.Temperature;
    Factor *= Factors.Laying;
    return MTable1[ASection][Factors.Column] * Factor;
}

double TCalcCableSection::RiverCurrent(TSection ASection, const TSectionFreeFactors& Factors) const
{
    double Factor = RCorrFactor1(ASection);
    Factor *= Factors.Temperature;
    return RTable1[Factors.Column][ASection][FNumOfCores][FHeavyLayng] * Factor;
}

// ------------------------------------------------------------------ calculating

void TCalcCableSection::Calculate()
{
    if (FSectionCalc)
        SelectSection();
    else
        LoadForSection();
}

void TCalcCableSection::SelectSection()
{
    TCalcPwrCrnt::Calculate();
    const double Load = Current();
    const TSection Highest = SectionHighIndex();
    // Written so that a load that is not a number fails too.
    if (!(FRealCurrents[Highest] >= Load))
    {
        DoError(KVETooBigCurrent);
        return;
    }
    TSection Section = 0;
    while (!(FRealCurrents[Section] >= Load))
        ++Section;
    FSection = Section;
    DoChange(cvSection);
}

void TCalcCableSection::LoadForSection()
{
    if (FSection <= SectionHighIndex())
        SetCurrentValue(FRealCurrents[FSection]);
    TCalcPwrCrnt::Calculate();
    DoCalculate(cvCurrent);
}
