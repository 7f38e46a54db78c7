/*
 * Turns the text of journal cells into the engine's values. Choices go through ReadWord, which
 * compares the cell with a list of accepted spellings; quantities go through ReadNumber and are
 * then checked for range or looked up in a table. Readers other than ReadPercent do no trimming of
 * their own, so the text must arrive trimmed. On failure the word, count and section readers leave
 * the output as it was, so a caller's preset value survives; ReadNumber and ReadPercent hand the
 * output straight to TextToNumber.
 */
#include "JournalValues.h"

#include "JournalComma.h"
#include "NumberText.h"
#include "TextFold.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

namespace
{

template <typename TValue> struct TWord
{
    std::string_view Text;
    TValue Value;
};

// The list is tried in order and the first match wins, so a spelling should stand in it under one
// value.
template <typename TValue>
bool ReadWord(std::string_view Text, std::initializer_list<TWord<TValue>> Words, TValue& Value)
{
    for (const TWord<TValue>& Word : Words)
    {
        if (SameSpreadsheetText(Word.Text, Text))
        {
            Value = Word.Value;
            return true;
        }
    }
    return false;
}

// 2.0 is whole and 2.5 is not. NaN fails because it never equals itself, but an infinity passes,
// so a caller needs a range check as well.
bool IsWhole(double Number)
{
    return std::trunc(Number) == Number;
}

} // namespace

std::string_view TrimmedBlanks(std::string_view Text)
{
    // In UTF-8 this blank is the two bytes C2 A0 and must be matched as a pair: the Cyrillic «Р»
    // is D0 A0, and trimming a lone A0 would cut the letter in half.
    constexpr std::string_view NoBreakSpace = "\u00A0";
    // Blanks of different kinds may alternate, so passes repeat until one removes nothing. For a
    // space, a no-break space and a space in front of a word, the first pass takes two, the second
    // takes the last and the third ends the loop. Text made of blanks alone ends up empty.
    for (;;)
    {
        const std::size_t Before = Text.size();
        while (!Text.empty() && (Text.front() == ' ' || Text.front() == '\t'))
        {
            Text.remove_prefix(1);
        }
        while (!Text.empty() && (Text.back() == ' ' || Text.back() == '\t'))
        {
            Text.remove_suffix(1);
        }
        if (Text.starts_with(NoBreakSpace))
        {
            Text.remove_prefix(NoBreakSpace.size());
        }
        if (Text.ends_with(NoBreakSpace))
        {
            Text.remove_suffix(NoBreakSpace.size());
        }
        if (Text.size() == Before)
        {
            return Text;
        }
    }
}

bool ReadNumber(std::string_view Text, double& Number)
{
    // TextToNumber reports success as zero, hence the comparison; the decimal mark comes from
    // JournalComma, not from a parameter.
    return TextToNumber(Text, Number, JournalComma()) == 0;
}

bool ReadCurrentSort(std::string_view Text, TCurrentSort& Sort)
{
    return ReadWord<TCurrentSort>(Text,
                                  {{"переменный", csAC},
                                   {"перем", csAC},
                                   {"пер", csAC},
                                   {"~", csAC},
                                   {"AC", csAC},
                                   {"постоянный", csDC},
                                   {"пост", csDC},
                                   {"=", csDC},
                                   {"DC", csDC}},
                                  Sort);
}

bool ReadPhaseCount(std::string_view Text, TPhaseCount& Phases)
{
    // The digits are matched as words, so this never goes through ReadNumber and its decimal mark.
    return ReadWord<TPhaseCount>(Text,
                                 {{"1", pcSingle},
                                  {"1ф", pcSingle},
                                  {"однофазный", pcSingle},
                                  {"3", pcThree},
                                  {"3ф", pcThree},
                                  {"трёхфазный", pcThree}},
                                 Phases);
}

bool ReadMarineRegister(std::string_view Text, bool& Marine)
{
    return ReadWord<bool>(Text,
                          {{"морской", true},
                           {"мор", true},
                           {"М", true},
                           {"РС", true},
                           {"РМРС", true},
                           {"речной", false},
                           {"реч", false},
                           {"Р", false},
                           {"РРР", false}},
                          Marine);
}

