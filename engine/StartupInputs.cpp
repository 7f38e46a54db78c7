/*
 * Brings a calculator to the window's opening state by passing the StartupInputs values through
 * its setters, and adds catalogue lines with their temperatures; the setters change one another's
 * fields, so their order matters.
 */
#include "StartupInputs.h"

#include <utility>

void ApplyStartupInputs(TCalcCableSection& Calc)
{
    const TStartupInputs& Start = StartupInputs;
    Calc.SetSectionCalc(true);
    Calc.SetMarRegister(Start.MarRegister);
    Calc.SetEnvTemp(Start.EnvTemp);
    Calc.SetHeavyLaying(Start.HeavyLaying);
    Calc.SetCable("");
    Calc.SetSection(Start.Section);
    Calc.SetIsolMaterial(Start.IsolMaterial);
    // Must follow the material, because a material other than imNone would overwrite this
    // temperature.
    Calc.SetCoreMaxTemp(Start.CoreMaxTemp);
    Calc.SetCableCores(Start.Cores);
    Calc.SetLoadRegime(Start.LoadRegime);
    Calc.SetMtlCover(Start.MtlCover);
    Calc.SetPower(Start.Power);
    Calc.SetCurrent(Start.Current);
    Calc.SetVoltage(Start.Voltage);
    Calc.SetPowerFactor(Start.PowerFactor);
    Calc.SetCurrentSort(Start.CurrentSort);
    Calc.SetPhaseCount(Start.Phases);
    Calc.SetDigits(Start.Digits);
}

void AppendCatalogueBrand(TCalcCableSection& Calc, std::string Brand, std::string Material,
                          TTemperature Temperature)
{
    // Taken before the append, the size is the new line's position: with three lines present, the
    // new one is 3.
    const auto Index = static_cast<std::int32_t>(Calc.GetCables().size());
    Calc.AppendCatalogueEntry(std::move(Brand), std::move(Material));
    Calc.SetCableTemperatures(Index, Temperature);
}
