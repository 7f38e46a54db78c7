// Fault currents carried down a cable, the device's sensitivity to the smallest fault at the
// far end and selectivity against the feeder, worked by hand from the formulas of the data
// sheet (IEC 60909 for the currents, IEC 60898-1 and IEC 60269 for the devices).

#include "FaultLevel.h"
#include "Selectivity.h"
#include "Sensitivity.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

// Indexes of the standard cross-sections the cases use.
constexpr TSection Section2p5 = 2;
constexpr TSection Section10 = 5;
constexpr TSection Section16 = 6;

// The braces fill TFaultCable by position, so the arguments must keep the order of its members.
// Voltage is in volts, Length in metres and EndTemperature in °C.
TFaultCable Cable(TCurrentSort Sort, double Voltage, double Length, TSection Section,
                  std::uint8_t Count, double EndTemperature)
{
    return {Sort, Voltage, Length, Section, Count, EndTemperature};
}

TEST(FaultLevelTest, CarriesTheSupplyEndCurrentToTheFarEnd)
{
    struct TCase
    {
        const char* Name;
        double SupplyEnd; // kA
        TFaultCable Cable;
        double Maximum; // kA, three-phase with c_max and R20
        double Minimum; // kA, line-to-line with c_min and the hot conductor
    };
    // The direct-current case can be followed by hand: 0.0126 + 0.0366 = 0.0492 Ω, and
    // 1.05·24/0.0492 = 512.2 A. The second parallel cable does not double the current (5.79
    // against 3.51 kA), because the source impedance is not shared out. With no length the maximum
    // is the supply's own 10 kA, while the minimum still falls to about 10·(√3/2)·0.95/1.05 ≈ 7.84
    // kA.
    const TCase Cases[] = {
        // Z_s = 1.05·380/(√3·10 kA) = 0.0230 Ω; 50 m of 16 mm²: R 0.0575 Ω, X 0.004 Ω.
        {"three-phase, 16 mm², 50 m", 10, Cable(csAC, 380, 50, Section16, 1, 250), 3.5131, 1.5579},
        {"two cables in parallel", 10, Cable(csAC, 380, 50, Section16, 2, 250), 5.7869, 2.8806},
        {"2,5 mm² PVC, 100 m", 5, Cable(csAC, 380, 100, Section2p5, 1, 160), 0.3082, 0.1554},
        // R_s = 1.05·24 V / 2 kA = 0.0126 Ω; loop 2·10 m of 10 mm² = 0.0366 Ω.
        {"direct current, 10 mm², 10 m", 2, Cable(csDC, 24, 10, Section10, 1, 250), 0.5122, 0.2751},
        {"no length: the supply end", 10, Cable(csAC, 380, 0, Section16, 1, 250), 10.0, 7.8358},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        // The currents are in kA, so the tolerance is half an ampere.
        EXPECT_NEAR(FarEndMaximum(Case.SupplyEnd, Case.Cable), Case.Maximum, 5e-4);
        EXPECT_NEAR(FarEndMinimum(Case.SupplyEnd, Case.Cable), Case.Minimum, 5e-4);
    }
}

TEST(FaultLevelTest, TheHotConductorFollowsTheInsulationsFinalTemperature)
{
    // A hotter conductor has more resistance and so a smaller far-end fault. These temperatures
    // are what the cable's EndTemperature carries into the minimum; the PVC cases here use the
    // same 160 °C.
    EXPECT_EQ(FaultEndTemperature(imPVC), 160.0);
    EXPECT_EQ(FaultEndTemperature(imEthlnPrplnRbr), 250.0);
    // Without a material the smallest fault is not overstated: the table's hottest.
    EXPECT_EQ(FaultEndTemperature(imNone), 350.0);
}

TEST(FaultLevelTest, TheLongestCableKeepsTheRequiredMinimum)
{
    const TFaultCable Line = Cable(csAC, 380, 100, Section2p5, 1, 160);
    // This inverts FarEndMinimum. At 100 m the cable gives 0.1554 kA, short of 0.160, so the
    // answer must be a little under 100 m.
    const std::optional<double> Longest = LongestForMinimum(5, Line, 0.160);
    ASSERT_TRUE(Longest.has_value());
    EXPECT_NEAR(*Longest, 97.085, 1e-2);
    TFaultCable AtLongest = Line;
    AtLongest.Length = *Longest;
    // Feeding the length back must return the required current. This round trip is held far
    // tighter than the literal above, which is only rounded. The 5 kA asked for next exceeds the
    // source's own minimum, about 3.9 kA at no length, hence the empty result.
    EXPECT_NEAR(FarEndMinimum(5, AtLongest), 0.160, 1e-9);
    // More than the source alone can give: no length does it.
    EXPECT_FALSE(LongestForMinimum(5, Line, 5.0).has_value());
}

