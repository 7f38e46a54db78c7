// Lines through the window's engine: cross-sections and currents from the register
// tables, voltage drops by hand, what governed, and no state carried from line to line.

#include "JournalCalculator.h"

#include "CableCatalogue.h"
#include "EStrConst.h"
#include "NumberText.h"

#include "../../DecimalSeparatorGuard.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace
{

// R at 60 °C, the start-up conductor temperature.
double R60(double R20)
{
    return R20 * 294.5 / 254.5;
}

// A calculator with a small catalogue of its own.
class TCatalogueCalculator
{
public:
    TCatalogueCalculator()
    {
        FCalculator.LoadCatalogue({{"КНР", "Резина", 65},
                                   {"ПВ3", "Поливинилхлорид", 70},
                                   {"МКЭШ", "Поливинилхлорид", 70},
                                   {"Особый", "Фторопласт", 90},
                                   {"ПвВГ", "Полиэтилен сетчатой структуры", 90}});
    }

    TLineResult Compute(const TLineInput& Line)
    {
        TLineResult Result;
        FCalculator.Compute(Line, Result);
        return Result;
    }

private:
    TJournalCalculator FCalculator;
};

class TJournalCalculatorTest : public testing::Test
{
protected:
    TLineResult Compute(const TLineInput& Line) { return FCalculator.Compute(Line); }

    TDecimalSeparatorGuard FSeparator{","};
    TCatalogueCalculator FCalculator;
};

TLineInput PowerLine(const char* Power)
{
    TLineInput Line;
    Line.LoadIsPower = true;
    Line.LoadText = Power;
    return Line;
}

TLineInput CurrentLine(const char* Current)
{
    TLineInput Line;
    Line.LoadIsPower = false;
    Line.LoadText = Current;
    return Line;
}

struct TExpected
{
    const char* Current;
    const char* Power;
    TSection Heating;
    double Permissible;
    TSection Final;
    TGoverning Governing;
    double DropPercent; // < 0: not computed
};

void ExpectResult(const TLineResult& Result, const TExpected& Expected)
{
    EXPECT_TRUE(Result.Computed) << Result.Error;
    EXPECT_EQ(Result.Error, "");
    EXPECT_EQ(NumberToText(Result.Current, 3), Expected.Current);
    EXPECT_EQ(NumberToText(Result.Power, 3), Expected.Power);
    EXPECT_EQ(Result.Digits, 3);
    EXPECT_EQ(Result.HeatingSection, Expected.Heating);
    EXPECT_NEAR(Result.PermissibleCurrent, Expected.Permissible, 1e-5);
    EXPECT_EQ(Result.FinalSection, Expected.Final);
    EXPECT_EQ(Result.Governing, Expected.Governing);
    if (Expected.DropPercent >= 0.0)
    {
        ASSERT_TRUE(Result.Drop.has_value());
        EXPECT_NEAR(Result.Drop->Percent, Expected.DropPercent, 1e-3);
    }
}

TEST_F(TJournalCalculatorTest, LinesAgreeWithTheTablesAndAHandCalculation)
{
    struct TCase
    {
        const char* Name;
        TLineInput Line;
        TExpected Expected;
    };
    std::vector<TCase> Cases;

    // 10 kW, 380 V, cos φ 0.85, three phases: I = 10000 / (√3 · 380 · 0.85) = 17.875 A.
    // Three or four cores at 60 °C carry 0.7 of the 60 °C column: 4 mm² 15.4 A, 6 mm²
    // 20.3 A. At 20 m the drop is 0.50 %.
    {
        TLineInput Line = PowerLine("10");
        Line.PowerFactor = "0,85";
        Line.PowerFactorValue = 0.85;
        Line.Length = 20.0;
        const double Drop = 100 / 380.0 * std::sqrt(3.0) * 17.874622 * 0.020 *
                            (R60(3.08) * 0.85 + 0.08 * std::sqrt(1 - 0.85 * 0.85));
        Cases.push_back({"three-phase, governed by heating",
                         Line,
                         {"17,875", "10,000", 4, 20.3, 4, TGoverning::Heating, Drop}});
    }
    // 10 A at 24 V direct current, two cores (0.85): 1.5 mm² carries 10.2 A. At 20 m
    // 1.5 mm² drops 2·10·0.02·14.0 = 5.60 V, 23.3 %; the first with 6 % or less is
    // 6 mm²: 2·10·0.02·3.564 = 1.426 V, 5.94 %.
    {
        TLineInput Line = CurrentLine("10");
        Line.Voltage = "24";
        Line.VoltageValue = 24.0;
        Line.CurrentSort = csDC;
        Line.Cores = ccDouble;
        Line.Length = 20.0;
        Cases.push_back({"direct current, governed by the voltage drop",
                         Line,
                         {"10,000", "0,240", 1, 10.2, 4, TGoverning::VoltageDrop,
                          100 * 2 * 10 * 0.020 * R60(3.08) / 24}});
    }
    // 2 kW at 220 V single-phase, cos φ 0.9: I = 2000 / (220 · 0.9) = 10.101 A; two cores:
    // 1.5 mm² (10.2 A). At 30 m the drop is 3.48 %.
    {
        TLineInput Line = PowerLine("2");
        Line.Voltage = "220";
        Line.VoltageValue = 220.0;
        Line.Phases = pcSingle;
        Line.PowerFactor = "0.9";
        Line.PowerFactorValue = 0.9;
        Line.Cores = ccDouble;
        Line.Length = 30.0;
        const double Drop = 100 / 220.0 * 2 * (2000 / 220.0 / 0.9) * 0.030 *
                            (R60(12.1) * 0.9 + 0.08 * std::sqrt(1 - 0.81));
        Cases.push_back({"single-phase, governed by heating",
                         Line,
                         {"10,101", "2,000", 1, 10.2, 1, TGoverning::Heating, Drop}});
    }
    // 150 A in two parallel cables of three cores: 50 mm² 2·0.7·105 = 147 A, 70 mm²
    // 2·0.7·135 = 189 A. R and X are halved: 100 m drop 1.01 %.
    {
        TLineInput Line = CurrentLine("150");
        Line.PowerFactor = "0,8";
        Line.PowerFactorValue = 0.8;
        Line.CableCount = 2;
        Line.Length = 100.0;
        const double Drop =
            100 / 380.0 * std::sqrt(3.0) * 150 * 0.100 * (R60(0.268) / 2 * 0.8 + 0.04 * 0.6);
        Cases.push_back({"two parallel cables",
                         Line,
                         {"150,000", "78,982", 10, 189.0, 10, TGoverning::Heating, Drop}});
    }
    // The brand КНР binds rubber at 65 °C: the 60 °C column, the 65 °C row of the ambient
    // table (1.0 at 45 °C). 20 A single core: 2.5 mm² carries 17 A, 4 mm² 22 A. R is
    // taken at 65 °C.
    {
        TLineInput Line = CurrentLine("20");
        Line.Brand = "кнр";
        Line.Cores = ccSingle;
        Line.Length = 10.0;
        const double Drop = 100 / 380.0 * std::sqrt(3.0) * 20 * 0.010 * 4.61 * 299.5 / 254.5;
        Cases.push_back({"a brand from the catalogue, letter case ignored",
                         Line,
                         {"20,000", "13,164", 3, 22.0, 3, TGoverning::Heating, Drop}});
    }
    for (TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        ExpectResult(Compute(Case.Line), Case.Expected);
    }
}

TEST_F(TJournalCalculatorTest, AGivenSectionIsCheckedInsteadOfSelected)
{
    TLineInput Line = PowerLine("10");
    Line.PowerFactor = "0,85";
    Line.PowerFactorValue = 0.85;
    Line.Length = 20.0;

    Line.Section = 5; // 10 mm²: 28 A permissible, passes
    TLineResult Result = Compute(Line);
    EXPECT_EQ(Result.Error, "");
    EXPECT_EQ(Result.HeatingSection, 4);
    EXPECT_EQ(Result.FinalSection, 5);
    EXPECT_EQ(Result.Governing, TGoverning::Given);
    EXPECT_NEAR(Result.PermissibleCurrent, 28.0, 1e-5);
    EXPECT_NEAR(*Result.LoadPercent, 100 * 17.874622 / 28.0, 1e-4);
    EXPECT_NEAR(Result.Current, 10000 / (380 * 0.85 * std::sqrt(3.0)), 1e-12);

    Line.Section = 2; // 2.5 mm²: 11.9 A permissible, fails by heating
    Result = Compute(Line);
    EXPECT_TRUE(Result.Failed());
    EXPECT_EQ(Result.Error, "сечение 2,5 мм2 не проходит по нагреву: ток 17,875 А больше "
                            "допустимого 11,90 А; подходит 6 мм2");
    EXPECT_EQ(Result.FinalSection, 2);
    EXPECT_GT(*Result.LoadPercent, 100.0);

    Line.Section = 4; // 6 mm² passes heating; 300 m is too long for it at 1 %, 70 mm² is not
    Line.Length = 300.0;
    Line.DropLimit = 1.0;
    Result = Compute(Line);
    EXPECT_NE(Result.Error.find("сечение 6 мм2 не проходит по падению напряжения: 7,5"),
              std::string::npos)
        << Result.Error;
    EXPECT_NE(Result.Error.find("больше допустимых 1 %; подходит 70 мм2"), std::string::npos)
        << Result.Error;
}

TEST_F(TJournalCalculatorTest, WhatCannotBeComputedIsSaidInTheEnginesWords)
{
    {
        TLineInput Line = CurrentLine("1");
        Line.Brand = "НетТакой";
        const TLineResult Result = Compute(Line);
        EXPECT_FALSE(Result.Computed);
        EXPECT_EQ(Result.Error, "марка «НетТакой» не найдена в каталоге «Cables.csv»");
    }
    {
        TLineInput Line = CurrentLine("1");
        Line.CoreMaxTemp = "50"; // below every table: reported once, not per section
        const TLineResult Result = Compute(Line);
        EXPECT_EQ(Result.Error, ErrorStrings(KVETooSmallCoreTemp));
        // The load does not depend on the tables: the engine's current and power stand.
        EXPECT_TRUE(Result.LoadComputed);
        EXPECT_DOUBLE_EQ(Result.Current, 1.0);
        EXPECT_NEAR(Result.Power, 0.658, 0.001);
    }
    {
        TLineInput Line = CurrentLine("1");
        Line.Length = 1e6; // a kilometre of hundreds: no section keeps the drop
        const TLineResult Result = Compute(Line);
        EXPECT_TRUE(Result.Computed);
        EXPECT_FALSE(Result.FinalSection.has_value());
        EXPECT_EQ(Result.Error.rfind("даже при 300 мм2 падение напряжения ", 0), 0U)
            << Result.Error;
    }
    {
        const TLineResult Result = Compute(CurrentLine("1"));
        EXPECT_TRUE(Result.Computed);
        EXPECT_EQ(Result.FinalSection, 0);
        EXPECT_EQ(Result.Error, "не задана длина — падение напряжения не проверено");
    }
}

// A load beyond the largest cross-section still has its current, which is what the designer
// needs, and the message says how many parallel cables carry it. A single core at 60 °С
// and 45 °С carries the table's own figure: 300 mm2 335 A.
TEST_F(TJournalCalculatorTest, ALoadTooBigForOneCableKeepsItsCurrentAndSaysWhatWouldCarryIt)
{
    struct TCase
    {
        const char* Name;
        const char* Current;
        const char* Power; // 380 V, three phases, cos φ 1
        std::uint8_t CableCount;
        const char* Advice;
        std::optional<TSection> Replacement;
        std::uint8_t ReplacementCount;
    };
    const std::vector<TCase> Cases = {
        // 2 · 335 A carry 336 A; two of 120 mm2 carry 2 · 190 = 380 A, two of 95 mm2 330 A.
        {"two cables, a smaller cross-section", "336", "221,148", 1, "нужно 2 кабеля по 120 мм2",
         12, 2},
        // 10 · 335 = 3350 A is short of 3360 A, 11 · 335 is not; 11 · 290 A of 240 mm2 is.
        {"eleven of the largest", "3360", "2211,482", 1, "нужно 11 кабелей по 300 мм2", 16, 11},
        // Two given cables of 300 mm2 carry 670 A: three of 240 mm2 carry 870 A, of 185 750 A.
        {"more than the line's own", "700", "460,726", 2, "нужно 3 кабеля по 185 мм2", 14, 3},
        {"not even a hundred", "34000", "22378,096", 1, "не хватает и 100 кабелей по 300 мм2",
         std::nullopt, 0},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        TLineInput Line = CurrentLine(Case.Current);
        Line.Cores = ccSingle;
        Line.CableCount = Case.CableCount;
        Line.Length = 10.0;
        const TLineResult Result = Compute(Line);
        EXPECT_FALSE(Result.Computed);
        EXPECT_TRUE(Result.LoadComputed);
        EXPECT_EQ(NumberToText(Result.Current, 3), std::string(Case.Current) + ",000");
        EXPECT_EQ(NumberToText(Result.Power, 3), Case.Power);
        EXPECT_EQ(Result.Error, ErrorStrings(KVETooBigCurrent) + "; " + Case.Advice);
        EXPECT_EQ(Result.Replacement, Case.Replacement);
        if (Case.Replacement)
        {
            EXPECT_EQ(Result.ReplacementCableCount, Case.ReplacementCount);
        }
    }
}

TEST_F(TJournalCalculatorTest, ABrandAndTheLineMustAgree)
{
    TLineInput Line = CurrentLine("5");
    Line.Length = 10.0;
    Line.Brand = "ПВ3";
    Line.Cores = ccThreeFour;
    EXPECT_EQ(Compute(Line).Error, "марка «ПВ3» — одножильный провод, а число жил в строке другое");
    Line.Cores = ccSingle;
    EXPECT_EQ(Compute(Line).Error, "");
    Line.Material = imRbr;
    EXPECT_EQ(Compute(Line).Error,
              "у марки «ПВ3» по каталогу изоляция «Поливинилхлорид», а в строке «Резина»");
    Line.Material = imPVC;
    Line.CoreMaxTemp = "75";
    EXPECT_EQ(Compute(Line).Error,
              "у марки «ПВ3» по каталогу температура жилы 70 °С, а в строке 75 °С");
    Line.CoreMaxTemp = "70";
    EXPECT_EQ(Compute(Line).Error, "");
}

// The engine takes "ПВ" wires for single cores by the brand's letters, so a brand must
// reach it as the catalogue spells it, as the window's list gives it: ПвВГ written in
// capitals is still a multi-core cable, and пв3 still a single-core wire.
TEST_F(TJournalCalculatorTest, LetterCaseOfABrandChangesNothing)
{
    struct TCase
    {
        const char* Catalogue;
        std::vector<const char*> Spellings;
    };
    const std::vector<TCase> Cases = {
        {"ПвВГ", {"ПВВГ", "пввг", "пВвГ"}},
        {"ПВ3", {"пв3", "Пв3", "пВ3"}},
    };
    for (const TCase& Case : Cases)
    {
        TLineInput Line = CurrentLine("100");
        Line.Length = 30.0;
        Line.Brand = Case.Catalogue;
        const TLineResult Expected = Compute(Line);
        ASSERT_TRUE(Expected.Computed) << Expected.Error;
        for (const char* Spelling : Case.Spellings)
        {
            SCOPED_TRACE(Spelling);
            Line.Brand = Spelling;
            const TLineResult Result = Compute(Line);
            EXPECT_EQ(Result.Error, Expected.Error);
            EXPECT_EQ(Result.HeatingSection, Expected.HeatingSection);
            EXPECT_EQ(Result.PermissibleCurrent, Expected.PermissibleCurrent);
            EXPECT_EQ(Result.FinalSection, Expected.FinalSection);
        }
    }
    // The catalogue's own spelling: three cores of XLPE at 90 °С carry 100 A on 35 mm2, a
    // single core would on 25 mm2.
    TLineInput Line = CurrentLine("100");
    Line.Length = 30.0;
    Line.Brand = "ПВВГ";
    EXPECT_EQ(Compute(Line).HeatingSection, 8);
}

// Catalogue lines that differ in letter case only are one brand, and the first of them is
// it for every spelling, as in the window: its temperature, its material, its spelling.
TEST_F(TJournalCalculatorTest, LinesDifferingInLetterCaseOnlyAreTheFirstLine)
{
    TJournalCalculator Calculator;
    Calculator.LoadCatalogue(
        {{"КГ-Р", "Кремнийорганическая резина", 125}, {"кг-р", "Этиленпропиленовая резина", 85}});
    for (const char* Spelling : {"КГ-Р", "кг-р", "Кг-р"})
    {
        SCOPED_TRACE(Spelling);
        TLineInput Line = CurrentLine("100");
        Line.Length = 30.0;
        Line.Brand = Spelling;
        Line.CoreMaxTemp = "125";
        Line.Material = imOrgSiliconeRbr;
        TLineResult Result;
        Calculator.Compute(Line, Result);
        EXPECT_TRUE(Result.Computed) << Result.Error;
        EXPECT_EQ(Result.Error, "");
        EXPECT_EQ(Calculator.CableName(Line), "КГ-Р");
    }
}

// Brands that alternate line after line, more of them than the calculator keeps in mind,
// in several spellings and some not in the catalogue: each line is named and computed as
// in a fresh calculator, also after the catalogue has grown.
TEST_F(TJournalCalculatorTest, AlternatingBrandsAreEachFoundAsInAFreshCalculator)
{
    std::vector<TCatalogueEntry> Catalogue;
    std::vector<std::string> Spellings;
    for (int Brand = 0; Brand < 20; ++Brand)
    {
        const std::string Name = "КГ-" + std::to_string(Brand);
        Catalogue.push_back({Name, "Резина", 65});
        Spellings.push_back(Name);
        Spellings.push_back("кг-" + std::to_string(Brand));
    }
    // Brands alike in their first 8 bytes and their length, and brands shorter than that.
    for (const char* Name : {"КГВВ-1", "КГВВ-2", "КГВВ-3", "N", "NY", "Y"})
    {
        Catalogue.push_back({Name, "Резина", 65});
        Spellings.push_back(Name);
    }
    Spellings.push_back("КГВВ-4");
    Spellings.push_back("ПВ3");
    Spellings.push_back("НЕТ-ТАКОЙ");
    const auto Check = [](TJournalCalculator& Calculator, const std::vector<std::string>& Spellings,
                          const std::vector<TCatalogueEntry>& Entries, int Passes)
    {
        for (int Pass = 0; Pass < Passes; ++Pass)
        {
            for (const std::string& Spelling : Spellings)
            {
                SCOPED_TRACE(Spelling + ", pass " + std::to_string(Pass));
                TLineInput Line = CurrentLine("10");
                Line.Length = 30.0;
                Line.Brand = Spelling;
                TJournalCalculator Fresh;
                Fresh.LoadCatalogue(Entries);
                TLineResult Expected;
                Fresh.Compute(Line, Expected);
                TLineResult Result;
                Calculator.Compute(Line, Result);
                EXPECT_EQ(Result.Error, Expected.Error);
                EXPECT_EQ(Result.FinalSection, Expected.FinalSection);
                EXPECT_EQ(Calculator.CableName(Line), Fresh.CableName(Line));
            }
        }
    };
    TJournalCalculator Calculator;
    Calculator.LoadCatalogue(Catalogue);
    Check(Calculator, Spellings, Catalogue, 2);
    // A brand the lines asked for and did not find is found once the catalogue has it.
    for (const char* Brand : {"ДРУГАЯ", "НЕТ-ТАКОЙ"})
    {
        Catalogue.push_back({Brand, "Поливинилхлорид", 70});
        Calculator.AppendCatalogueEntry(TCatalogueEntry(Catalogue.back()));
    }
    Check(Calculator, {"НЕТ-ТАКОЙ"}, Catalogue, 1);
    Check(Calculator, Spellings, Catalogue, 1);
}

// A line without a brand is named by its insulation and conductor temperature, whatever
// the lines named before it.
TEST_F(TJournalCalculatorTest, CablesWithoutABrandAreNamedByTheirOwnLine)
{
    TJournalCalculator Calculator;
    struct TCase
    {
        std::optional<TIsolMaterial> Material;
        std::optional<std::string_view> Temperature;
    };
    const std::vector<TCase> Cases = {
        {imPVC, std::nullopt},  {imPVC, "80"},         {std::nullopt, "80"}, {imNone, "80"},
        {imNone, std::nullopt}, {imPVC, std::nullopt}, {std::nullopt, "80"}, {imPVC, "80"},
    };
    for (const TCase& Case : Cases)
    {
        TLineInput Line = CurrentLine("10");
        Line.Length = 30.0;
        Line.Material = Case.Material;
        Line.CoreMaxTemp = Case.Temperature;
        TJournalCalculator Fresh;
        TLineResult Result;
        Fresh.Compute(Line, Result);
        const std::string Expected(Fresh.CableName(Line));
        SCOPED_TRACE(Expected);
        Calculator.Compute(Line, Result);
        EXPECT_EQ(Calculator.CableName(Line), Expected);
    }
    // The names the cases give, each its own.
    TLineInput Line = CurrentLine("10");
    Line.Material = imPVC;
    Line.CoreMaxTemp = "80";
    TLineResult Result;
    Calculator.Compute(Line, Result);
    EXPECT_EQ(Calculator.CableName(Line), "Поливинилхлорид, жила 80 °С");
    Line.Material.reset();
    Calculator.Compute(Line, Result);
    EXPECT_EQ(Calculator.CableName(Line), "Без марки, жила 80 °С");
}

// Every line computed after every other gives what it gives in a fresh calculator: the
// engine's setters change one another (a brand sets the material, the temperature and, for
// "ПВ" wires, one core; a temperature clears the brand), and a table of permissible
// currents survives a failed rebuild, so order is where a leak would show.
TEST_F(TJournalCalculatorTest, NoLineInheritsAnythingFromTheLineBefore)
{
    std::vector<std::pair<std::string, TLineInput>> Lines;
    const auto Add = [&Lines](std::string Name, TLineInput Line)
    {
        Line.Length = 25.0;
        Lines.emplace_back(std::move(Name), Line);
    };
    Add("start-up values", CurrentLine("12"));
    Add("power given", PowerLine("7,5"));
    {
        TLineInput Line = CurrentLine("12");
        Line.Brand = "ПВ3";
        Add("single-core wire brand", Line);
    }
    {
        TLineInput Line = CurrentLine("12");
        Line.Brand = "Особый";
        Add("brand with a material of its own", Line);
    }
    {
        TLineInput Line = CurrentLine("12");
        Line.Material = imSiliconeRbr;
        Add("material", Line);
    }
    {
        TLineInput Line = CurrentLine("12");
        Line.CoreMaxTemp = "80";
        Add("temperature", Line);
    }
    {
        TLineInput Line = CurrentLine("12");
        Line.CoreMaxTemp = "50";
        Add("temperature below the tables", Line);
    }
    {
        TLineInput Line = CurrentLine("12");
        Line.MarRegister = false;
        Line.EnvTemp = "50";
        Line.HeavyLaying = true;
        Line.Cores = ccDouble;
        Add("river register, heavy laying", Line);
    }
    {
        TLineInput Line = PowerLine("3");
        Line.Voltage = "24";
        Line.VoltageValue = 24.0;
        Line.CurrentSort = csDC;
        Line.LoadRegime = lrIntermittent;
        Line.MetalSheath = true;
        Line.CableCount = 3;
        Add("direct current, intermittent, sheathed, three cables", Line);
    }
    {
        TLineInput Line = CurrentLine("400");
        Add("too big a load", Line);
    }
    {
        TLineInput Line = CurrentLine("12");
        Line.Section = 16;
        Add("given section", Line);
    }
    {
        TLineInput Line = CurrentLine("12");
        Line.Material = imPVC;
        Line.FaultChecks = true;
        Line.ShortCircuitCurrent = 10.0;
        Line.ClearingTime = 0.1;
        Add("short circuit, breaker chosen", Line);
    }
    {
        TLineInput Line = CurrentLine("12");
        Line.FaultChecks = true;
        Line.ShortCircuitCurrent = 4.0;
        Line.ClearingTime = 0.2;
        Line.K = 100.0;
        Line.ProtectionType = TProtectiveDevice::Fuse;
        Line.ProtectionRating = 40.0;
        Add("k and fuse given", Line);
    }
    {
        TLineInput Line = CurrentLine("12");
        Line.Brand = "Особый";
        Line.FaultChecks = true;
        Line.ShortCircuitCurrent = 4.0;
        Line.ClearingTime = 0.2;
        Add("short circuit, material unknown", Line);
    }

    std::vector<TLineResult> Alone;
    for (const auto& [Name, Line] : Lines)
    {
        TCatalogueCalculator Fresh;
        Alone.push_back(Fresh.Compute(Line));
    }
    for (std::size_t Before = 0; Before < Lines.size(); ++Before)
    {
        for (std::size_t After = 0; After < Lines.size(); ++After)
        {
            SCOPED_TRACE(Lines[After].first + " after " + Lines[Before].first);
            TCatalogueCalculator Pair;
            Pair.Compute(Lines[Before].second);
            const TLineResult Result = Pair.Compute(Lines[After].second);
            const TLineResult& Expected = Alone[After];
            EXPECT_EQ(Result.Error, Expected.Error);
            EXPECT_EQ(Result.Computed, Expected.Computed);
            if (Expected.Computed)
            {
                EXPECT_EQ(Result.Current, Expected.Current);
                EXPECT_EQ(Result.Power, Expected.Power);
                EXPECT_EQ(Result.HeatingSection, Expected.HeatingSection);
                EXPECT_EQ(Result.PermissibleCurrent, Expected.PermissibleCurrent);
                EXPECT_EQ(Result.FinalSection, Expected.FinalSection);
                EXPECT_EQ(Result.Governing, Expected.Governing);
                EXPECT_EQ(Result.K, Expected.K);
                EXPECT_EQ(Result.ShortCircuitSection, Expected.ShortCircuitSection);
                EXPECT_EQ(Result.ProtectionRating, Expected.ProtectionRating);
                EXPECT_EQ(Result.FinalPermissibleCurrent, Expected.FinalPermissibleCurrent);
                ASSERT_EQ(Result.Drop.has_value(), Expected.Drop.has_value());
                if (Expected.Drop)
                {
                    EXPECT_EQ(Result.Drop->Volts, Expected.Drop->Volts);
                }
            }
        }
    }
}

// A line of a journal with the short-circuit and protection columns: PVC at 60 °C, three
// cores (0.7 of the 60 °C column at 45 °C: 2.5 mm² 11.9 A, 4 mm² 15.4 A, 6 mm² 20.3 A,
// 10 mm² 28 A, 35 mm² 60.9 A), 20 m.
TLineInput FaultLine(const char* Current)
{
    TLineInput Line = CurrentLine(Current);
    Line.Material = imPVC;
    Line.Length = 20.0;
    Line.FaultChecks = true;
    return Line;
}

TLineInput WithFault(TLineInput Line, double KiloAmperes, double Seconds)
{
    Line.ShortCircuitCurrent = KiloAmperes;
    Line.ClearingTime = Seconds;
    return Line;
}

TLineInput WithDevice(TLineInput Line, TProtectiveDevice Device, std::optional<double> Rated)
{
    Line.ProtectionType = Device;
    Line.ProtectionRating = Rated;
    return Line;
}

TEST_F(TJournalCalculatorTest, EachCheckGovernsWhereItAsksForTheLargestSection)
{
    struct TCase
    {
        const char* Name;
        TLineInput Line;
        TSection Final;
        TGoverning Governing;
        std::optional<double> Rating; // A, given or proposed
        double Permissible;           // I_z at the final cross-section, A
    };
    using TDevice = TProtectiveDevice;
    const TLineInput Direct = []
    {
        // 10 A at 24 V DC, two cores (0.85: 1.5 mm² 10.2 A): the drop needs 6 mm².
        TLineInput Line = FaultLine("10");
        Line.Voltage = "24";
        Line.VoltageValue = 24.0;
        Line.CurrentSort = csDC;
        Line.Cores = ccDouble;
        return Line;
    }();
    const TLineInput Parallel = []
    {
        // 150 A in two cables: 70 mm², 2·0.7·135 = 189 A; each cable takes 5 kA.
        TLineInput Line = FaultLine("150");
        Line.CableCount = 2;
        return WithFault(Line, 10.0, 0.1);
    }();
    const TCase Cases[] = {
        // k = 122.19; 10 000·√0.1 / 122.19 = 25.88 mm²: 35 mm² instead of 2.5 mm².
        {"short circuit", WithFault(FaultLine("10"), 10.0, 0.1), 8, TGoverning::ShortCircuit, 10,
         60.9},
        // 17.875 A: heating 6 mm² (20.3 A); a 20 A fuse would need 1.6·20/1.45 = 22.07 A, but
        // a fuse nobody chose is only proposed: none fits, and the cable stays.
        {"a fuse to propose leaves the cable",
         WithDevice(FaultLine("17,875"), TDevice::Fuse, std::nullopt), 4, TGoverning::Heating,
         std::nullopt, 20.3},
        // A 15 kW motor, 26.8 A on 10 mm² (28 A): no breaker of the series fits, a setting does.
        {"a breaker to propose leaves the cable", FaultLine("26,8"), 5, TGoverning::Heating,
         std::nullopt, 28.0},
        {"a breaker given above Iz", WithDevice(FaultLine("17,875"), TDevice::Breaker, 25), 5,
         TGoverning::Protection, 25, 28.0},
        // The proposed 20 A breaker fits 20.3 A; 1.9 kA for 0.1 s needs 4.92 mm²: 6 mm², a tie.
        {"heating, on a tie with the short circuit", WithFault(FaultLine("17,875"), 1.9, 0.1), 4,
         TGoverning::Heating, 20, 20.3},
        {"voltage drop", WithFault(Direct, 0.5, 0.1), 4, TGoverning::VoltageDrop, 10, 24.65},
        {"parallel cables share the fault", Parallel, 10, TGoverning::Heating, 160, 189.0},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        const TLineResult Result = Compute(Case.Line);
        EXPECT_EQ(Result.Error, "");
        EXPECT_EQ(Result.FinalSection, Case.Final);
        EXPECT_EQ(Result.Governing, Case.Governing);
        EXPECT_EQ(Result.ProtectionRating, Case.Rating);
        ASSERT_TRUE(Result.FinalPermissibleCurrent.has_value());
        EXPECT_NEAR(*Result.FinalPermissibleCurrent, Case.Permissible, 1e-5);
    }
    const TLineResult ShortCircuit = Compute(Cases[0].Line);
    EXPECT_NEAR(*ShortCircuit.K, 122.19, 0.005);
    EXPECT_NEAR(*ShortCircuit.MinimumSection, 25.88, 0.005);
    EXPECT_EQ(ShortCircuit.ShortCircuitSection, 8);
    EXPECT_TRUE(ShortCircuit.ProtectionProposed);
    EXPECT_EQ(ShortCircuit.ProtectionChoice, "предложена");
    EXPECT_EQ(Compute(Cases[2].Line).ProtectionChoice, "предложена уставка 26,8…28,0 А");
    EXPECT_EQ(Compute(Cases[3].Line).ProtectionChoice, "задана");
    EXPECT_EQ(Compute(Parallel).ShortCircuitSection, 6); // 12.94 mm²: 16 mm²
}

TEST_F(TJournalCalculatorTest, AGivenSectionFailsEachCheckWithWhatWouldPass)
{
    using TDevice = TProtectiveDevice;
    struct TCase
    {
        const char* Name;
        TLineInput Line;
        TSection Given;
        const char* Error;
    };
    const TCase Cases[] = {
        {"short circuit", WithFault(FaultLine("17,875"), 10.0, 0.1), 5,
         "сечение 10 мм2 не проходит по току КЗ: нужно не меньше 25,88 мм2; подходит 35 мм2"},
        {"fuse", WithDevice(FaultLine("17,875"), TDevice::Fuse, 20), 4,
         "сечение 6 мм2 не проходит по защите: предохранитель 20 А: I2 = 1,6·Iн = 32,00 А "
         "больше 1,45·Iz = 29,43 А; подходит 10 мм2"},
        // A device the journal does not give is only proposed: it fails nothing.
        {"fuse to propose", WithDevice(FaultLine("17,875"), TDevice::Fuse, std::nullopt), 4, ""},
        {"breaker", WithDevice(FaultLine("17,875"), TDevice::Breaker, 25), 4,
         "сечение 6 мм2 не проходит по защите: автомат 25 А больше допустимого тока 20,30 А; "
         "подходит 10 мм2"},
        {"three at once", WithFault(FaultLine("17,875"), 10.0, 0.1), 3,
         "сечение 4 мм2 не проходит по нагреву: ток 17,875 А больше допустимого 15,40 А; по "
         "току КЗ: нужно не меньше 25,88 мм2; подходит 35 мм2"},
    };
    for (TCase Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        Case.Line.Section = Case.Given;
        const TLineResult Result = Compute(Case.Line);
        EXPECT_EQ(Result.Error, Case.Error);
        EXPECT_EQ(Result.FinalSection, Case.Given);
        EXPECT_EQ(Result.Governing, TGoverning::Given);
    }
}

TEST_F(TJournalCalculatorTest, ACheckThatCannotBeMadeSaysWhyAndTheOthersStillReport)
{
    using TDevice = TProtectiveDevice;
    struct TCase
    {
        const char* Name;
        TLineInput Line;
        std::optional<TSection> Final; // what the other checks still find
        const char* Error;
    };
    TLineInput NoMaterial = WithFault(FaultLine("10"), 10.0, 0.1);
    NoMaterial.Material.reset();
    TLineInput TemperatureAlone = NoMaterial;
    TemperatureAlone.CoreMaxTemp = "60";
    TLineInput KGiven = NoMaterial;
    KGiven.K = 115.0; // 27.50 mm²
    TLineInput OnlyCurrent = FaultLine("17,875");
    OnlyCurrent.ShortCircuitCurrent = 10.0;
    TLineInput OnlyTime = FaultLine("17,875");
    OnlyTime.ClearingTime = 0.1;
    TLineInput Feeder = WithDevice(FaultLine("1100"), TDevice::Fuse, std::nullopt);
    Feeder.CableCount = 6; // 6·0.7·290 = 1218 A at 240 mm²
    const TCase Cases[] = {
        {"only the current", OnlyCurrent, 4,
         "задан ток КЗ, но не задано время отключения — стойкость к току КЗ не проверена"},
        {"only the time", OnlyTime, 4,
         "задано время отключения, но не задан ток КЗ — стойкость к току КЗ не проверена"},
        {"beyond 5 s", WithFault(FaultLine("17,875"), 10.0, 6.0), 4,
         "время отключения 6 с больше 5 с: адиабатический расчёт стойкости к току КЗ "
         "неприменим"},
        {"no material", NoMaterial, 2,
         "материал изоляции не известен — k для проверки на ток КЗ не определить: задайте "
         "материал или k"},
        {"a temperature without a material", TemperatureAlone, 2,
         "материал изоляции не известен — k для проверки на ток КЗ не определить: задайте "
         "материал или k"},
        {"k given instead", KGiven, 8, ""},
        {"no section holds the fault", WithFault(FaultLine("10"), 100.0, 1.0), std::nullopt,
         "ток КЗ: даже 300 мм2 меньше нужных 818,37 мм2"},
        {"a device smaller than the current", WithDevice(FaultLine("17,875"), TDevice::Breaker, 16),
         4, "защита меньше расчётного тока: 16 А при 17,875 А"},
        {"no section for the device", WithDevice(FaultLine("10"), TDevice::Breaker, 1600),
         std::nullopt, "защита: даже при 300 мм2 автомат 1600 А больше допустимого тока 234,50 А"},
        // Nothing to propose beyond the series: said, and no failure.
        {"no standard device for the current", Feeder, 15, ""},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        const TLineResult Result = Compute(Case.Line);
        EXPECT_TRUE(Result.Computed);
        EXPECT_EQ(Result.Error, Case.Error);
        EXPECT_EQ(Result.FinalSection, Case.Final);
    }
    EXPECT_EQ(Compute(Feeder).ProtectionChoice,
              "не предложена: в ряду предохранителей нет тока от Iб до Iz (1100,0…1218,0 А)");
}

TEST_F(TJournalCalculatorTest, WithoutTheColumnsNoFaultIsChecked)
{
    TLineInput Line =
        WithDevice(WithFault(FaultLine("10"), 10.0, 0.1), TProtectiveDevice::Fuse, 63);
    Line.FaultChecks = false;
    const TLineResult Result = Compute(Line);
    EXPECT_EQ(Result.Error, "");
    EXPECT_EQ(Result.FinalSection, 2);
    EXPECT_EQ(Result.Governing, TGoverning::Heating);
    EXPECT_FALSE(Result.K || Result.ProtectionRating || Result.FinalPermissibleCurrent);
}

} // namespace

