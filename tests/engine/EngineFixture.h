#pragma once

// Shared helpers of the engine tests: the regional separator set for one test, and a
// log of every event a calculator raises, in order.

#include "CalcObj.h"
#include "NumberText.h"
#include "../DecimalSeparatorGuard.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

// A text written with "," as the separator, in the separator now in force.
inline std::string Local(std::string_view CommaText)
{
    std::string Result;
    for (const char Character : CommaText)
    {
        if (Character == ',')
            Result += DecimalSeparator();
        else
            Result += Character;
    }
    return Result;
}

inline std::string EventName(TValue Value)
{
    static const char* const Names[] = {"cvPower",       "cvCurrent",     "cvVoltage",
                                        "cvPowerFactor", "cvCurrentSort", "cvPhaseCount",
                                        "cvDigits"};
    return Names[Value];
}

inline std::string EventName(TSecValue Value)
{
    static const char* const Names[] = {"cvMarRegister", "cvEnvTemp",    "cvHeavyLaying",
                                        "cvCable",       "cvSection",    "cvIsolMaterial",
                                        "cvCoreMaxTemp", "cvNumOfCores", "cvLoadRegime",
                                        "cvMtlCover",    "cvCableCount"};
    return Names[Value];
}

inline std::string ErrorEvent(int Code)
{
    return "error " + std::to_string(Code);
}

using TEvents = std::vector<std::string>;

// Records errors, load announcements and section notifications in one sequence.
inline void RecordEvents(TCalcPwrCrnt& Calc, TEvents& Events)
{
    Calc.OnError = [&Events](std::uint8_t Code) { Events.push_back(ErrorEvent(Code)); };
    Calc.OnCalculate = [&Events](TValue Value) { Events.push_back(EventName(Value)); };
    Calc.OnDigitsChange = [&Events] { Events.push_back("digits changed"); };
}

inline void RecordEvents(TCalcCableSection& Calc, TEvents& Events)
{
    RecordEvents(static_cast<TCalcPwrCrnt&>(Calc), Events);
    Calc.OnSecCalculate = [&Events](TSecValue Value) { Events.push_back(EventName(Value)); };
}

// The same event, Count times.
inline TEvents Repeated(const std::string& Event, std::size_t Count)
{
    return TEvents(Count, Event);
}

// A section calculator with every event recorded and "," as the separator.
class TSectionCalcTest : public testing::Test
{
public:
    TSectionCalcTest() { RecordEvents(Calc, Events); }

    // Conditions for a table rebuild; the events of setting them are not kept.
    void Conditions(bool MarRegister, TCoreCount Cores, std::string_view CoreMaxTemp,
                    std::string_view EnvTemp)
    {
        Calc.SetMarRegister(MarRegister);
        Calc.SetCableCores(Cores);
        Calc.SetCoreMaxTemp(CoreMaxTemp);
        Calc.SetEnvTemp(EnvTemp);
        Events.clear();
    }

    // The load current given as a text, the section selected from it.
    void SelectFor(std::string_view Current)
    {
        Calc.SetSectionCalc(true);
        Calc.SetPowerCalc(true);
        Calc.SetCurrent(Current);
        Events.clear();
        Calc.Calculate();
    }

    TDecimalSeparatorGuard Separator{","};
    TCalcCableSection Calc;
    TEvents Events;
};
