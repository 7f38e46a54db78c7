#pragma once

// A whole number that a sheet's XML holds in an attribute or a value ("12", "3").

#include <charconv>
#include <limits>
#include <string_view>
#include <system_error>
#include <type_traits>

// True when the whole of Text is the number. On false Number may hold what a leading
// part of Text gave, as std::from_chars leaves it.
template <typename TNumber> bool ReadWholeNumber(std::string_view Text, TNumber& Number)
{
    if constexpr (std::is_integral_v<TNumber> && std::is_unsigned_v<TNumber>)
    {
        // Nearly every one is a few digits, which cannot overflow: added up here, what
        // std::from_chars gives them.
        if (!Text.empty() && Text.size() <= std::numeric_limits<TNumber>::digits10)
        {
            TNumber Value = 0;
            std::size_t Pos = 0;
            for (; Pos < Text.size(); ++Pos)
            {
                const auto Digit =
                    static_cast<unsigned>(static_cast<unsigned char>(Text[Pos])) - '0';
                if (Digit > 9)
                {
                    break;
                }
                Value = static_cast<TNumber>(Value * 10 + Digit);
            }
            if (Pos == Text.size())
            {
                Number = Value;
                return true;
            }
        }
    }
    const auto Result = std::from_chars(Text.data(), Text.data() + Text.size(), Number);
    return !Text.empty() && Result.ec == std::errc{} && Result.ptr == Text.data() + Text.size();
}
