// The load calculator: current from power and power from current.

#include "CalcObj.h"
#include "EStrConst.h"
#include "EngineFixture.h"

#include <gtest/gtest.h>

namespace
{

// Every test runs once with "," and once with "." as the regional separator.
class TLoadCalcTest : public testing::TestWithParam<const char*>
{
public:
    // The members are already constructed when this body runs, so the log holds only events raised
    // after construction.
    TLoadCalcTest() { RecordEvents(Calc, Events); }

    // Inputs written with "," and typed in the separator in force.
    void Load(const char* Power, const char* Current, const char* Voltage, const char* PowerFactor)
    {
        // Clearing the log at the end drops whatever the setters reported, so a test sees only
        // what follows. A test that wants to see setter errors must call the setters after Load.
        Calc.SetPower(Local(Power));
        Calc.SetCurrent(Local(Current));
        Calc.SetVoltage(Local(Voltage));
        Calc.SetPowerFactor(Local(PowerFactor));
        Events.clear();
    }

    // Comes before Calc so that the parameter's separator is in force from the construction of the
    // calculator onwards.
    TDecimalSeparatorGuard Separator{GetParam()};
    TCalcPwrCrnt Calc{380, csAC, pcThree, 3};
    TEvents Events;
};

// GoogleTest allows only letters, digits and underscores in a parameter name, so "," and "." are
// mapped to words. The parameter is turned into a std::string because comparing two const char
// pointers would compare addresses.
INSTANTIATE_TEST_SUITE_P(BothSeparators, TLoadCalcTest, testing::Values(",", "."),
                         [](const testing::TestParamInfo<const char*>& Info)
                         { return std::string(Info.param) == "," ? "Comma" : "Point"; });

// Voltage is shown without decimals and the power factor with two, although the digit count is 3;
// only power and current follow that count.
TEST_P(TLoadCalcTest, StartsWithTheConstructorValues)
{
    EXPECT_EQ(Calc.GetPower(), Local("0,000"));
    EXPECT_EQ(Calc.GetCurrent(), Local("0,000"));
    EXPECT_EQ(Calc.GetVoltage(), "380");
    EXPECT_EQ(Calc.GetPowerFactor(), Local("1,00"));
    EXPECT_TRUE(Calc.GetPowerCalc());
    EXPECT_EQ(Calc.GetCurrentSort(), csAC);
    EXPECT_EQ(Calc.GetPhaseCount(), pcThree);
    EXPECT_EQ(Calc.GetDigits(), 3);
    EXPECT_FALSE(Calc.GetCalculated());
}

// One row of inputs and the expected text. PowerCalc chooses the direction: true computes power
// from current, false computes current from power, and the field being computed is given as "0".
struct TLoadCase
{
    const char* Name;
    bool PowerCalc;
    TCurrentSort CurrentSort;
    TPhaseCount PhaseCount;
    const char* Power;
    const char* Current;
    const char* Voltage;
    const char* PowerFactor;
    const char* Result; // with ","
};

// Power is in kilowatts, hence the factor 1000. Three phases give sqrt(3) * 380 * 10 * 0.85 / 1000
// = 5.595, and the reverse is 10 * 1000 / (sqrt(3) * 380 * 0.85) = 17.875. A single phase drops
// sqrt(3): 10000 / (380 * 0.85) = 30.960. Direct current also drops the power factor: 10000 / 380
// = 26.316.
const TLoadCase LoadCases[] = {
    {"power, direct current", true, csDC, pcSingle, "0", "10", "220", "0,5", "2,200"},
    {"power, direct current ignores three phases", true, csDC, pcThree, "0", "10", "220", "0,5",
     "2,200"},
    {"power, single phase", true, csAC, pcSingle, "0", "10", "220", "0,8", "1,760"},
    {"power, three phases", true, csAC, pcThree, "0", "10", "380", "0,85", "5,595"},
    {"power, zero voltage", true, csAC, pcThree, "0", "10", "0", "0,85", "0,000"},
    {"power, zero power factor", true, csAC, pcSingle, "0", "10", "380", "0", "0,000"},
    {"current, direct current, three phases", false, csDC, pcThree, "10", "0", "380", "0,85",
     "26,316"},
    {"current, direct current ignores the power factor", false, csDC, pcSingle, "10", "0", "380",
     "0", "26,316"},
    {"current, single phase", false, csAC, pcSingle, "10", "0", "380", "0,85", "30,960"},
    {"current, three phases", false, csAC, pcThree, "10", "0", "380", "0,85", "17,875"},
    {"current, one kilowatt", false, csAC, pcThree, "1", "0", "380", "1", "1,519"},
    {"current, negative power", false, csAC, pcThree, "-10", "0", "380", "0,85", "-17,875"},
};

TEST_P(TLoadCalcTest, ComputesTheLoadExamples)
{
    for (const TLoadCase& Case : LoadCases)
    {
        SCOPED_TRACE(Case.Name);
        // One calculator serves all the rows, so each row sets every mode and input again. The
        // modes are set before Load, which empties the log.
        Calc.SetPowerCalc(Case.PowerCalc);
        Calc.SetCurrentSort(Case.CurrentSort);
        Calc.SetPhaseCount(Case.PhaseCount);
        Load(Case.Power, Case.Current, Case.Voltage, Case.PowerFactor);
        Calc.Calculate();
        const TValue Computed = Case.PowerCalc ? cvPower : cvCurrent;
        // Exactly one event is expected, so an error report or a second announcement fails the
        // row.
        EXPECT_EQ(Events, TEvents{EventName(Computed)});
        EXPECT_EQ(Case.PowerCalc ? Calc.GetPower() : Calc.GetCurrent(), Local(Case.Result));
        EXPECT_TRUE(Calc.GetCalculated());
    }
}

// The current is kept at full precision and rounded only when read. Raising the count from 1 to 6
// brings back 17,874621, which would be impossible from a stored 17,9.
TEST_P(TLoadCalcTest, ShowsTheStoredCurrentWithAnyDigitCount)
{
    Calc.SetPowerCalc(false);
    Load("10", "0", "380", "0,85");
    Calc.Calculate();
    Calc.SetDigits(1);
    EXPECT_EQ(Calc.GetCurrent(), Local("17,9"));
    Calc.SetDigits(6);
    EXPECT_EQ(Calc.GetCurrent(), Local("17,874621"));
}

// The current stays 0,000 after the inputs change. The later 26,316 shows that the direct current
// setting was stored and waited for Calculate.
TEST_P(TLoadCalcTest, SettersNeitherCalculateNorAnnounce)
{
    Calc.SetPowerCalc(false);
    Load("10", "0", "380", "0,85");
    Calc.SetCurrentSort(csDC);
    Calc.SetPhaseCount(pcSingle);
    EXPECT_TRUE(Events.empty());
    EXPECT_EQ(Calc.GetCurrent(), Local("0,000"));
    Calc.Calculate();
    EXPECT_EQ(Calc.GetCurrent(), Local("26,316"));
}

// Each of the three bad texts is reported once. The final 17,875 also shows that power stayed at
// 10, which has no check of its own here.
TEST_P(TLoadCalcTest, ABadTextIsReportedAndTheOldValueUsed)
{
    Calc.SetPowerCalc(false);
    Load("10", "0", "380", "0,85");
    Calc.SetPower("abc");
    Calc.SetVoltage("");
    Calc.SetPowerFactor("2,5,1");
    EXPECT_EQ(Events, Repeated(ErrorEvent(KVEConvert), 3));
    EXPECT_EQ(Calc.GetVoltage(), "380");
    EXPECT_EQ(Calc.GetPowerFactor(), Local("0,85"));
    Calc.Calculate();
    EXPECT_EQ(Calc.GetCurrent(), Local("17,875"));
}

TEST_P(TLoadCalcTest, TheCalculatedFlagFollowsInputsAndCalculation)
{
    // Starts as true so that the false seen later proves the handler ran, and that the flag is set
    // only after OnCalculate returns.
    bool FlagSeenByHandler = true;
    Calc.OnCalculate = [&](TValue) { FlagSeenByHandler = Calc.GetCalculated(); };
    Calc.Calculate();
    EXPECT_FALSE(FlagSeenByHandler);
    EXPECT_TRUE(Calc.GetCalculated());

    // csAC is already the current sort, yet assigning it again still clears the flag. The same
    // holds for pcThree below.
    Calc.SetCurrentSort(csAC);
    EXPECT_FALSE(Calc.GetCalculated());
    Calc.Calculate();
    Calc.SetPhaseCount(pcThree);
    EXPECT_FALSE(Calc.GetCalculated());
    Calc.Calculate();
    // Switching the direction of the calculation leaves the flag set, unlike the other inputs in
    // this test.
    Calc.SetPowerCalc(false);
    EXPECT_TRUE(Calc.GetCalculated());
    // A refused text clears the flag too, even though the stored voltage does not change.
    Calc.SetVoltage("abc");
    EXPECT_FALSE(Calc.GetCalculated());
}

// A current that cannot be computed is 0, so that a pass repeated with the same inputs
// (the window's echo) gives the same current and the same reports.
struct TDivByZeroCase
{
    const char* Name;
    const char* Voltage;
    const char* PowerFactor;
    std::size_t Errors;
};

// Voltage and power factor are checked separately, so two zeros produce two reports.
const TDivByZeroCase DivByZeroCases[] = {
    {"zero voltage", "0", "0,85", 1},
    {"zero power factor", "380", "0", 1},
    {"both zero", "0", "0", 2},
};

TEST_P(TLoadCalcTest, DivisionByZeroLeavesAZeroCurrentOnEveryPass)
{
    for (const TDivByZeroCase& Case : DivByZeroCases)
    {
        SCOPED_TRACE(Case.Name);
        Calc.SetPowerCalc(false);
        // A valid calculation first leaves 17,875 behind, so the zero expected below must have
        // been written by the failing pass and not left from the start.
        Load("10", "0", "380", "0,85");
        Calc.Calculate();
        ASSERT_EQ(Calc.GetCurrent(), Local("17,875"));

        Load("10", "0", Case.Voltage, Case.PowerFactor);
        // The errors come first and the announcement still follows, so listeners are told about
        // the zeroed current.
        TEvents Expected = Repeated(ErrorEvent(KVEDivByZero), Case.Errors);
        Expected.push_back("cvCurrent");
        for (int Pass = 1; Pass <= 2; ++Pass)
        {
            SCOPED_TRACE(Pass);
            Events.clear();
            Calc.Calculate();
            EXPECT_EQ(Events, Expected);
            EXPECT_EQ(Calc.GetCurrent(), Local("0,000"));
            EXPECT_TRUE(Calc.GetCalculated());
        }
    }
}

// Both divisors are zero, but direct current does not use the power factor, so only the voltage is
// reported.
TEST_P(TLoadCalcTest, DivisionByZeroOfDirectCurrentIgnoresThePowerFactor)
{
    Calc.SetPowerCalc(false);
    Calc.SetCurrentSort(csDC);
    Load("10", "0", "0", "0");
    Calc.Calculate();
    EXPECT_EQ(Events, (TEvents{ErrorEvent(KVEDivByZero), "cvCurrent"}));
    EXPECT_EQ(Calc.GetCurrent(), Local("0,000"));
}

// A result beyond the range of a double is reported as invalid data and shown as 0,
// never as an infinity or not-a-number.
struct TOverflowCase
{
    const char* Name;
    bool PowerCalc;
    TCurrentSort CurrentSort;
    const char* Power;
    const char* Current;
    const char* Voltage;
    const char* PowerFactor;
};

// 1e300 * 1e300 exceeds the double limit of about 1.8e308 and becomes infinity; infinity times a
// zero factor is not-a-number. A power of 1e307 overflows once multiplied by 1000. In the last row
// the tiny divisor is nonzero, so this is an overflow and not a division by zero.
const TOverflowCase OverflowCases[] = {
    {"power from two huge inputs", true, csAC, "0", "1e300", "1e300", "1"},
    {"power, infinity times a zero power factor", true, csAC, "0", "1e300", "1e300", "0"},
    {"negative power from huge inputs", true, csDC, "0", "-1e300", "1e300", "1"},
    {"current from a huge power", false, csDC, "1e307", "0", "1", "1"},
    {"current from a tiny power factor", false, csAC, "1e300", "0", "1", "1e-300"},
};

TEST_P(TLoadCalcTest, ResultsBeyondADoubleAreInvalidAndZero)
{
    for (const TOverflowCase& Case : OverflowCases)
    {
        SCOPED_TRACE(Case.Name);
        Calc.SetPowerCalc(Case.PowerCalc);
        Calc.SetCurrentSort(Case.CurrentSort);
        Load(Case.Power, Case.Current, Case.Voltage, Case.PowerFactor);
        const TValue Computed = Case.PowerCalc ? cvPower : cvCurrent;
        // The second pass checks that the first left nothing behind that would change the report
        // or the zero.
        for (int Pass = 1; Pass <= 2; ++Pass)
        {
            SCOPED_TRACE(Pass);
            Events.clear();
            Calc.Calculate();
            EXPECT_EQ(Events, (TEvents{ErrorEvent(KVEInvalidOp), EventName(Computed)}));
            EXPECT_EQ(Case.PowerCalc ? Calc.GetPower() : Calc.GetCurrent(), Local("0,000"));
        }
    }
}

// 1e300 A at 1000 V is 1e300 kW, and the intermediate 1e303 still fits a double. The text has 301
// integer digits plus the separator and three decimals.
TEST_P(TLoadCalcTest, HugeButFiniteResultsAreKept)
{
    Calc.SetCurrentSort(csDC);
    Load("0", "1e300", "1000", "1");
    Calc.Calculate();
    EXPECT_EQ(Events, TEvents{"cvPower"});
    EXPECT_EQ(Calc.GetPower().substr(0, 4), "1000");
    EXPECT_EQ(Calc.GetPower().size(), 301U + 4U);
}

// Overflow in the typed text is a conversion error, unlike overflow in a result, and the values
// stored by Load survive.
TEST_P(TLoadCalcTest, NumbersBeyondADoubleAreRefusedByTheSetters)
{
    Load("1", "2", "3", "0,5");
    Calc.SetPower("1e400");
    Calc.SetCurrent("-1e400");
    EXPECT_EQ(Events, Repeated(ErrorEvent(KVEConvert), 2));
    EXPECT_EQ(Calc.GetPower(), Local("1,000"));
    EXPECT_EQ(Calc.GetCurrent(), Local("2,000"));
}

} // namespace
