#pragma once

// A zip file's little-endian 32-bit fields read and written in place, for the tests that
// damage a workbook's sizes and checksums on purpose.

#include <cstddef>
#include <cstdint>
#include <string>

inline std::uint32_t Le32(const std::string& Bytes, std::size_t Pos)
{
    std::uint32_t Value = 0;
    for (std::size_t Index = 4; Index-- > 0;)
    {
        Value = (Value << 8) | static_cast<unsigned char>(Bytes[Pos + Index]);
    }
    return Value;
}

inline void Put32(std::string& Bytes, std::size_t Pos, std::uint32_t Value)
{
    for (std::size_t Index = 0; Index < 4; ++Index)
    {
        Bytes[Pos + Index] = static_cast<char>((Value >> (8 * Index)) & 0xFF);
    }
}
