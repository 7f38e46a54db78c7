// The calculator base: digit count, number text and error reporting.

#include "CalcObj.h"
#include "EStrConst.h"
#include "EngineFixture.h"

#include <gtest/gtest.h>

namespace
{

// Opens the conversions that the calculators keep for their own use.
class TProbeCalc final : public TCalc
{
public:
    using TCalc::DoError;
    using TCalc::NumToStr;
    using TCalc::StrToNum;
    using TCalc::TCalc;
};

// Each test starts from a calculator with 3 digits and two handlers that log into Events, so an
// expected list checks order as well as content.
class TCalcBaseTest : public testing::Test
{
public:
    TCalcBaseTest()
    {
        Calc.OnError = [this](std::uint8_t Code) { Events.push_back(ErrorEvent(Code)); };
        Calc.OnDigitsChange = [this] { Events.push_back("digits changed"); };
    }

    // Declared before Calc, so the comma is in force before the calculator is constructed.
    TDecimalSeparatorGuard Separator{","};
    TProbeCalc Calc{3};
    TEvents Events;
};

TEST_F(TCalcBaseTest, AcceptsDigitCountsUpToSeven)
{
    Calc.SetDigits(7);
    EXPECT_EQ(Calc.GetDigits(), 7);
    Calc.SetDigits(0);
    EXPECT_EQ(Calc.GetDigits(), 0);
    EXPECT_EQ(Events, (TEvents{"digits changed", "digits changed"}));
}

// The refused 8 keeps the old 3, and the error is logged before the change notice.
TEST_F(TCalcBaseTest, RefusesEightDigitsAndStillAnnouncesTheAttempt)
{
    Calc.SetDigits(8);
    EXPECT_EQ(Calc.GetDigits(), 3);
    EXPECT_EQ(Events, (TEvents{ErrorEvent(KVETooBigDigitCount), "digits changed"}));
}

// Neither an accepted count (2) nor a refused one (9) clears the flag.
TEST_F(TCalcBaseTest, SettingDigitsLeavesTheCalculatedFlag)
{
    Calc.Calculate();
    Calc.SetDigits(2);
    Calc.SetDigits(9);
    EXPECT_TRUE(Calc.GetCalculated());
}

// The constructor falls back to 0 for a count above 7, whereas SetDigits keeps the previous count.
TEST(TCalcCreateTest, TooManyDigitsGiveZeroSilently)
{
    EXPECT_EQ(TProbeCalc(9).GetDigits(), 0);
    EXPECT_EQ(TProbeCalc(255).GetDigits(), 0);
    EXPECT_EQ(TProbeCalc(7).GetDigits(), 7);
    EXPECT_FALSE(TProbeCalc(3).GetCalculated());
}

// An omitted count and 255 both select the calculator's own 3 digits. An explicit count is not
// bound by the setter's limit of 7, so 9 yields nine decimals.
TEST_F(TCalcBaseTest, NumToStrUsesTheDigitCountFor255)
{
    EXPECT_EQ(Calc.NumToStr(1.5193428), "1,519");
    EXPECT_EQ(Calc.NumToStr(1.5193428, 255), "1,519");
    EXPECT_EQ(Calc.NumToStr(0), "0,000");
    EXPECT_EQ(Calc.NumToStr(380, 0), "380");
    EXPECT_EQ(Calc.NumToStr(1, 2), "1,00");
    EXPECT_EQ(Calc.NumToStr(1234567.891, 2), "1234567,89");
    EXPECT_EQ(Calc.NumToStr(1, 9), "1,000000000");
}

TEST_F(TCalcBaseTest, StrToNumClearsTheCalculatedFlagEitherWay)
{
    double Number = 1.0;
    Calc.Calculate();
    ASSERT_TRUE(Calc.GetCalculated());
    EXPECT_EQ(Calc.StrToNum("2,5", Number), 0);
    EXPECT_EQ(Number, 2.5);
    EXPECT_FALSE(Calc.GetCalculated());

    Calc.Calculate();
    EXPECT_EQ(Calc.StrToNum("2,5,1", Number), KVEConvert);
    // The failed parse must leave the 2.5 from the first call in place.
    EXPECT_EQ(Number, 2.5);
    EXPECT_FALSE(Calc.GetCalculated());
    // The conversion reports nothing itself.
    EXPECT_TRUE(Events.empty());
}

// No handler is assigned here, so reporting an error or a digit change must not depend on one.
TEST(TCalcEventsTest, UnassignedEventsAreSkipped)
{
    TProbeCalc Calc(3);
    Calc.DoError(KVEConvert);
    Calc.SetDigits(8);
    EXPECT_EQ(Calc.GetDigits(), 3);
}

} // namespace
