// A line's given device against the smallest fault at its far end, through the journal's
// calculator: the check raises a chosen cross-section, fails a given one with what would
// pass, and is not made for a proposed device or without the line's fault level.

#include "JournalCalculator.h"

#include "../../DecimalSeparatorGuard.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace
{

// 10 A at 380 V on PVC, 250 m, 1 kA at the supply end for 0.1 s, a C16 breaker: the
// breaker needs 6 mm² (I_z 20.3 A); there the far-end minimum is 0.14 kA, short of
// 10·16 A; 10 mm² gives 0.23 kA (the figures of the fault-level unit, worked by hand there).
TLineInput LongLine()
{
    TLineInput Line;
    Line.LoadIsPower = false;
    Line.LoadText = "10";
    Line.Material = imPVC;
    Line.Length = 250.0;
    Line.FaultChecks = true;
    Line.ShortCircuitCurrent = 1.0;
    Line.ClearingTime = 0.1;
    Line.ProtectionType = TProtectiveDevice::Breaker;
    Line.ProtectionRating = 16.0;
    Line.ProtectionCharacteristic = TTripCharacteristic::C;
    return Line;
}

class TSensitivityLineTest : public testing::Test
{
protected:
    TLineResult Compute(const TLineInput& Line)
    {
        TLineResult Result;
        FCalculator.Compute(Line, Result);
        return Result;
    }

    TDecimalSeparatorGuard FSeparator{","};
    TJournalCalculator FCalculator;
};

TEST_F(TSensitivityLineTest, TheGivenDeviceRaisesAChosenSection)
{
    const TLineResult Result = Compute(LongLine());
    EXPECT_EQ(Result.Error, "");
    EXPECT_EQ(Result.FinalSection, 5);
    EXPECT_EQ(Result.Governing, TGoverning::Sensitivity);
    ASSERT_TRUE(Result.FarEndMinimum.has_value());
    EXPECT_NEAR(*Result.FarEndMinimum, 0.232, 0.001);
    EXPECT_FALSE(Result.SensitivityFailed);
}

TEST_F(TSensitivityLineTest, AGivenSectionFailsWithTheFiguresAndWhatWouldPass)
{
    TLineInput Line = LongLine();
    Line.Section = 4;
    const TLineResult Result = Compute(Line);
    EXPECT_EQ(Result.Error, "сечение 6 мм2 не проходит по чувствительности защиты: автомат C16 не "
                            "отключит КЗ в конце линии: 0,14 кА меньше 0,16 кА (10·In); подходит "
                            "10 мм2; для чувствительности защиты подходит и длина до 224 м или "
                            "характеристика B");
    EXPECT_TRUE(Result.SensitivityFailed);
    ASSERT_TRUE(Result.FarEndMinimum.has_value());
    EXPECT_NEAR(*Result.FarEndMinimum, 0.1445, 0.001);
}

TEST_F(TSensitivityLineTest, OnlyAGivenDeviceWithTheLinesFaultLevelIsChecked)
{
    struct TCase
    {
        const char* Name;
        TLineInput Line;
        TGoverning Governing;
        bool HasMinimum;
    };
    TLineInput Proposed = LongLine();
    Proposed.ProtectionRating.reset();
    Proposed.ProtectionCharacteristic.reset();
    TLineInput NoFault = LongLine();
    NoFault.ShortCircuitCurrent.reset();
    NoFault.ClearingTime.reset();
    // 1.2·100 A = 0.12 kA: 6 mm²'s 0.14 kA clear it; the drop asks for 6 mm² as well.
    TLineInput Instantaneous = LongLine();
    Instantaneous.InstantaneousSetting = 100.0;
    const TCase Cases[] = {
        {"a proposed device", Proposed, TGoverning::VoltageDrop, true},
        {"no fault level", NoFault, TGoverning::VoltageDrop, false},
        {"an instantaneous setting", Instantaneous, TGoverning::VoltageDrop, true},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        const TLineResult Result = Compute(Case.Line);
        EXPECT_EQ(Result.Error, "");
        EXPECT_EQ(Result.Governing, Case.Governing);
        EXPECT_EQ(Result.FarEndMinimum.has_value(), Case.HasMinimum);
        EXPECT_FALSE(Result.SensitivityFailed);
    }
}

} // namespace
