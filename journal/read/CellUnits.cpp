/*
 * Cuts a cell such as «15 кВт» into its number and the text after it, and checks that text against
 * the unit its column expects. The questions about a column share UnitsOf, which searches one
 * table; a column with no entry there has no unit, accepts no spelling and gets an empty name.
 * IsKnownUnit searches a separate list that is tied to no column.
 */
#include "CellUnits.h"

#include "AsciiDigit.h"
#include "JournalValues.h"
#include "TextFold.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

namespace
{

// Spellings must not be empty: UnitOf reads the first one without a check.
struct TColumnUnits
{
    TColumn Column;
    std::initializer_list<std::string_view> Spellings; // the first is the one messages use
};

const TColumnUnits Units[] = {
    {TColumn::Power, {"кВт", "kW"}},
    {TColumn::Current, {"А", "A"}},
    {TColumn::Voltage, {"В", "V"}},
    {TColumn::Length, {"м", "m"}},
    {TColumn::LaidLength, {"м", "m"}},
    {TColumn::Section, {"мм2", "мм²", "кв.мм", "мм кв", "mm2"}},
    {TColumn::CoreMaxTemp, {"°С", "°C", "С", "C"}},
    {TColumn::EnvTemp, {"°С", "°C", "С", "C"}},
    {TColumn::ShortCircuitCurrent, {"кА", "kA"}},
    {TColumn::ClearingTime, {"с", "s"}},
    {TColumn::ProtectionRating, {"А", "A"}},
    {TColumn::InstantaneousSetting, {"А", "A"}},
};

// Units of other quantities, so that a cell written in one of them is refused by name.
constexpr std::string_view OtherUnits[] = {
    "В", "кВ", "мВ", "V",  "kV",  "А", "кА", "мА",  "Вт", "кВт", "МВт", "W", "kW", "ВА",  "кВА",
    "м", "км", "мм", "см", "мм2", "с", "мс", "мин", "ч",  "Гц",  "Ом",  "%", "°С", "л.с."};

const TColumnUnits* UnitsOf(TColumn Column)
{
    const auto Found =
        std::find_if(std::begin(Units), std::end(Units),
                     [Column](const TColumnUnits& Entry) { return Entry.Column == Column; });
    return Found == std::end(Units) ? nullptr : &*Found;
}

} // namespace

bool HasUnit(TColumn Column)
{
    return UnitsOf(Column) != nullptr;
}

TNumberAndUnit SplitUnit(std::string_view Text)
{
    std::size_t End = 0;
    // Characters are gathered without checking that they form a number, so «1-2,5» is taken whole.
    // In «15 кВт» the scan stops at the blank with End = 2, and the cut gives «15» and «кВт».
    while (End < Text.size() &&
           (IsAsciiDigit(Text[End]) || Text[End] == ',' || Text[End] == '.' || Text[End] == '-'))
    {
        ++End;
    }
    if (End == 0 || End == Text.size())
    {
        return {Text, {}};
    }
    return {TrimmedCell(Text.substr(0, End)), TrimmedCell(Text.substr(End))};
}

bool IsUnitOf(TColumn Column, std::string_view UnitUtf8)
{
    const TColumnUnits* Entry = UnitsOf(Column);
    // The null test must come first, as a column without a unit has no spellings to read.
    return Entry != nullptr && std::any_of(Entry->Spellings.begin(), Entry->Spellings.end(),
                                           [UnitUtf8](std::string_view Unit)
                                           { return SameSpreadsheetText(Unit, UnitUtf8); });
}

bool IsKnownUnit(std::string_view UnitUtf8)
{
    // The units folded once, the cell's unit once: a refused cell is compared with each.
    static const std::vector<std::string> Keys = []
    {
        std::vector<std::string> Folded;
        for (const std::string_view Unit : OtherUnits)
        {
            Folded.push_back(SpreadsheetKey(Unit));
        }
        return Folded;
    }();
    // The list holds folded keys, so the cell's unit must be folded the same way to match.
    return std::find(Keys.begin(), Keys.end(), SpreadsheetKey(UnitUtf8)) != Keys.end();
}

std::string_view UnitOf(TColumn Column)
{
    const TColumnUnits* Entry = UnitsOf(Column);
    return Entry == nullptr ? std::string_view() : *Entry->Spellings.begin();
}