// Both settings may be left out. TripRequirement then treats the breaker as C, as the case without
// a characteristic shows.
TFaultDevice Breaker(double Rated, std::optional<TTripCharacteristic> Characteristic = std::nullopt,
                     std::optional<double> Instantaneous = std::nullopt)
{
    return {TProtectiveDevice::Breaker, Rated, Characteristic, Instantaneous};
}

// Fuses are built as gG; the aM case overwrites the characteristic afterwards.
TFaultDevice Fuse(double Rated)
{
    return {TProtectiveDevice::Fuse, Rated, TTripCharacteristic::GG, std::nullopt};
}

TEST(SensitivityTest, EachDeviceNeedsItsOwnMultipleOfTheFault)
{
    struct TCase
    {
        const char* Name;
        TFaultDevice Device;
        double Current; // A
        const char* Rule;
    };
    // Breakers multiply the rating by the top of their instantaneous band: 5·16 = 80 A for B,
    // 20·16 = 320 A for D. A given setting replaces that, so 1.2·200 = 240 A is asked although B
    // alone would need 80 A. A fuse rating not in the table takes the next larger one's current,
    // which asks more and never less: 35 A gets the 190 A of a 40 A fuse.
    const TCase Cases[] = {
        {"B", Breaker(16, TTripCharacteristic::B), 80, "5·In"},
        {"C", Breaker(16, TTripCharacteristic::C), 160, "10·In"},
        {"D", Breaker(16, TTripCharacteristic::D), 320, "20·In"},
        {"characteristic not known: C", Breaker(16), 160, "10·In"},
        {"instantaneous setting wins", Breaker(16, TTripCharacteristic::B, 200), 240, "1,2·Ii"},
        {"fuse of the table", Fuse(20), 85, "Iмакс(5 с)"},
        {"fuse below the table: the next one's gate", Fuse(10), 65, "Iмакс(5 с)"},
        {"fuse between the table's ratings", Fuse(35), 190, "Iмакс(5 с)"},
        {"K: makers' 14·In", Breaker(16, TTripCharacteristic::K), 224, "14·In"},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        const std::optional<TTripRequirement> Requirement = TripRequirement(Case.Device);
        ASSERT_TRUE(Requirement.has_value());
        EXPECT_DOUBLE_EQ(Requirement->Current, Case.Current);
        EXPECT_EQ(Requirement->Rule, Case.Rule);
    }
    // An empty requirement means the sensitivity cannot be judged, so a caller must test it before
    // use. The same 20 A as gG has a requirement of 85 A, so here the characteristic alone empties
    // it.
    EXPECT_FALSE(TripRequirement(Fuse(1600)).has_value());
    TFaultDevice MotorFuse = Fuse(20);
    MotorFuse.Characteristic = TTripCharacteristic::AM;
    EXPECT_FALSE(TripRequirement(MotorFuse).has_value());
}

TEST(SensitivityTest, ADeviceOnBothSidesOfItsBound)
{
    // 2,5 mm² PVC, 100 m from 5 kA: the far end's minimum is 0,155 kA.
    const TSensitivityLine Line{5, Cable(csAC, 380, 100, Section2p5, 1, 160)};
    struct TCase
    {
        const char* Name;
        TFaultDevice Device;
        bool Passes;
    };
    // The line's 155 A lies between the bounds: 150 A passes and 160 A fails. C16 and B32 reach
    // the same 160 A by 10·16 and 5·32, and both must fail.
    const TCase Cases[] = {
        {"C16 needs 160 A", Breaker(16, TTripCharacteristic::C), false},
        {"C10 needs 100 A", Breaker(10, TTripCharacteristic::C), true},
        {"B25 needs 125 A", Breaker(25, TTripCharacteristic::B), true},
        {"B32 needs 160 A", Breaker(32, TTripCharacteristic::B), false},
        {"gG 32 needs 150 A", Fuse(32), true},
        {"gG 40 needs 190 A", Fuse(40), false},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        // The requirement is dereferenced unchecked, so a device added to this table must be one
        // that has a requirement.
        const TSensitivityCheck Check(Line, Case.Device, *TripRequirement(Case.Device));
        EXPECT_EQ(Check.Passes(Section2p5), Case.Passes);
    }
}

