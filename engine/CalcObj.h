#pragma once

// The calculators, one virtual Calculate per level:
//   TCalc              digit count, number text, error reporting;
//   TCalcPwrCrnt       the load: current from power or power from current;
//   TCalcCableSection  the cable conditions, the catalogue binding, the table of
//                      permissible currents and the cross-section selection.
// Setters store, validate and notify but never recalculate; the owner calls CalcTbl
// (after a cable condition changed) and Calculate. Every change and every error is
// reported synchronously through the On... events, which are skipped when unset.

#include "CalcTypes.h"
#include "NumberText.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

enum TCurrentSort : std::uint8_t
{
    csDC,
    csAC,
};

enum TPhaseCount : std::uint8_t
{
    pcSingle,
    pcThree,
};

enum TValue : std::uint8_t
{
    cvPower,
    cvCurrent,
    cvVoltage,
    cvPowerFactor,
    cvCurrentSort,
    cvPhaseCount,
    cvDigits,
};

// A set of TValue, bit n for value n.
using TValues = std::uint32_t;

enum TSecValue : std::uint8_t
{
    cvMarRegister,
    cvEnvTemp,
    cvHeavyLaying,
    cvCable,
    cvSection,
    cvIsolMaterial,
    cvCoreMaxTemp,
    cvNumOfCores,
    cvLoadRegime,
    cvMtlCover,
    cvCableCount,
};

using TOnDigitsChange = std::function<void()>;
using TOnError = std::function<void(std::uint8_t ErrorIndex)>;
using TOnCalculate = std::function<void(TValue ACalculated)>;
using TOnSecCalculate = std::function<void(TSecValue Value)>;

inline constexpr std::uint8_t MaxNumOfDigits = 7;
inline constexpr double KWinW = 1000.0;

// The marine register's factor for heavy laying.
inline constexpr float MHeavyLayingFactor = 0.85F;
// Up to this ambient temperature the river register needs no correction, °C.
inline constexpr TTemperature RUncorrectedEnvTemp = 40;
// What MTable1Col and RTable1Num give when the conductor temperature is below the tables.
inline constexpr std::uint8_t NoTableIndex = 255;

class TCalc
{
public:
    explicit TCalc(std::uint8_t ADigits);
    virtual ~TCalc() = default;
    TCalc(const TCalc&) = delete;
    TCalc& operator=(const TCalc&) = delete;

    std::uint8_t GetDigits() const { return FDigits; }
    void SetDigits(std::uint8_t Value);
    bool GetCalculated() const { return FCalculated; }
    // Numbers read and written with this separator from now on instead of the regional
    // one: for a calculator that works beside a window on another thread.
    void UseDecimalSeparator(const TDecimalSeparator& Separator) { FOwnSeparator = Separator; }

    virtual void Calculate();

    TOnDigitsChange OnDigitsChange;
    TOnError OnError;

protected:
    // ADigits 255 means the current digit count.
    std::string NumToStr(double ANum, std::uint8_t ADigits = 255) const;
    // 0 on success, otherwise the error code; clears FCalculated either way.
    std::uint8_t StrToNum(std::string_view AString, double& ANum);
    void DoError(std::uint8_t ErrorIndex) const;
    // How many errors DoError has reported: a lookup that left it unchanged did not fail.
    std::size_t ErrorsReported() const { return FErrorsReported; }
    void ClearCalculated() { FCalculated = false; }
    const TDecimalSeparator& Separator() const
    {
        return FOwnSeparator ? *FOwnSeparator : RegionalDecimalSeparator();
    }

private:
    std::optional<TDecimalSeparator> FOwnSeparator;
    std::uint8_t FDigits = 0;
    bool FCalculated = false;
    mutable std::size_t FErrorsReported = 0;
};

class TCalcPwrCrnt : public TCalc
{
public:
    TCalcPwrCrnt(double AVoltage, TCurrentSort ACurrentSort, TPhaseCount APhaseCount,
                 std::uint8_t ADigits);

    std::string GetPower() const;
    std::string GetCurrent() const;
    std::string GetVoltage() const;
    std::string GetPowerFactor() const;
    void SetPower(std::string_view Value);
    void SetCurrent(std::string_view Value);
    void SetVoltage(std::string_view Value);
    void SetPowerFactor(std::string_view Value);
    // The same with the number a caller has already read from the text: no text read twice.
    void SetPowerNumber(double Value) { SetReadNumber(Value, FPower); }
    void SetCurrentNumber(double Value) { SetReadNumber(Value, FCurrent); }
    void SetVoltageNumber(double Value) { SetReadNumber(Value, FVoltage); }
    void SetPowerFactorNumber(double Value) { SetReadNumber(Value, FPowerFactor); }

