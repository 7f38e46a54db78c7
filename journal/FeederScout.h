#pragma once

// Whether a journal's lines feed boards, found while it is read in constant memory: the
// boards lines leave from are few and kept by their keys; the names lines go to are as many
// as the lines and are only told apart by their signatures (BoardSignature), hashed into a
// filter of fixed size. A line to a name whose signature is a board's is compared by its
// key and, when it is that board, is a feeder for certain; a board first left from after
// lines went to a name the filter may hold makes a feeder possible, and the lines are then
// gathered in a reading of their own.

#include <bitset>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>

class TFeederScout
{
public:
    // A board that a line leaves from, the first time its «Откуда» is met so spelt: its
    // signature and its key (BoardKey).
    void LeftFrom(std::uint64_t Signature, std::string_view Key);
    // True when a name of this signature may be a board left from: its key is then asked.
    bool MayBeBoard(std::uint64_t Signature) const { return FBoardSignatures.contains(Signature); }
    // A line's «Куда», by its signature and, when MayBeBoard, its key.
    void GoesTo(std::uint64_t Signature, std::string_view Key = {});
    // False when no line of the journal can feed a board.
    bool MayHaveFeeders() const { return FFeeder || FPossible; }
    bool Found() const { return FFeeder; }

private:
    static constexpr std::size_t FilterBits = std::size_t{1} << 20;

    bool MayHaveGoneTo(std::uint64_t Signature) const;

    std::unordered_set<std::string> FBoards;
    std::unordered_set<std::uint64_t> FBoardSignatures;
    std::bitset<FilterBits> FFilter;
    bool FFeeder = false;
    bool FPossible = false;
};