TEST(SensitivityTest, AFailureGivesItsFiguresAndWhatWouldPass)
{
    const TSensitivityLine Line{5, Cable(csAC, 380, 100, Section2p5, 1, 160)};
    const TFaultDevice C16 = Breaker(16, TTripCharacteristic::C);
    const TSensitivityCheck Check(Line, C16, *TripRequirement(C16));
    EXPECT_EQ(Check.Shortfall(Section2p5),
              "автомат C16 не отключит КЗ в конце линии: 0,155 кА меньше 0,160 кА (10·In)");
    // 97 m is the longest length for 0.160 kA, 97.085 m, in whole metres. Characteristic B would
    // need only 5·16 = 80 A, well under the 155 A available.
    EXPECT_EQ(Check.Remedies(Section2p5), "длина до 97 м или характеристика B");
    // A larger cross-section passes, so the check can raise it.
    EXPECT_TRUE(Check.Passes(Section2p5 + 1));
}

TEST(SelectivityTest, FeederAgainstLine)
{
    struct TCase
    {
        const char* Name;
        TFaultDevice Feeder;
        TFaultDevice Line;
        double LineFault; // kA at the line's device
        TSelectivity Verdict;
    };
    // Selectivity takes the bottom of the feeder's instantaneous band, where sensitivity takes the
    // top: the feeder must surely not trip, so C counts as 5·In here. For C80 that is 400 A, with
    // 0.39 and 0.41 kA on either side. B80 gives 240 A, below 250 A; D63 gives 630 A, above 600 A;
    // a setting of 800 A gives 640 A, above 630 A. Equal ratings stay unproven even at 100 A, and
    // a larger device on the line fails outright.
    const TCase Cases[] = {
        {"fuses 1.6 : 1", Fuse(32), Fuse(20), 5, TSelectivity::Selective},
        {"fuses 1.25 : 1", Fuse(25), Fuse(20), 5, TSelectivity::NotProven},
        {"C80 above C16, fault below 5·In", Breaker(80, TTripCharacteristic::C), Breaker(16), 0.39,
         TSelectivity::Selective},
        {"C80 above C16, fault above 5·In", Breaker(80, TTripCharacteristic::C), Breaker(16), 0.41,
         TSelectivity::NotProven},
        {"B80: 3·In", Breaker(80, TTripCharacteristic::B), Breaker(16), 0.25,
         TSelectivity::NotProven},
        {"D63: 10·In", Breaker(63, TTripCharacteristic::D), Breaker(16), 0.6,
         TSelectivity::Selective},
        {"instantaneous setting: 0.8·Ii", Breaker(250, TTripCharacteristic::C, 800), Fuse(63), 0.63,
         TSelectivity::Selective},
        {"equal ratings", Breaker(80), Breaker(80), 0.1, TSelectivity::NotProven},
        {"a fuse above a breaker", Fuse(100), Breaker(16), 0.1, TSelectivity::NotProven},
        {"the line's device larger", Breaker(80), Breaker(100), 0.1, TSelectivity::Fails},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        EXPECT_EQ(CheckSelectivity(Case.Feeder, "ЩР-1", Case.Line, Case.LineFault).Verdict,
                  Case.Verdict);
    }
}

TEST(SelectivityTest, NoticesAndFailuresSayWhichDevices)
{
    EXPECT_EQ(CheckSelectivity(Breaker(80), "ЩР-1", Breaker(100), 0.1).Text,
              "защита 100 А больше защиты фидера 80 А");
    // The ratings are in order here, so only the current decides: 2 kA is above even 10·80 = 800
    // A. The notice names the feeder's board, whereas a failure names the two ratings, and a
    // selective pair leaves the text empty.
    EXPECT_EQ(CheckSelectivity(Breaker(80), "ЩР-1", Breaker(63), 2.0).Text,
              "селективность с защитой фидера ЩР-1 (автомат 80 А) по току не доказана — "
              "проверьте по характеристикам");
    EXPECT_EQ(CheckSelectivity(Fuse(32), "ЩР-1", Fuse(20), 2.0).Text, "");
}

} // namespace
