#pragma once

// Reading the values of a journal's cells: the words and numbers a designer writes for
// the window's choices. Each reader takes the cell's UTF-8 text with its blanks trimmed
// and gives false when it cannot read it.

#include "CalcObj.h"
#include "CalcTypes.h"
#include "Protection.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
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

// A cell's length and its first and last 8 bytes, overlapping when it is shorter: the
// whole cell when it is no longer than 16 bytes, as most are, even in Cyrillic UTF-8. The
// caches of the cells seen compare these before any text.
struct TCellKey
{
    std::uint64_t Head = 0;
    std::uint64_t Tail = 0;
    std::size_t Size = 0;
    static constexpr std::size_t Whole = 16;
    bool operator==(const TCellKey&) const = default;
    // A number to spread the keys over the places of a table: its low bits hang on every
    // bit of the key.
    std::uint64_t Mixed() const
    {
        const std::uint64_t Product =
            ((Head * 0x9E3779B97F4A7C15ULL) ^ Tail ^ Size) * 0xC2B2AE3D27D4EB4FULL;
        return Product ^ (Product >> 29U);
    }
};
inline TCellKey CellKeyOf(std::string_view Cell)
{
    // Two loads from each end cover every byte of a text up to twice their width.
    const auto Load = [](const char* From, auto Word)
    {
        std::memcpy(&Word, From, sizeof(Word));
        return static_cast<std::uint64_t>(Word);
    };
    TCellKey Key;
    Key.Size = Cell.size();
    const char* Text = Cell.data();
    if (Key.Size >= 8)
    {
        Key.Head = Load(Text, std::uint64_t{});
        Key.Tail = Load(Text + Key.Size - 8, std::uint64_t{});
    }
    else if (Key.Size >= 4)
    {
        Key.Head = Load(Text, std::uint32_t{});
        Key.Tail = Load(Text + Key.Size - 4, std::uint32_t{});
    }
    else if (Key.Size > 0)
    {
        Key.Head =
            static_cast<unsigned char>(Text[0]) |
            static_cast<std::uint64_t>(static_cast<unsigned char>(Text[Key.Size / 2])) << 8U |
            static_cast<std::uint64_t>(static_cast<unsigned char>(Text[Key.Size - 1])) << 16U;
    }
    return Key;
}
