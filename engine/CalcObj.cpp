/*
 * Converts between the power and current of a load, on top of shared number text, digit count and
 * error reporting. Text setters parse into a field and drop the calculated flag; Calculate then
 * derives one quantity from the other as FPowerCalc directs, announces it, and raises the flag
 * last. Errors are reported through a callback while the computation runs on, with a failed result
 * settled at 0.
 */
#include "CalcObj.h"

#include "EStrConst.h"
#include "NumberText.h"
#include "Sqrt3.h"

#include <cmath>

// ------------------------------------------------------------------------- TCalc

TCalc::TCalc(std::uint8_t ADigits) : FDigits(ADigits <= MaxNumOfDigits ? ADigits : 0) {}

// A count above MaxNumOfDigits is reported and the old one stays in force; OnDigitsChange fires in
// both cases.
void TCalc::SetDigits(std::uint8_t Value)
{
    if (Value > MaxNumOfDigits)
        DoError(KVETooBigDigitCount);
    else
        FDigits = Value;
    if (OnDigitsChange)
        OnDigitsChange();
}

void TCalc::Calculate()
{
    FCalculated = true;
}

std::string TCalc::NumToStr(double ANum, std::uint8_t ADigits) const
{
    return NumberToText(ANum, ADigits == 255 ? FDigits : ADigits, Separator());
}

std::uint8_t TCalc::StrToNum(std::string_view AString, double& ANum)
{
    FCalculated = false;
    return TextToNumber(AString, ANum, Separator());
}

void TCalc::DoError(std::uint8_t ErrorIndex) const
{
    // Counted even when no handler is set, so comparing ErrorsReported before and after a lookup
    // works without OnError.
    ++FErrorsReported;
    if (OnError)
        OnError(ErrorIndex);
}

// ------------------------------------------------------------------ TCalcPwrCrnt

TCalcPwrCrnt::TCalcPwrCrnt(double AVoltage, TCurrentSort ACurrentSort, TPhaseCount APhaseCount,
                           std::uint8_t ADigits)
    : TCalc(ADigits), FPowerCalc(true), FPower(0.0), FCurrent(0.0), FVoltage(AVoltage),
      FPowerFactor(1.0), FCurrentSort(ACurrentSort), FPhaseCount(APhaseCount)
{
}

std::string TCalcPwrCrnt::GetPower() const
{
    return NumToStr(FPower);
}

std::string TCalcPwrCrnt::GetCurrent() const
{
    return NumToStr(FCurrent);
}

std::string TCalcPwrCrnt::GetVoltage() const
{
    return NumToStr(FVoltage, 0);
}

std::string TCalcPwrCrnt::GetPowerFactor() const
{
    return NumToStr(FPowerFactor, 2);
}

void TCalcPwrCrnt::SetNumber(std::string_view Value, double& Field)
{
    if (const std::uint8_t AError = StrToNum(Value, Field); AError != 0)
        DoError(AError);
}

void TCalcPwrCrnt::SetPower(std::string_view Value)
{
    SetNumber(Value, FPower);
}

void TCalcPwrCrnt::SetCurrent(std::string_view Value)
{
    SetNumber(Value, FCurrent);
}

void TCalcPwrCrnt::SetVoltage(std::string_view Value)
{
    SetNumber(Value, FVoltage);
}

void TCalcPwrCrnt::SetPowerFactor(std::string_view Value)
{
    SetNumber(Value, FPowerFactor);
}

void TCalcPwrCrnt::SetCurrentSort(TCurrentSort Value)
{
    // No text is parsed here, so the flag that StrToNum would clear has to be cleared explicitly.
    FCurrentSort = Value;
    ClearCalculated();
}

void TCalcPwrCrnt::SetPhaseCount(TPhaseCount Value)
{
    FPhaseCount = Value;
    ClearCalculated();
}

void TCalcPwrCrnt::Calculate()
{
    if (FPowerCalc)
        CalcPower();
    else
        CalcCurrent();
    // After the announcement: its handler still sees the earlier flag.
    TCalc::Calculate();
}

void TCalcPwrCrnt::CalcPower()
{
    // For example, 10 A at 380 V gives 3.8; AC with a power factor of 0.8 makes it 3.04, and three
    // phases about 5.27. DC ignores both the factor and the phase count.
    FPower = FCurrent * FVoltage / KWinW;
    if (FCurrentSort == csAC)
        FPower = FPowerFactor * FPower;
    if (FCurrentSort == csAC && FPhaseCount == pcThree)
        FPower = TimesSqrt3(FPower);
    SettleOverflow(FPower);
    DoCalculate(cvPower);
}

void TCalcPwrCrnt::CalcCurrent()
{
    // A current that cannot be computed is 0, so that a repeated pass with the same
    // inputs leaves the same current (the window recalculates on its own echo).
    if (FVoltage != 0.0)
        FCurrent = KWinW * FPower / FVoltage;
    else
    {
        // The later divisions keep this 0, but with AC a zero power factor is still checked and
        // reports a second error.
        FCurrent = 0.0;
        DoError(KVEDivByZero);
    }
    if (FCurrentSort == csAC)
    {
        if (FPowerFactor != 0.0)
            FCurrent = FCurrent / FPowerFactor;
        else
        {
            FCurrent = 0.0;
            DoError(KVEDivByZero);
        }
    }
    if (FCurrentSort == csAC && FPhaseCount == pcThree)
        FCurrent = BySqrt3(FCurrent);
    SettleOverflow(FCurrent);
    DoCalculate(cvCurrent);
}

void TCalcPwrCrnt::SettleOverflow(double& Field) const
{
    // Catches NaN as well as infinity. Callers settle the field before DoCalculate, so its handler
    // reads a finite number.
    if (!std::isfinite(Field))
    {
        Field = 0.0;
        DoError(KVEInvalidOp);
    }
}

void TCalcPwrCrnt::DoCalculate(TValue ACalculated) const
{
    if (OnCalculate)
        OnCalculate(ACalculated);
}
