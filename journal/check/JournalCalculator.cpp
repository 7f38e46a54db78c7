#include "JournalCalculator.h"

#include "EStrConst.h"
#include "FaultChecks.h"
#include "HeatingCheck.h"
#include "JournalComma.h"
#include "NumberText.h"
#include "QuotedText.h"
#include "SectionChoice.h"
#include "Sensitivity.h"
#include "StartupInputs.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <utility>

namespace
{

// The window's start-up values: what a line that leaves a control empty takes.
constexpr const TStartupInputs& Start = StartupInputs;
// The most cables in one feeder that the window's spinner offers.
constexpr std::uint8_t MaxCableCount = 100;
// The errors after which the engine's current and power mean nothing.
constexpr std::array LoadErrors = {KVETooBigDigitCount, KVEConvert, KVEInvalidOp, KVEDivByZero};

std::string CablesText(unsigned Count)
{
    const unsigned Last = Count % 10;
    const bool Teen = Count % 100 >= 11 && Count % 100 <= 14;
    const char* Word = Teen || Last == 0 || Last >= 5 ? " кабелей"
                       : Last == 1                    ? " кабель"
                                                      : " кабеля";
    return std::to_string(Count) + Word;
}

void AddError(std::string& Error, std::string_view Text)
{
    if (Text.empty())
    {
        return;
    }
    if (!Error.empty())
    {
        Error += "; ";
    }
    Error += Text;
}

// The device the journal gives, as the fault checks along the network see it.
TFaultDevice GivenDevice(const TLineInput& Line)
{
    return {Line.ProtectionType.value_or(TProtectiveDevice::Breaker), *Line.ProtectionRating,
            Line.ProtectionCharacteristic, Line.InstantaneousSetting};
}

} // namespace

TJournalCalculator::TJournalCalculator()
{
    FCalc.UseDecimalSeparator(JournalComma());
    ApplyStartupInputs(FCalc);
    FCalc.OnError = [this](std::uint8_t Code)
    {
        if (std::find(FErrors.begin(), FErrors.end(), Code) == FErrors.end())
        {
            FErrors.push_back(Code);
        }
    };
    FCalc.OnCalculate = [this](TValue) { FLoadAnnounced = true; };
}

void TJournalCalculator::LoadCatalogue(const std::vector<TCatalogueEntry>& Entries)
{
    for (const TCatalogueEntry& Entry : Entries)
    {
        AppendCatalogueEntry(TCatalogueEntry(Entry));
    }
}

void TJournalCalculator::AppendCatalogueEntry(TCatalogueEntry&& Entry)
{
    FKnownCount = 0;
    AppendCatalogueBrand(FCalc, std::move(Entry.Brand), std::move(Entry.Material),
                         Entry.Temperature);
}

// The brand, the material, the conductor temperature and the number of cores, which
// change one another in the engine. Each branch leaves the brand as the line gives it,
// or cleared, whatever the line before left.
void TJournalCalculator::ApplyCable(const TLineInput& Line)
{
    if (Line.Brand)
    {
        if (!Line.Cores)
        {
            FCalc.SetCableCores(Start.Cores); // as the window starts, before the brand
        }
        // The brand's place as CatalogueBrand has just found it, not searched for again.
        const std::string_view Brand = CatalogueBrand(*Line.Brand);
        if (FLastBrand < FCalc.GetCables().size())
        {
            FCalc.SetCableAt(FLastBrand);
        }
        else
        {
            FCalc.SetCable(Brand);
        }
        if (Line.Cores)
        {
            FCalc.SetCableCores(*Line.Cores);
        }
        return;
    }
    if (Line.Material && *Line.Material != imNone)
    {
        FCalc.SetIsolMaterial(*Line.Material);
    }
    else
    {
        FCalc.SetIsolMaterial(imNone);
        if (!Line.CoreMaxTemp)
        {
            FCalc.SetCoreMaxTemp(Start.CoreMaxTemp);
        }
    }
    if (Line.CoreMaxTemp)
    {
        FCalc.SetCoreMaxTemp(*Line.CoreMaxTemp);
    }
    FCalc.SetCableCores(Line.Cores.value_or(Start.Cores));
}

