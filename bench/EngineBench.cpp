// What the window asks of the engine on every edit: a full recalculation after a cable
// condition changed, and the parsing of the texts it passes.

#include "CalcObj.h"
#include "NumberText.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string_view>

namespace
{

// The calculator as the window leaves it after start-up, with its handlers attached.
void StartUp(TCalcCableSection& Calc, bool MarRegister)
{
    Calc.SetMarRegister(MarRegister);
    Calc.SetEnvTemp("47");
    Calc.SetCoreMaxTemp("80");
    Calc.SetCableCores(ccDouble);
    Calc.SetLoadRegime(lrIntermittent);
    Calc.SetPowerCalc(false);
    Calc.SetPower("55");
    Calc.SetPowerFactor("0.85");
    Calc.OnCalculate = [](TValue Value) { benchmark::DoNotOptimize(Value); };
    Calc.OnSecCalculate = [](TSecValue Value) { benchmark::DoNotOptimize(Value); };
    Calc.OnError = [](std::uint8_t Code) { benchmark::DoNotOptimize(Code); };
}

void Recalculate(benchmark::State& State, bool MarRegister)
{
    TCalcCableSection Calc;
    StartUp(Calc, MarRegister);
    for (auto _ : State)
    {
        Calc.CalcTbl();
        Calc.Calculate();
        benchmark::DoNotOptimize(Calc.GetRealCurrents());
    }
}

void BM_RecalculateMarine(benchmark::State& State)
{
    Recalculate(State, true);
}
BENCHMARK(BM_RecalculateMarine);

void BM_RecalculateRiver(benchmark::State& State)
{
    Recalculate(State, false);
}
BENCHMARK(BM_RecalculateRiver);

// One whole edit of the ambient temperature: the setter, the rebuild and the selection.
void BM_EditEnvTempMarine(benchmark::State& State)
{
    TCalcCableSection Calc;
    StartUp(Calc, true);
    for (auto _ : State)
    {
        Calc.SetEnvTemp("47");
        Calc.CalcTbl();
        Calc.Calculate();
        benchmark::DoNotOptimize(Calc.GetSection());
    }
}
BENCHMARK(BM_EditEnvTempMarine);

void BM_StrToNum(benchmark::State& State, std::string_view Text)
{
    SetDecimalSeparator(",");
    double Number = 0.0;
    for (auto _ : State)
    {
        benchmark::DoNotOptimize(TextToNumber(Text, Number));
        benchmark::DoNotOptimize(Number);
    }
}
BENCHMARK_CAPTURE(BM_StrToNum, Voltage, std::string_view("380"));
BENCHMARK_CAPTURE(BM_StrToNum, PowerFactor, std::string_view("0,85"));
BENCHMARK_CAPTURE(BM_StrToNum, Current, std::string_view("17,875"));
BENCHMARK_CAPTURE(BM_StrToNum, BlanksAndExponent, std::string_view(" 1e3 "));
BENCHMARK_CAPTURE(BM_StrToNum, NotANumber, std::string_view("abc"));

void BM_NumToStr(benchmark::State& State)
{
    SetDecimalSeparator(",");
    for (auto _ : State)
        benchmark::DoNotOptimize(NumberToText(17.874621, 3));
}
BENCHMARK(BM_NumToStr);

} // namespace