namespace
{

struct TConditionsLine
{
    const char* Name;
    const char* Current;
    const char* Brand; // nullptr: none
    const char* EnvTemp;
    std::uint8_t Cables;
    bool Marine;
    bool Heavy;
    TLoadRegime Regime;
    const char* CoreMaxTemp; // nullptr: the start-up one
};

// Lines of few conditions, as a journal has them, each differing from its neighbour in one
// input that matters, and lines the tables refuse between them.
const TConditionsLine ConditionsLines[] = {
    {"КНР 20 A", "20", "КНР", "45", 1, true, false, lrContinuous, nullptr},
    {"КНР 20 A, two cables", "20", "КНР", "45", 2, true, false, lrContinuous, nullptr},
    {"КНР 60 A", "60", "КНР", "45", 1, true, false, lrContinuous, nullptr},
    {"КНР 20 A, hotter room", "20", "КНР", "50", 1, true, false, lrContinuous, nullptr},
    {"КНР 20 A, heavy laying", "20", "КНР", "45", 1, true, true, lrContinuous, nullptr},
    {"КНР 20 A, intermittent", "20", "КНР", "45", 1, true, false, lrIntermittent, nullptr},
    {"КНР 20 A, river", "20", "КНР", "45", 1, false, false, lrContinuous, nullptr},
    {"МКЭШ 20 A", "20", "МКЭШ", "45", 1, true, false, lrContinuous, nullptr},
    {"core below the tables", "20", nullptr, "45", 1, true, false, lrContinuous, "40"},
    {"КНР 20 A after it", "20", "КНР", "45", 1, true, false, lrContinuous, nullptr},
    {"room above the tables", "20", "КНР", "90", 1, true, false, lrContinuous, nullptr},
    {"КНР 900 A, too big for one", "900", "КНР", "45", 1, true, false, lrContinuous, nullptr},
    {"КНР 20 A, bare 70 °C", "20", nullptr, "45", 1, true, false, lrContinuous, "70"},
};

TLineInput ConditionsInput(const TConditionsLine& Case)
{
    TLineInput Line = CurrentLine(Case.Current);
    if (Case.Brand != nullptr)
    {
        Line.Brand = Case.Brand;
    }
    Line.EnvTemp = Case.EnvTemp;
    Line.CableCount = Case.Cables;
    Line.MarRegister = Case.Marine;
    Line.HeavyLaying = Case.Heavy;
    Line.LoadRegime = Case.Regime;
    if (Case.CoreMaxTemp != nullptr)
    {
        Line.CoreMaxTemp = Case.CoreMaxTemp;
    }
    Line.Length = 30.0;
    return Line;
}

void ExpectSameResult(const TLineResult& Got, const TLineResult& Alone)
{
    EXPECT_EQ(Got.Error, Alone.Error);
    EXPECT_EQ(Got.Computed, Alone.Computed);
    EXPECT_EQ(Got.Current, Alone.Current);
    EXPECT_EQ(Got.HeatingSection, Alone.HeatingSection);
    EXPECT_EQ(Got.FinalSection, Alone.FinalSection);
    EXPECT_EQ(Got.PermissibleCurrent, Alone.PermissibleCurrent);
    EXPECT_EQ(Got.LoadPercent, Alone.LoadPercent);
    EXPECT_EQ(Got.Drop.has_value(), Alone.Drop.has_value());
    if (Got.Drop && Alone.Drop)
    {
        EXPECT_EQ(Got.Drop->Percent, Alone.Drop->Percent);
    }
    EXPECT_EQ(Got.ProtectionChoice, Alone.ProtectionChoice);
    EXPECT_EQ(Got.Replacement, Alone.Replacement);
    EXPECT_EQ(Got.ReplacementCableCount, Alone.ReplacementCableCount);
}

} // namespace

// The calculator keeps what it found for the conditions it met; a line gets from it
// exactly what a calculator that never saw another line gives, its errors included.
TEST_F(TJournalCalculatorTest, LinesSharingConditionsGetWhatEachGetsAlone)
{
    std::vector<TLineResult> Alone;
    for (const TConditionsLine& Case : ConditionsLines)
    {
        TCatalogueCalculator Fresh;
        Alone.push_back(Fresh.Compute(ConditionsInput(Case)));
    }
    for (int Round = 0; Round < 3; ++Round)
    {
        for (std::size_t Index = 0; Index < std::size(ConditionsLines); ++Index)
        {
            SCOPED_TRACE(std::string(ConditionsLines[Index].Name) + ", round " +
                         std::to_string(Round));
            ExpectSameResult(Compute(ConditionsInput(ConditionsLines[Index])), Alone[Index]);
        }
    }
    EXPECT_NE(Alone[8].Error.find(ErrorStrings(KVETooSmallCoreTemp)), std::string::npos)
        << Alone[8].Error;
    EXPECT_FALSE(Alone[10].Error.empty());
    EXPECT_FALSE(Alone[11].Error.empty());
}