void TJournalCalculator::ApplyLine(const TLineInput& Line)
{
    FCalc.SetSectionCalc(true);
    FCalc.SetMarRegister(Line.MarRegister.value_or(Start.MarRegister));
    if (Line.EnvTempValue)
    {
        FCalc.SetEnvTempNumber(*Line.EnvTempValue);
    }
    else
    {
        FCalc.SetEnvTemp(Line.EnvTemp.value_or(Start.EnvTemp));
    }
    FCalc.SetHeavyLaying(Line.HeavyLaying.value_or(Start.HeavyLaying));
    ApplyCable(Line);
    FCalc.SetSection(Start.Section);
    FCalc.SetLoadRegime(Line.LoadRegime.value_or(Start.LoadRegime));
    FCalc.SetMtlCover(Line.MetalSheath.value_or(Start.MtlCover));
    // The other load quantity is the one computed, so its start-up value never shows.
    ApplyLoad(Line);
    // The reader has read both numbers, or left the start-up values' in their place.
    FCalc.SetVoltageNumber(Line.VoltageValue);
    FCalc.SetPowerFactorNumber(Line.PowerFactorValue);
    FCalc.SetCurrentSort(Line.CurrentSort.value_or(Start.CurrentSort));
    FCalc.SetPhaseCount(Line.Phases.value_or(Start.Phases));
    FCalc.SetCableCount(Line.CableCount.value_or(Start.CableCount));
    // The focus enters the field that was typed in.
    FCalc.SetSectionCalc(true);
    FCalc.SetPowerCalc(!Line.LoadIsPower);
}

void TJournalCalculator::ApplyLoad(const TLineInput& Line)
{
    if (Line.LoadValue)
    {
        Line.LoadIsPower ? FCalc.SetPowerNumber(*Line.LoadValue)
                         : FCalc.SetCurrentNumber(*Line.LoadValue);
    }
    else if (Line.LoadIsPower)
    {
        FCalc.SetPower(Line.LoadText);
    }
    else
    {
        FCalc.SetCurrent(Line.LoadText);
    }
}

// A brand binds its own material, temperature and, for "ПВ" wires, one core: a line
// that says otherwise contradicts the catalogue.
bool TJournalCalculator::CheckBrand(const TLineInput& Line, TLineResult& Result) const
{
    if (!Line.Brand)
    {
        return true;
    }
    // The brand's name is spelt only for a message: most lines agree with the catalogue.
    const auto Brand = [this, &Line] { return QuotedValue(CatalogueBrand(*Line.Brand)); };
    if (FCalc.GetCable().empty())
    {
        AddError(Result.Error,
                 "марка " + Brand() + " — одножильный провод, а число жил в строке другое");
        return false;
    }
    if (Line.Material && *Line.Material != FCalc.GetIsolMaterial())
    {
        AddError(Result.Error, "у марки " + Brand() + " по каталогу изоляция " +
                                   Quoted(FCalc.GetCurrentMaterial()) + ", а в строке " +
                                   Quoted(IsolMaterials[*Line.Material]));
        return false;
    }
    if (Line.CoreMaxTemp)
    {
        double Given = 0.0;
        TextToNumber(*Line.CoreMaxTemp, Given, JournalComma());
        if (std::trunc(Given) != FCalc.GetCoreMaxTempValue())
        {
            AddError(Result.Error, "у марки " + Brand() + " по каталогу температура жилы " +
                                       FCalc.GetCoreMaxTemp() + " °С, а в строке " +
                                       ClippedValue(*Line.CoreMaxTemp) + " °С");
            return false;
        }
    }
    return true;
}

TDropLine TJournalCalculator::DropLine(const TLineInput& Line) const
{
    TDropLine Drop;
    Drop.CurrentSort = FCalc.GetCurrentSort();
    Drop.Phases = FCalc.GetPhaseCount();
    Drop.PowerFactor = Line.PowerFactorValue;
    Drop.Voltage = Line.VoltageValue;
    Drop.Current = FCalc.GetCurrentValue();
    Drop.Length = Line.Length.value_or(0.0);
    Drop.CableCount = FCalc.GetCableCount();
    Drop.ConductorTemperature = FCalc.GetCoreMaxTempValue();
    return Drop;
}