    TCurrentSort GetCurrentSort() const { return FCurrentSort; }
    void SetCurrentSort(TCurrentSort Value);
    TPhaseCount GetPhaseCount() const { return FPhaseCount; }
    void SetPhaseCount(TPhaseCount Value);
    bool GetPowerCalc() const { return FPowerCalc; }
    void SetPowerCalc(bool Value) { FPowerCalc = Value; }
    // The load as numbers, unrounded, for a client that goes on computing with them.
    double GetPowerValue() const { return FPower; }
    double GetCurrentValue() const { return FCurrent; }

    void Calculate() override;
    virtual void DoCalculate(TValue ACalculated) const;

    TOnCalculate OnCalculate;

protected:
    double Current() const { return FCurrent; }
    void SetCurrentValue(double Value) { FCurrent = Value; }

private:
    void SetNumber(std::string_view Value, double& Field);
    void SetReadNumber(double Value, double& Field)
    {
        ClearCalculated();
        Field = Value;
    }
    void CalcPower();
    void CalcCurrent();
    // A computed quantity beyond the range of a double is reported and becomes 0.
    void SettleOverflow(double& Field) const;

    bool FPowerCalc = true;
    double FPower = 0.0;
    double FCurrent = 0.0;
    double FVoltage = 0.0;
    double FPowerFactor = 1.0;
    TCurrentSort FCurrentSort = csAC;
    TPhaseCount FPhaseCount = pcThree;
};

class TCalcCableSection final : public TCalcPwrCrnt
{
public:
    TCalcCableSection();

    // Cable conditions.
    const std::string& GetCable() const { return FCable; }
    void SetCable(std::string_view Value);
    // The same for the catalogue's line Index, as CableIndex gives it: no second search.
    void SetCableAt(std::size_t Index);
    std::string GetCoreMaxTemp() const;
    TTemperature GetCoreMaxTempValue() const { return FCoreMaxTemp; }
    void SetCoreMaxTemp(std::string_view Value);
    std::string GetEnvTemp() const;
    void SetEnvTemp(std::string_view Value);
    void SetEnvTempNumber(double Value);
    bool GetMarRegister() const { return FMarRegister; }
    void SetMarRegister(bool Value) { FMarRegister = Value; }
    bool GetHeavyLaying() const { return FHeavyLayng; }
    void SetHeavyLaying(bool Value) { FHeavyLayng = Value; }
    TSection GetSection() const { return FSection; }
    void SetSection(TSection Value) { FSection = Value; }
    TIsolMaterial GetIsolMaterial() const { return FIsolMaterial; }
    void SetIsolMaterial(TIsolMaterial Value);
    TCoreCount GetCableCores() const { return FNumOfCores; }
    void SetCableCores(TCoreCount Value);
    bool GetSectionCalc() const { return FSectionCalc; }
    void SetSectionCalc(bool Value);
    TLoadRegime GetLoadRegime() const { return FLoadRegime; }
    void SetLoadRegime(TLoadRegime Value) { FLoadRegime = Value; }
    bool GetMtlCover() const { return FMtlCover; }
    void SetMtlCover(bool Value) { FMtlCover = Value; }
    std::uint8_t GetCableCount() const { return FCableCount; }
    void SetCableCount(std::uint8_t Value);

    // The catalogue: three parallel lists, filled once by the loader.
    bool FindCable(std::string_view ACable) const;
    // Position of the first catalogue brand equal to ACable ignoring letter case, the one
    // that binds; the number of brands when there is none.
    std::size_t CableIndex(std::string_view ACable) const;
    void AppendCatalogueEntry(std::string Brand, std::string Material);
    void SetCableTemperatures(std::int32_t Index, TTemperature Value);
    TTemperature GetCableTemperatures(std::int32_t Index) const;
    const std::vector<std::string>& GetCables() const { return FCables; }
    const std::vector<std::string>& GetCableMaterials() const { return FCableMaterials; }
    // The material text the window shows on cvIsolMaterial.
    const std::string& GetCurrentMaterial() const { return FCurrentMaterial; }

