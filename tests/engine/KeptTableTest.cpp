// The tables of permissible currents a calculator keeps by their conditions: a line of the
// same conditions as an earlier one gets the table it would get in a fresh calculator,
// whatever came between, and reports the errors it would report there.

#include "CalcObj.h"
#include "EStrConst.h"
#include "EngineFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <vector>

namespace
{

struct TConditions
{
    const char* Name;
    bool Marine;
    const char* EnvTemp;
    const char* CoreMaxTemp;
    TCoreCount Cores;
    bool Heavy;
    TLoadRegime Regime;
    bool Sheath;
    std::uint8_t Cables;
};

// Neighbours that differ in one input each, and two the tables refuse, each after a line
// of the marine register, whose table a refused line keeps.
const TConditions Cases[] = {
    {"marine base", true, "45", "70", ccThreeFour, false, lrContinuous, false, 1},
    {"marine, hotter room", true, "50", "70", ccThreeFour, false, lrContinuous, false, 1},
    {"marine, hotter core", true, "45", "85", ccThreeFour, false, lrContinuous, false, 1},
    {"marine, one core", true, "45", "70", ccSingle, false, lrContinuous, false, 1},
    {"marine, heavy laying", true, "45", "70", ccThreeFour, true, lrContinuous, false, 1},
    {"marine, intermittent", true, "45", "70", ccThreeFour, false, lrIntermittent, false, 1},
    {"marine, intermittent, sheath", true, "45", "70", ccThreeFour, false, lrIntermittent, true, 1},
    {"marine, three cables", true, "45", "70", ccThreeFour, false, lrContinuous, false, 3},
    {"marine, core below the tables", true, "45", "40", ccThreeFour, false, lrContinuous, false, 1},
    {"marine base after a refused line", true, "45", "70", ccThreeFour, false, lrContinuous, false,
     1},
    {"marine, room above the tables", true, "90", "70", ccThreeFour, false, lrContinuous, false, 1},
    {"river base", false, "45", "70", ccThreeFour, false, lrContinuous, false, 1},
    {"river, cool room", false, "35", "70", ccDouble, false, lrShortTerm30, false, 2},
    {"river, heavy, sheath", false, "50", "65", ccThreeFour, true, lrShortTerm60, true, 1},
};

struct TTableSeen
{
    std::array<std::uint64_t, SectionCount> Bits{};
    TEvents Errors;
};

TTableSeen Build(TCalcCableSection& Calc, const TConditions& Case)
{
    TTableSeen Seen;
    Calc.OnError = [&Seen](std::uint8_t Code) { Seen.Errors.push_back(ErrorEvent(Code)); };
    Calc.SetMarRegister(Case.Marine);
    Calc.SetEnvTemp(Case.EnvTemp);
    Calc.SetIsolMaterial(imNone);
    Calc.SetCoreMaxTemp(Case.CoreMaxTemp);
    Calc.SetCableCores(Case.Cores);
    Calc.SetHeavyLaying(Case.Heavy);
    Calc.SetLoadRegime(Case.Regime);
    Calc.SetMtlCover(Case.Sheath);
    Calc.SetCableCount(Case.Cables);
    Calc.CalcTbl();
    for (TSection Section = 0; Section <= Calc.SectionHighIndex(); ++Section)
    {
        Seen.Bits[Section] = std::bit_cast<std::uint64_t>(Calc.GetRealCurrents()[Section]);
    }
    Calc.OnError = nullptr;
    return Seen;
}

} // namespace

TEST(KeptTableTest, EachConditionGetsTheTableAndErrorsOfAFreshCalculator)
{
    // Each built alone in a calculator of its own; a refused line keeps the table of the
    // line before, so its reference is built after that line, which is kept by another key.
    std::vector<TTableSeen> Fresh;
    for (std::size_t Index = 0; Index < std::size(Cases); ++Index)
    {
        TCalcCableSection Alone;
        Fresh.push_back(Build(Alone, Cases[Index]));
        if (!Fresh.back().Errors.empty() && Index > 0)
        {
            TCalcCableSection After;
            Build(After, Cases[Index - 1]);
            Fresh.back() = Build(After, Cases[Index]);
        }
    }
    TCalcCableSection Shared;
    for (int Round = 0; Round < 3; ++Round)
    {
        for (std::size_t Index = 0; Index < std::size(Cases); ++Index)
        {
            SCOPED_TRACE(std::string(Cases[Index].Name) + ", round " + std::to_string(Round));
            if (Index > 0)
            {
                Build(Shared, Cases[Index - 1]);
            }
            const TTableSeen Seen = Build(Shared, Cases[Index]);
            EXPECT_EQ(Seen.Bits, Fresh[Index].Bits);
            EXPECT_EQ(Seen.Errors, Fresh[Index].Errors);
        }
    }
}

TEST(KeptTableTest, AnErrorIsReportedAgainOnEveryLineThatHasIt)
{
    TCalcCableSection Calc;
    const TConditions& TooCold = Cases[8];
    const TTableSeen First = Build(Calc, TooCold);
    ASSERT_FALSE(First.Errors.empty());
    EXPECT_EQ(First.Errors.front(), ErrorEvent(KVETooSmallCoreTemp));
    EXPECT_EQ(Build(Calc, TooCold).Errors, First.Errors);
}
