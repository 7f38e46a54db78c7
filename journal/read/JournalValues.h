#pragma once

// Reading the values of a journal's cells: the words and numbers a designer writes for
// the window's choices. Each reader takes the cell's UTF-8 text with its blanks trimmed
// and gives false when it cannot read it.

#include "CalcObj.h"
#include "CalcTypes.h"
#include "Protection.h"

#include <array>
#include <cstdint>
#include <string_view>

// The engine's own number reading: a decimal comma or point, an exponent allowed.
bool ReadNumber(std::string_view Text, double& Number);

bool ReadCurrentSort(std::string_view Text, TCurrentSort& Sort);
bool ReadPhaseCount(std::string_view Text, TPhaseCount& Phases);
bool ReadMarineRegister(std::string_view Text, bool& Marine);
bool ReadIsolMaterial(std::string_view Text, TIsolMaterial& Material);
bool ReadLoadRegime(std::string_view Text, TLoadRegime& Regime);
bool ReadCoreCount(std::string_view Text, TCoreCount& Cores);
bool ReadHeavyLaying(std::string_view Text, bool& Heavy);
bool ReadYesNo(std::string_view Text, bool& Yes);
// A whole number from 1 to 100, the window's range.
bool ReadCableCount(std::string_view Text, std::uint8_t& Count);
// One of the standard cross-sections, in square millimetres.
bool ReadSection(std::string_view Text, TSection& Section);
bool ReadProtectiveDevice(std::string_view Text, TProtectiveDevice& Device);
// A percentage, with or without the sign "%".
bool ReadPercent(std::string_view Text, double& Percent);

// The cell's text without blanks at its edges (spaces, tabs, no-break spaces).
std::string_view TrimmedBlanks(std::string_view Text);
inline std::string_view TrimmedCell(std::string_view Text)
{
    // The bytes a blank begins or ends with, looked up rather than compared one by one:
    // each cell of every line comes here.
    static constexpr std::array<bool, 256> Edge = []
    {
        std::array<bool, 256> Bytes{};
        for (const unsigned char Byte : {' ', '\t', '\xC2', '\xA0'})
        {
            Bytes[Byte] = true;
        }
        return Bytes;
    }();
    // Most cells have nothing to trim: no blank and no half of a no-break space at an edge.
    if (Text.empty() || !(Edge[static_cast<unsigned char>(Text.front())] ||
                          Edge[static_cast<unsigned char>(Text.back())]))
    {
        return Text;
    }
    return TrimmedBlanks(Text);
}
