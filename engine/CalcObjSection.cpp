// The section calculator's state, its catalogue binding and the texts of its lists.

#include "CalcObj.h"

#include "EStrConst.h"
#include "NumberText.h"
#include "Tables.h"
#include "TextCase.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace
{

// Brands of single-core wires begin with the Cyrillic capitals "ПВ", exactly.
bool IsSingleCoreWireBrand(std::string_view Brand)
{
    return Brand.starts_with("ПВ");
}

// Whole part of a number in its low 16 bits, as a truncation to a signed 64-bit number
// gives it; false when the whole part lies outside that range.
bool LowBitsOfWholePart(double Number, TTemperature& Temperature)
{
    // 2^63 is exact as a double but does not fit a signed 64-bit number, so the upper bound is
    // exclusive while -2^63 is still allowed.
    constexpr double TwoPower63 = 9223372036854775808.0;
    const double Whole = std::trunc(Number);
    // The negated test also turns away a NaN, and it must come before the cast, which is undefined
    // for values out of range.
    if (!(Whole >= -TwoPower63 && Whole < TwoPower63))
        return false;
    // Higher bits are dropped rather than refused: 65596 is 65536 + 60 and comes out as 60.
    Temperature =
        static_cast<TTemperature>(static_cast<std::uint64_t>(static_cast<std::int64_t>(Whole)));
    return true;
}

// An index past the end gives an empty text, so the list getters below need no range check of
// their own.
template <typename TList> std::string EntryText(const TList& List, std::size_t Index)
{
    return Index < List.size() ? NumberToText(List[Index], 0) : std::string();
}

} // namespace

TCalcCableSection::TCalcCableSection() : TCalcPwrCrnt(380.0, csAC, pcThree, 3) {}

// ------------------------------------------------------------------ the catalogue

std::size_t TCalcCableSection::CableIndex(std::string_view ACable) const
{
    // Brands nearly always come as the catalogue writes them, and are found by that
    // spelling; folding the letter case is for the rest.
    const auto Exact = FFirstLineBySpelling.find(ACable);
    if (Exact != FFirstLineBySpelling.end())
        return Exact->second;
    const auto Folded = FFirstLineByFoldedBrand.find(CaseFoldedText(ACable));
    return Folded != FFirstLineByFoldedBrand.end() ? Folded->second : FCables.size();
}

bool TCalcCableSection::FindCable(std::string_view ACable) const
{
    return CableIndex(ACable) < FCables.size();
}

void TCalcCableSection::AppendCatalogueEntry(std::string Brand, std::string Material)
{
    const auto First = FFirstLineByFoldedBrand.try_emplace(CaseFoldedText(Brand), FCables.size());
    // The first line of this spelling names the brand's first line for it.
    FFirstLineBySpelling.try_emplace(Brand, First.first->second);
    std::size_t Known = IsolMaterialCount - 1;
    while (Known > imNone && !SameMaterialName(IsolMaterials[Known], Material))
        --Known;
    FMaterialOfLine.push_back(static_cast<TIsolMaterial>(Known));
    FCables.push_back(std::move(Brand));
    FCableMaterials.push_back(std::move(Material));
}

void TCalcCableSection::SetCableTemperatures(std::int32_t Index, TTemperature Value)
{
    // A negative position names no catalogue line.
    if (Index < 0)
        return;
    const auto Position = static_cast<std::size_t>(Index);
    // Lines skipped over get 0: setting position 4 in an empty list makes five entries, the first
    // four of them 0.
    if (Position >= FCableTemperatures.size())
        FCableTemperatures.resize(Position + 1, 0);
    FCableTemperatures[Position] = Value;
}

TTemperature TCalcCableSection::GetCableTemperatures(std::int32_t Index) const
{
    if (Index < 0 || static_cast<std::size_t>(Index) >= FCableTemperatures.size())
        return 0;
    return FCableTemperatures[static_cast<std::size_t>(Index)];
}

void TCalcCableSection::SetCable(std::string_view Value)
{
    // A copy: the handlers below may change whatever Value looks into.
    const std::string Brand(Value);
    const std::size_t Index = CableIndex(Brand);
    if (Index >= FCables.size())
    {
        DoError(KVECableNotFound);
        return;
    }
    SetFoundCable(Index, Brand);
}

void TCalcCableSection::SetCableAt(std::size_t Index)
{
    if (Index >= FCables.size())
    {
        DoError(KVECableNotFound);
        return;
    }
    // Without a handler nothing can change the catalogue on the way: its own entry serves.
    if (!OnSecCalculate)
    {
        SetFoundCable(Index, FCables[Index]);
        return;
    }
    // A copy, as above.
    const std::string Brand(FCables[Index]);
    SetFoundCable(Index, Brand);
}

void TCalcCableSection::SetFoundCable(std::size_t Index, const std::string& Brand)
{
    FIsolMaterial = FMaterialOfLine[Index];
    FCurrentMaterial.assign(FIsolMaterial != imNone ? std::string_view(IsolMaterials[FIsolMaterial])
                                                    : std::string_view(FCableMaterials[Index]));
    DoChange(cvIsolMaterial);

    // The catalogue's own temperature, not the material's.
    FCoreMaxTemp = GetCableTemperatures(static_cast<std::int32_t>(Index));
    DoChange(cvCoreMaxTemp);

    FCable = Brand;
    if (IsSingleCoreWireBrand(Brand))
    {
        FNumOfCores = ccSingle;
        DoChange(cvNumOfCores);
    }
}

