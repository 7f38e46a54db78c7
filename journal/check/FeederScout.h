#pragma once

// Whether a journal's lines feed boards, found while it is read in constant memory: the
// boards lines leave from are few and kept; the names lines go to are as many as the lines
// and are only hashed into a filter of fixed size. A line into a board already left from is
// a feeder for certain; a board first left from after lines went to a name the filter may
// hold makes a feeder possible, and the lines are then gathered in a pass of their own.

#include <bitset>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>

class TFeederScout
{
public:
    // The keys (BoardKey) of a line's «Откуда» and «Куда»; empty when blank.
    void Add(std::string_view FromKey, std::string_view ToKey);
    // False when no line of the journal can feed a board.
    bool MayHaveFeeders() const { return FFeeder || FPossible; }

private:
    static constexpr std::size_t FilterBits = std::size_t{1} << 20;

    bool MayHaveGoneTo(std::string_view Key) const;
    void GoneTo(std::string_view Key);

    // Looked up by a view, without a string made for each line.
    struct THash
    {
        using is_transparent = void;
        std::size_t operator()(std::string_view Key) const
        {
            return std::hash<std::string_view>{}(Key);
        }
    };
    std::unordered_set<std::string, THash, std::equal_to<>> FBoards;
    std::bitset<FilterBits> FFilter;
    bool FFeeder = false;
    bool FPossible = false;
};
