/*
 * Decides in one pass whether a line may go to a board that lines leave from. GoesTo marks
 * signatures in the filter until a feeder is certain, and LeftFrom looks there for lines that came
 * before the board was known. Once FFeeder is set, both return at once.
 */
#include "FeederScout.h"

#include "SourceNames.h"

#include <array>

namespace
{

// Three places in the filter for a signature.
std::array<std::size_t, 3> Places(std::uint64_t Signature, std::size_t Bits)
{
    // An odd step keeps the three places distinct, since FilterBits is a power of two.
    const std::uint64_t Second = (Signature >> 32U) | 1U;
    return {static_cast<std::size_t>(Signature % Bits),
            static_cast<std::size_t>((Signature + Second) % Bits),
            static_cast<std::size_t>((Signature + 2U * Second) % Bits)};
}

} // namespace

bool TFeederScout::MayHaveGoneTo(std::uint64_t Signature) const
{
    for (const std::size_t Place : Places(Signature, FilterBits))
    {
        if (!FFilter.test(Place))
        {
            return false;
        }
    }
    // Other signatures may have set these bits, so true means only maybe.
    return true;
}

void TFeederScout::LeftFrom(std::uint64_t Signature, std::string_view Key)
{
    // The lines into a switchboard are its generators and bus-ties, never its feeders.
    if (FFeeder || Key.empty() || FBoards.contains(std::string(Key)) || IsSwitchboardKey(Key))
    {
        return;
    }
    FPossible = FPossible || MayHaveGoneTo(Signature);
    FBoards.emplace(Key);
    FBoardSignatures.insert(Signature);
}

void TFeederScout::GoesTo(std::uint64_t Signature, std::string_view Key)
{
    if (FFeeder)
    {
        return;
    }
    if (!Key.empty() && FBoards.contains(std::string(Key)) && !IsSwitchboardKey(Key))
    {
        FFeeder = true;
        return;
    }
    for (const std::size_t Place : Places(Signature, FilterBits))
    {
        FFilter.set(Place);
    }
}