// The material whose final short-circuit temperature holds for the line: the brand's, or
// the one the line names; a temperature typed alone belongs to none.
TIsolMaterial TJournalCalculator::KnownMaterial(const TLineInput& Line) const
{
    if (Line.Brand)
    {
        return FCalc.GetIsolMaterial();
    }
    return Line.Material.value_or(imNone);
}

// The line's cable as its far-end fault sees it, at no cross-section yet.
TFaultCable TJournalCalculator::FaultCable(const TLineInput& Line) const
{
    TFaultCable Cable;
    Cable.CurrentSort = FCalc.GetCurrentSort();
    Cable.Voltage = Line.VoltageValue;
    Cable.Length = Line.Length.value_or(0.0);
    Cable.CableCount = FCalc.GetCableCount();
    Cable.EndTemperature = FaultEndTemperature(KnownMaterial(Line));
    return Cable;
}

double TJournalCalculator::FarEndMinimumAt(const TLineInput& Line, TSection Section) const
{
    TFaultCable Cable = FaultCable(Line);
    Cable.Section = Section;
    return FarEndMinimum(Line.ShortCircuitCurrent.value_or(0.0), Cable);
}

// The given device against the smallest fault at the far end: a line needs its length,
// its supply-end current and a device of its own; a proposed device is never checked.
std::optional<TSensitivityCheck> TJournalCalculator::Sensitivity(const TLineInput& Line) const
{
    if (!Line.FaultChecks || !Line.ShortCircuitCurrent || !Line.ProtectionRating || !Line.Length)
    {
        return std::nullopt;
    }
    const TFaultDevice Device = GivenDevice(Line);
    const std::optional<TTripRequirement> Requirement = TripRequirement(Device);
    if (!Requirement)
    {
        return std::nullopt;
    }
    return TSensitivityCheck({*Line.ShortCircuitCurrent, FaultCable(Line)}, Device, *Requirement);
}

// The far-end minimum at the final cross-section, and whether the given device clears it.
void TJournalCalculator::CheckFarEnd(const TLineInput& Line, const TSensitivityCheck* Sensitivity,
                                     TLineResult& Result) const
{
    if (!Line.FaultChecks || !Line.ShortCircuitCurrent || !Line.Length || !Result.FinalSection)
    {
        return;
    }
    Result.FarEndMinimum = FarEndMinimumAt(Line, *Result.FinalSection);
    if (Sensitivity == nullptr || Sensitivity->Passes(*Result.FinalSection))
    {
        return;
    }
    Result.SensitivityFailed = true;
    if (Result.Governing != TGoverning::Given)
    {
        return; // a chosen cross-section passes every check; none fitting was said already
    }
    const std::string Remedies = Sensitivity->Remedies(*Result.FinalSection);
    if (!Remedies.empty())
    {
        AddError(Result.Error, "для чувствительности защиты подходит и " + Remedies);
    }
}

// Every check the line has data for, in the order «Определило» prefers on a tie.
void TJournalCalculator::CheckSections(const TLineInput& Line, TLineResult& Result) const
{
    const TSection Highest = FCalc.SectionHighIndex();
    const auto& Permissible = FCalc.GetRealCurrents();
    const TDropLine Drop = DropLine(Line);
    const THeatingCheck Heating(Permissible, Result.Current, FCalc.GetDigits(),
                                *Result.HeatingSection);
    const TVoltageDropCheck DropCheck(Drop, Line.DropLimit);
    std::string Problems;
    const TFaultConductor Conductor{KnownMaterial(Line), FCalc.GetCoreMaxTempValue(),
                                    Result.Current, &Permissible, Highest};
    const TFaultChecks Faults(Line, Conductor, Result, Problems);

    TSectionChoice Choice(Highest);
    Choice.Add(TGoverning::Heating, Heating);
    if (Line.Length)
    {
        Choice.Add(TGoverning::VoltageDrop, DropCheck);
    }
    if (const TShortCircuitCheck* ShortCircuit = Faults.ShortCircuit())
    {
        Choice.Add(TGoverning::ShortCircuit, *ShortCircuit);
    }
    if (const TProtectionCheck* Protection = Faults.Protection())
    {
        Choice.Add(TGoverning::Protection, *Protection);
    }
    const std::optional<TSensitivityCheck> Sensitive = Sensitivity(Line);
    if (Sensitive)
    {
        Choice.Add(TGoverning::Sensitivity, *Sensitive);
    }

    if (Line.Section)
    {
        Result.CheckedSection = Line.Section;
        Result.FinalSection = Line.Section;
        Result.Governing = TGoverning::Given;
        const std::string Failure = Choice.CheckGiven(*Line.Section);
        if (!Failure.empty())
        {
            AddError(Result.Error, Failure);
            Result.Replacement = Choice.Choose().Final;
            Result.ReplacementCableCount = FCalc.GetCableCount();
        }
    }
    else
    {
        Result.CheckedSection = Result.HeatingSection;
        const TSectionChoice::TChosen Chosen = Choice.Choose();
        Result.FinalSection = Chosen.Final;
        Result.Governing = Chosen.Governing;
        AddError(Result.Error, Chosen.Why);
    }
    AddError(Result.Error, Problems);
    Faults.Propose(Conductor, Result.FinalSection, Result);
    CheckFarEnd(Line, Sensitive ? &*Sensitive : nullptr, Result);
    Result.PermissibleCurrent = Permissible[*Result.CheckedSection];
    if (Line.Length)
    {
        Result.Drop = VoltageDrop(Drop, Result.FinalSection.value_or(Highest));
    }
    if (Result.FinalSection && Line.FaultChecks)
    {
        Result.FinalPermissibleCurrent = Permissible[*Result.FinalSection];
    }
}

