#pragma once

// Error codes of the calculation engine and their Russian messages.

#include <cstdint>
#include <string>

inline constexpr std::uint8_t KVETooBigDigitCount = 1;
inline constexpr std::uint8_t KVEConvert = 9;
inline constexpr std::uint8_t KVEInvalidOp = 10;
inline constexpr std::uint8_t KVEDivByZero = 11;
inline constexpr std::uint8_t KVETooSmallCoreTemp = 17;
inline constexpr std::uint8_t KVETooBigCurrent = 18;
inline constexpr std::uint8_t KVETooBigEnvTemp = 19;
inline constexpr std::uint8_t KVETooBigSection = 20;
inline constexpr std::uint8_t KVEInOut = 21;
inline constexpr std::uint8_t KVECableNotFound = 22;

// The UTF-8 message of an error code; empty for a code without a message.
std::string ErrorStrings(std::uint8_t ErrorIndex);