bool ReadIsolMaterial(std::string_view Text, TIsolMaterial& Material)
{
    // The position in IsolMaterials is cast to the enumeration, so the table must keep the order
    // of TIsolMaterial. The short names are tried after the full ones.
    for (std::size_t Index = 0; Index < IsolMaterials.size(); ++Index)
    {
        if (SameSpreadsheetText(IsolMaterials[Index], Text))
        {
            Material = static_cast<TIsolMaterial>(Index);
            return true;
        }
    }
    return ReadWord<TIsolMaterial>(
        Text, {{"ПВХ", imPVC}, {"ПВХ теплостойкий", imHeatResPVC}, {"СПЭ", imPolytheneOfNStr}},
        Material);
}

bool ReadLoadRegime(std::string_view Text, TLoadRegime& Regime)
{
    // As with the materials, LoadRegimes must stand in the order of TLoadRegime, because the index
    // becomes the value.
    for (std::size_t Index = 0; Index < LoadRegimes.size(); ++Index)
    {
        if (SameSpreadsheetText(LoadRegimes[Index], Text))
        {
            Regime = static_cast<TLoadRegime>(Index);
            return true;
        }
    }
    return ReadWord<TLoadRegime>(Text,
                                 {{"длительная", lrContinuous},
                                  {"длительный", lrContinuous},
                                  {"длит", lrContinuous},
                                  {"ПВ40%", lrIntermittent},
                                  {"ПВ40", lrIntermittent},
                                  {"повторно-кратковременный", lrIntermittent},
                                  {"30 мин", lrShortTerm30},
                                  {"60 мин", lrShortTerm60}},
                                 Regime);
}

bool ReadCoreCount(std::string_view Text, TCoreCount& Cores)
{
    // Three and four cores share one value, so the number written in the cell cannot be recovered
    // from Cores.
    return ReadWord<TCoreCount>(Text,
                                {{"1", ccSingle},
                                 {"2", ccDouble},
                                 {"3", ccThreeFour},
                                 {"4", ccThreeFour},
                                 {"3 или 4", ccThreeFour},
                                 {"3-4", ccThreeFour}},
                                Cores);
}

bool ReadHeavyLaying(std::string_view Text, bool& Heavy)
{
    return ReadWord<bool>(Text,
                          {{"лёгкая", false},
                           {"лёгк", false},
                           {"Л", false},
                           {"тяжёлая", true},
                           {"тяж", true},
                           {"Т", true}},
                          Heavy);
}

bool ReadYesNo(std::string_view Text, bool& Yes)
{
    return ReadWord<bool>(
        Text, {{"да", true}, {"есть", true}, {"+", true}, {"нет", false}, {"-", false}}, Yes);
}

bool ReadCableCount(std::string_view Text, std::uint8_t& Count)
{
    double Number = 0.0;
    // The checks must precede the cast: converting a double outside the range of std::uint8_t is
    // undefined, and 100 fits well within it. "2,5" fails as not whole and "0" as below 1.
    if (!ReadNumber(Text, Number) || !IsWhole(Number) || Number < 1.0 || Number > 100.0)
    {
        return false;
    }
    Count = static_cast<std::uint8_t>(Number);
    return true;
}

bool ReadSection(std::string_view Text, TSection& Section)
{
    double Number = 0.0;
    if (!ReadNumber(Text, Number))
    {
        return false;
    }
    // Sizes are not rounded to the nearest standard: a number that differs from every entry of
    // Sections by 1e-9 or more is refused. The tolerance only absorbs floating-point noise.
    const auto Found =
        std::find_if(Sections.begin(), Sections.end(),
                     [Number](float Standard) { return std::abs(Standard - Number) < 1e-9; });
    if (Found == Sections.end())
    {
        return false;
    }
    // The position found becomes the enumeration value, so Sections must follow the order of
    // TSection.
    Section = static_cast<TSection>(Found - Sections.begin());
    return true;
}

bool ReadProtectiveDevice(std::string_view Text, TProtectiveDevice& Device)
{
    return ReadWord<TProtectiveDevice>(Text,
                                       {{"автомат", TProtectiveDevice::Breaker},
                                        {"автоматический выключатель", TProtectiveDevice::Breaker},
                                        {"АВ", TProtectiveDevice::Breaker},
                                        {"предохранитель", TProtectiveDevice::Fuse},
                                        {"ПР", TProtectiveDevice::Fuse}},
                                       Device);
}

bool ReadPercent(std::string_view Text, double& Percent)
{
    // One sign is removed, then the blank that may have stood before it: "5 %" becomes "5". The
    // result stays in percent, so it is 5 and not 0.05, the same as for a plain "5".
    if (Text.ends_with('%'))
    {
        Text = TrimmedCell(Text.substr(0, Text.size() - 1));
    }
    return ReadNumber(Text, Percent);
}