bool TJournalCalculator::LoadWasComputed() const
{
    return FLoadAnnounced && std::none_of(FErrors.begin(), FErrors.end(),
                                          [](std::uint8_t Code) {
                                              return std::find(LoadErrors.begin(), LoadErrors.end(),
                                                               Code) != LoadErrors.end();
                                          });
}

// The fewest cables, and with that many the smallest cross-section, whose permissible
// current (and voltage drop, when the length is given) pass: each count is put into the
// engine as the user would put it into the window's spinner.
void TJournalCalculator::AdviseParallelCables(const TLineInput& Line, TLineResult& Result)
{
    TDropLine Drop = DropLine(Line);
    const std::size_t ErrorsBefore = FErrors.size();
    for (unsigned Count = FCalc.GetCableCount() + 1U; Count <= MaxCableCount; ++Count)
    {
        FCalc.SetCableCount(static_cast<std::uint8_t>(Count));
        FCalc.CalcTbl();
        Drop.CableCount = static_cast<std::uint8_t>(Count);
        const auto& Permissible = FCalc.GetRealCurrents();
        for (TSection Section = 0; Section <= FCalc.SectionHighIndex(); ++Section)
        {
            if (Permissible[Section] >= Drop.Current &&
                (!Line.Length || VoltageDrop(Drop, Section).Percent <= Line.DropLimit))
            {
                FErrors.resize(ErrorsBefore);
                Result.Replacement = Section;
                Result.ReplacementCableCount = static_cast<std::uint8_t>(Count);
                AddError(Result.Error,
                         "нужно " + CablesText(Count) + " по " + SectionWithUnit(Section));
                return;
            }
        }
    }
    FErrors.resize(ErrorsBefore);
    AddError(Result.Error, "не хватает и " + CablesText(MaxCableCount) + " по " +
                               SectionWithUnit(FCalc.SectionHighIndex()));
}

