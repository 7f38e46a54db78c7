/*
 * Follows the lines in journal order and tells whether a line may run into a board that other
 * lines leave from. Add looks up exact names in FBoards and destinations in the filter, which can
 * report a name it never got but never misses one it did.
 */
#include "FeederScout.h"

#include "SourceNames.h"

#include <array>
#include <cstdint>
#include <functional>

namespace
{

// Three places in the filter for a name, from one hash.
std::array<std::size_t, 3> Places(std::string_view Key, std::size_t Bits)
{
    const std::uint64_t Hash = std::hash<std::string_view>{}(Key);
    // The step is made odd so that, the filter's size being a power of two, the three places
    // always differ.
    const std::uint64_t Second = (Hash >> 32U) | 1U;
    return {static_cast<std::size_t>(Hash % Bits), static_cast<std::size_t>((Hash + Second) % Bits),
            static_cast<std::size_t>((Hash + 2U * Second) % Bits)};
}

} // namespace

bool TFeederScout::MayHaveGoneTo(std::string_view Key) const
{
    for (const std::size_t Place : Places(Key, FilterBits))
    {
        if (!FFilter.test(Place))
        {
            return false;
        }
    }
    return true;
}

void TFeederScout::GoneTo(std::string_view Key)
{
    for (const std::size_t Place : Places(Key, FilterBits))
    {
        FFilter.set(Place);
    }
}

void TFeederScout::Add(std::string_view FromKey, std::string_view ToKey)
{
    if (FFeeder)
    {
        return;
    }
    // The lines into a switchboard are its generators and bus-ties, never its feeders.
    if (!FromKey.empty() && !IsSwitchboardKey(FromKey) && !FBoards.contains(FromKey))
    {
        // Asked only at a board's first departure; later lines into it are found exactly through
        // FBoards.
        FPossible = FPossible || MayHaveGoneTo(FromKey);
        FBoards.emplace(FromKey);
    }
    if (!ToKey.empty() && !IsSwitchboardKey(ToKey))
    {
        if (FBoards.contains(ToKey))
        {
            FFeeder = true;
            return;
        }
        GoneTo(ToKey);
    }
}