// ------------------------------------------------------------- cable conditions

bool TCalcCableSection::ReadTemperature(std::string_view Value, TTemperature& Temperature)
{
    double Number = 0.0;
    const std::uint8_t AError = StrToNum(Value, Number);
    return TakeTemperature(AError, Number, Temperature);
}

bool TCalcCableSection::TakeTemperature(std::uint8_t AError, double Number,
                                        TTemperature& Temperature)
{
    if (AError == 0 && !LowBitsOfWholePart(Number, Temperature))
        AError = KVEConvert;
    if (AError != 0)
        DoError(AError);
    return AError == 0;
}

std::string TCalcCableSection::GetCoreMaxTemp() const
{
    return NumToStr(FCoreMaxTemp, 0);
}

void TCalcCableSection::SetCoreMaxTemp(std::string_view Value)
{
    // A refused text has already been reported, and the brand and material stay in force.
    if (!ReadTemperature(Value, FCoreMaxTemp))
        return;
    FCable.clear();
    DoChange(cvCable);
    // A typed temperature belongs to no material: the window then shows none.
    FIsolMaterial = imNone;
    FCurrentMaterial.clear();
    DoChange(cvIsolMaterial);
}

std::string TCalcCableSection::GetEnvTemp() const
{
    return NumToStr(FEnvTemp, 0);
}

void TCalcCableSection::SetEnvTemp(std::string_view Value)
{
    // The result can be ignored: a failure is reported inside and the old temperature remains.
    ReadTemperature(Value, FEnvTemp);
}

void TCalcCableSection::SetEnvTempNumber(double Value)
{
    ClearCalculated();
    TakeTemperature(0, Value, FEnvTemp);
}

void TCalcCableSection::SetIsolMaterial(TIsolMaterial Value)
{
    FIsolMaterial = Value;
    // Choosing no material keeps both the temperature and the brand.
    if (Value == imNone)
        return;
    FCoreMaxTemp = IsolMtrlMaxTemps[Value];
    DoChange(cvCoreMaxTemp);
    FCable.clear();
    DoChange(cvCable);
}

void TCalcCableSection::SetCableCores(TCoreCount Value)
{
    // A single-core brand contradicts any other core count, so the brand gives way to the count.
    if (IsSingleCoreWireBrand(FCable) && Value != ccSingle)
    {
        FCable.clear();
        DoChange(cvCable);
    }
    FNumOfCores = Value;
}

void TCalcCableSection::SetSectionCalc(bool Value)
{
    FSectionCalc = Value;
    if (!Value)
        SetPowerCalc(true);
}

void TCalcCableSection::SetCableCount(std::uint8_t Value)
{
    // The count multiplies every permissible current, so 0 would leave no section able to carry a
    // load.
    FCableCount = Value == 0 ? 1 : Value;
}

void TCalcCableSection::DoChange(TSecValue ASecCalculated) const
{
    if (OnSecCalculate)
        OnSecCalculate(ASecCalculated);
}

// ------------------------------------------------------------------- list texts

std::string TCalcCableSection::SectionStrings(TSection Index) const
{
    return Index < Sections.size() ? NumberToGeneralText(Sections[Index], Separator())
                                   : std::string();
}

TSection TCalcCableSection::SectionHighIndex() const
{
    // Bounds both the rebuilding of the current table and the section search, so the two must
    // share it.
    return static_cast<TSection>(FMarRegister ? SectionCount - 1 : RiverSectionCount - 1);
}

std::string TCalcCableSection::EnvTempStrings(std::size_t Index) const
{
    if (FMarRegister)
        return EntryText(MTable5Columns, Index);
    // River position 0 is the uncorrected temperature, which comes ahead of the table's columns;
    // later positions are shifted to match.
    if (Index == 0)
        return NumberToText(RUncorrectedEnvTemp, 0);
    return EntryText(RTable3Columns, Index - RTable3FirstColumn);
}

std::size_t TCalcCableSection::EnvTempsHighIndex() const
{
    // The river list has one entry more than its table, so its last position equals the column
    // count.
    return FMarRegister ? MTable5Columns.size() - 1 : RTable3Columns.size();
}

std::string TCalcCableSection::MaxCoreTempStrings(std::size_t Index) const
{
    return FMarRegister ? EntryText(MTable1Columns, Index) : EntryText(RTable1Numbers, Index);
}

std::size_t TCalcCableSection::MaxCoreTempHighIndex() const
{
    return (FMarRegister ? MTable1Columns.size() : RTable1Numbers.size()) - 1;
}

std::string TCalcCableSection::IsolMaterialStrings(std::size_t Index)
{
    return Index < IsolMaterials.size() ? std::string(IsolMaterials[Index]) : std::string();
}

std::string TCalcCableSection::LoadRegimeStrings(std::size_t Index)
{
    return Index < LoadRegimes.size() ? std::string(LoadRegimes[Index]) : std::string();
}