void TJournalCalculator::Compute(const TLineInput& Line, TLineResult& Result)
{
    // A fresh result, but the message and the device's choice keep their room from line
    // to line.
    std::string Error = std::move(Result.Error);
    std::string Choice = std::move(Result.ProtectionChoice);
    Error.clear();
    Choice.clear();
    Result = TLineResult{};
    Result.Error = std::move(Error);
    Result.ProtectionChoice = std::move(Choice);
    Result.DropLimit = Line.DropLimit;
    if (Line.FaultCarried)
    {
        Result.CarriedFault = Line.ShortCircuitCurrent;
    }

    FErrors.clear();
    FLoadAnnounced = false;
    ApplyLine(Line);
    FCalc.CalcTbl();
    // Below the tables' conductor temperatures the engine keeps the permissible currents of
    // the line before; a selection from them would belong to that line. The load does not
    // come from the tables: it is computed as for any other line.
    if (std::find(FErrors.begin(), FErrors.end(), KVETooSmallCoreTemp) == FErrors.end())
    {
        FCalc.Calculate();
    }
    else
    {
        FCalc.TCalcPwrCrnt::Calculate();
    }
    for (const std::uint8_t Code : FErrors)
    {
        // The engine's own words name neither the brand nor the catalogue.
        AddError(Result.Error, Code == KVECableNotFound && Line.Brand
                                   ? "марка " + QuotedValue(*Line.Brand) +
                                         " не найдена в каталоге " + Quoted(FCatalogueName)
                                   : ErrorStrings(Code));
    }
    Result.LoadComputed = LoadWasComputed();
    if (Result.LoadComputed)
    {
        Result.Current = FCalc.GetCurrentValue();
        Result.Power = FCalc.GetPowerValue();
        Result.Digits = FCalc.GetDigits();
    }
    if (FErrors.size() == 1 && FErrors.front() == KVETooBigCurrent && Result.LoadComputed)
    {
        AdviseParallelCables(Line, Result);
    }
    if (!FErrors.empty() || !CheckBrand(Line, Result))
    {
        return;
    }

    Result.Computed = true;
    Result.HeatingSection = FCalc.GetSection();
    CheckSections(Line, Result);
    if (Result.PermissibleCurrent > 0.0)
    {
        Result.LoadPercent = 100.0 * Result.Current / Result.PermissibleCurrent;
    }
    if (!Line.Length)
    {
        AddError(Result.Error, "не задана длина — падение напряжения не проверено");
    }
    else if (Result.FinalSection)
    {
        Result.CableLength = *Line.Length * FCalc.GetCableCount();
    }
}

// The engine tells single-core wires by the letters of the brand, so it is given the
// brand as the window's list would give it, whatever the letter case of the line.
std::string_view TJournalCalculator::CatalogueBrand(std::string_view Written) const
{
    const std::vector<std::string>& Brands = FCalc.GetCables();
    FLastBrand = KnownBrandIndex(Written);
    return FLastBrand < Brands.size() ? std::string_view(Brands[FLastBrand]) : Written;
}

std::uint64_t TJournalCalculator::BrandHead(std::string_view Written)
{
    std::uint64_t Head = 0;
    const std::size_t Bytes = std::min(Written.size(), sizeof(Head));
    if (Bytes == sizeof(Head))
    {
        std::memcpy(&Head, Written.data(), sizeof(Head));
        return Head;
    }
    for (std::size_t At = 0; At < Bytes; ++At)
    {
        Head |= std::uint64_t{static_cast<unsigned char>(Written[At])} << (8U * At);
    }
    return Head;
}

std::size_t TJournalCalculator::KnownBrandIndex(std::string_view Written) const
{
    const std::uint64_t Head = BrandHead(Written);
    // A line asks for its brand again right after the first time: the last one first.
    if (FLastKnown < FKnownCount && IsKnownAs(FKnownBrands[FLastKnown], Written, Head))
    {
        return FKnownBrands[FLastKnown].Index;
    }
    for (FLastKnown = 0; FLastKnown < FKnownCount; ++FLastKnown)
    {
        if (IsKnownAs(FKnownBrands[FLastKnown], Written, Head))
        {
            return FKnownBrands[FLastKnown].Index;
        }
    }
    FLastKnown = FKnownCount < KnownBrands ? FKnownCount++ : FKnownNext++;
    FKnownNext %= KnownBrands;
    TKnownBrand& Known = FKnownBrands[FLastKnown];
    Known.Written = Written;
    Known.Head = Head;
    Known.Index = FCalc.CableIndex(Written);
    return Known.Index;
}

std::string_view TJournalCalculator::CableName(const TLineInput& Line) const
{
    if (Line.Brand)
    {
        return CatalogueBrand(*Line.Brand);
    }
    const TIsolMaterial Material = Line.Material.value_or(imNone);
    const std::pair Of{Material, FCalc.GetCoreMaxTempValue()};
    if (FUnbrandedOf != Of)
    {
        FUnbrandedName.assign(Material != imNone ? std::string_view(IsolMaterials[Material])
                                                 : std::string_view("Без марки"));
        FUnbrandedName += ", жила ";
        FUnbrandedName += FCalc.GetCoreMaxTemp();
        FUnbrandedName += " °С";
        FUnbrandedOf = Of;
    }
    return FUnbrandedName;
}