    // Texts of the window's lists for the register in force.
    std::string SectionStrings(TSection Index) const;
    TSection SectionHighIndex() const;
    std::string EnvTempStrings(std::size_t Index) const;
    std::size_t EnvTempsHighIndex() const;
    std::string MaxCoreTempStrings(std::size_t Index) const;
    std::size_t MaxCoreTempHighIndex() const;
    static std::string IsolMaterialStrings(std::size_t Index);
    static std::string LoadRegimeStrings(std::size_t Index);

    // Permissible currents of the feeder per cross-section, as the last CalcTbl left them.
    const std::array<double, SectionCount>& GetRealCurrents() const { return FRealCurrents; }
    void CalcTbl();
    void DoRealCurrentTable();
    void Calculate() override;

    void DoChange(TSecValue ASecCalculated) const;

    TOnSecCalculate OnSecCalculate;

    // Register lookups; each reports its own errors and returns its failure value.
    float MCorrFactor1() const;
    float MCorrFactor2(TSection ASection) const;
    float MCorrFactor3() const;
    float MCorrFactor4() const;
    std::uint8_t MTable1Col() const;
    float RCorrFactor1(TSection ASection) const;
    float RCorrFactor2() const;
    std::uint8_t RTable1Num() const;

private:
    // Text to a whole temperature; reports the error and gives false when it cannot.
    bool ReadTemperature(std::string_view Value, TTemperature& Temperature);
    // The brand of the catalogue's line Index, found.
    void SetFoundCable(std::size_t Index, const std::string& Brand);
    // AError is the text's reading error, 0 when Number was read from it.
    bool TakeTemperature(std::uint8_t AError, double Number, TTemperature& Temperature);
    // The lookups of the register's formula that do not depend on the cross-section, in
    // the order it takes them, each reporting its own failure: the marine correction
    // factors and the column of its table, or the river's temperature factor and block.
    struct TSectionFreeFactors
    {
        float Cores = 1.0F;
        float Temperature = 1.0F;
        float Laying = 1.0F;
        std::uint8_t Column = NoTableIndex; // the marine column or the river block
    };
    TSectionFreeFactors MarineFactors() const;
    TSectionFreeFactors RiverFactors() const;
    double MarineCurrent(TSection ASection, const TSectionFreeFactors& Factors) const;
    double RiverCurrent(TSection ASection, const TSectionFreeFactors& Factors) const;
    // The conditions a table of permissible currents follows from, but for the number of
    // cables, which only multiplies each current at the end; packed into one key.
    std::uint64_t TableConditions() const;
    // Tables that reported nothing while they were built: the same conditions give them
    // again and report nothing again, so a journal's many lines of few conditions build
    // each once. Bounded: forgotten all at once when full.
    static constexpr std::size_t KeptTables = 1024;
    // The table for one cable, each lookup reporting as it goes; false when one reported.
    bool BuildTable(std::array<double, SectionCount>& Currents);
    void SelectSection();
    void LoadForSection();

    bool FSectionCalc = true;
    bool FMarRegister = true;
    TTemperature FEnvTemp = 45;
    bool FHeavyLayng = false;
    std::string FCable;
    std::vector<std::string> FCables;
    std::vector<std::string> FCableMaterials;
    std::string FCurrentMaterial;
    std::vector<TTemperature> FCableTemperatures;
    // Found once per spelling as the catalogue is appended: the first line of its brand by
    // its folded letters, so that a brand found by its exact spelling binds that first line.
    struct TSpellingHash
    {
        // The standard library's own name for a hash that takes views.
        using is_transparent = void; // NOLINT(readability-identifier-naming)
        std::size_t operator()(std::string_view Brand) const
        {
            return std::hash<std::string_view>{}(Brand);
        }
    };
    std::unordered_map<std::string, std::size_t, TSpellingHash, std::equal_to<>>
        FFirstLineBySpelling;
    std::unordered_map<std::u32string, std::size_t> FFirstLineByFoldedBrand;
    // Each catalogue line's material as the window's list names it (imNone: another).
    std::vector<TIsolMaterial> FMaterialOfLine;
    std::uint8_t FCableCount = 1;
    TSection FSection = 0;
    TIsolMaterial FIsolMaterial = imNone;
    TTemperature FCoreMaxTemp = 60;
    TCoreCount FNumOfCores = ccThreeFour;
    TLoadRegime FLoadRegime = lrContinuous;
    bool FMtlCover = false;
    std::array<double, SectionCount> FRealCurrents{};
    std::unordered_map<std::uint64_t, std::array<double, SectionCount>> FKeptTables; // one cable
};
