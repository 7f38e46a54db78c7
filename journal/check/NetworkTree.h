#pragma once

// The journal as the vessel's network. «Откуда» and «Куда» tie the lines into a tree: a line
// whose «Куда» is a board that other lines leave from is that board's feeder; a board no
// line feeds, and the main and emergency switchboards, are sources. Each line's voltage
// drop is summed along the path from the source's busbars to the line's far end (the
// larger of the paths where a board has several feeders), restarting after a change of
// nominal voltage, which marks a transformer. The sum is held to the line's «Допустимое
// падение, %», else to the register's value; a cross-section that the program chose is
// raised until the sum passes, a given one fails with what would pass.
//
// Only what the sum needs is kept of each line, so that a long journal is not held in
// memory; lines are added in the order of their rows.

#include "CalcTypes.h"
#include "Selectivity.h"
#include "VoltageDrop.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The limit of the sum when the line gives none, % of the nominal voltage: the registers'
// 6 %, and 10 % for a direct-current line of 50 V or less, taken as fed from a battery.
inline constexpr double SourceDropLimit = 6.0;
inline constexpr double BatteryDropLimit = 10.0;
inline constexpr double BatteryVoltageBound = 50.0;

// What the network keeps of one line once its own checks are done.
struct TNetworkLine
{
    std::size_t Row = 0;
    std::string_view From; // UTF-8, as written
    std::string_view To;
    std::string_view FromKey; // the names as compared (BoardKey); empty: no board
    std::string_view ToKey;
    TDropLine Drop;                      // the line as its own drop was computed
    std::optional<TVoltageDrop> Own;     // at its final cross-section; none without a length
    std::optional<TSection> Section;     // final
    TSection Highest = SectionCount - 1; // the largest cross-section the line may take
    bool SectionGiven = false;           // the journal gave it: checked, not raised
    bool Failed = false;                 // its own checks failed
    std::optional<double> GivenLimit;    // the line's «Допустимое падение, %»
    std::optional<double> Fault;         // the written «Ток КЗ, кА» at its supply end
    std::optional<TFaultDevice> Device;  // the device the journal gives
};

// The network's finding for one line.
struct TNetworkResult
{
    std::optional<double> SourceDrop; // %, from the source's busbars to the line's end
    double Limit = SourceDropLimit;
    bool Transformer = false;       // the path restarts at a change of voltage on its board
    std::optional<TSection> Raised; // the larger cross-section the sum took
    std::optional<TVoltageDrop> RaisedDrop;
    std::optional<TSection> Replacement; // of a failing line: the section that would pass
    std::optional<double> BoardLoad;     // a feeder's: the design currents its board feeds, A
    // The supply-end fault, kA: written, or carried from the board's feeders (the largest
    // of their far-end maxima, at their final cross-sections); Carried says which.
    std::optional<double> Fault;
    bool FaultCarried = false;
    // The line's device against its board's feeders': the worst verdict of them.
    TSelectivityResult Selectivity;
    std::string Error; // without the row; empty when the path passed
};

class TNetwork
{
public:
    static constexpr std::uint32_t None = static_cast<std::uint32_t>(-1);

    struct TBoard
    {
        std::string Name; // the first spelling met
        std::string Key;
        std::vector<std::uint32_t> Feeders; // lines into it that are part of a path
        std::vector<std::uint32_t> Lines;   // lines leaving it
        std::size_t FirstRow = 0;           // of the first line leaving it
    };

    // Lines beyond this many are not kept in the first reading of a journal: a journal
    // without a network is read in constant memory, and a larger one with a network is
    // gathered in a reading of its own.
    static constexpr std::size_t FirstReadingLines = 5000;

    void Add(const TNetworkLine& Line);
    // True when lines were given beyond Limit lines and none is kept.
    bool Overflowed() const { return FOverflowed; }
    void SetLimit(std::size_t Lines) { FLimit = Lines; }
    // Joins the lines into the tree and sums the drops; after the last Add.
    void Build();

    // A reading with the carried fault levels applied checks a line as the result has it:
    // its device's sensitivity or its withstand to the carried level may take another
    // cross-section than the first reading's, or fail the line. Revise keeps what that
    // reading found; when any line changed, what the network carried and summed from it is
    // stale, and Rebuild sums and carries again from the revised lines. Each round settles
    // one more level of boards.
    void Revise(std::size_t Row, std::optional<TSection> Section,
                const std::optional<TVoltageDrop>& Own, bool Failed);
    bool Revised() const { return FRevised; }
    void Rebuild();

    // True when a line feeds a board that lines leave from: without one, the journal is
    // checked line by line as before.
    bool HasFeeders() const { return FHasFeeders; }
    // The finding for the line of Row; none for a row that is not in the network.
    const TNetworkResult* Find(std::size_t Row) const;
    // The boards of the worst path to the line of Row, source first, and the line's «Куда».
    std::string PathText(std::size_t Row) const;
    // Boards left from that no line feeds and whose names are no known source, once each.
    std::vector<std::string> UnexplainedSources() const;

    // For the diagram: the boards, the lines' boards and the worst path's feeders.
    const std::vector<TBoard>& Boards() const { return FBoards; }
    std::uint32_t IndexOf(std::size_t Row) const;
    std::uint32_t FromBoard(std::uint32_t Line) const { return FLines[Line].From; }
    std::uint32_t ToBoard(std::uint32_t Line) const { return FLines[Line].To; }
    std::uint32_t WorstFeeder(std::uint32_t Line) const { return FLines[Line].Parent; }
    std::size_t RowOf(std::uint32_t Line) const { return FLines[Line].Row; }
    const TNetworkResult& ResultOf(std::uint32_t Line) const { return FResults[Line]; }
    std::size_t LineCount() const { return FLines.size(); }

private:
    struct TNode
    {
        std::size_t Row = 0;
        std::uint32_t From = None;
        std::uint32_t To = None;
        std::uint32_t Parent = None; // the feeder of the worst path
        TDropLine Drop;
        std::optional<TVoltageDrop> Own;
        std::optional<TSection> Section;
        TSection Highest = SectionCount - 1;
        bool SectionGiven = false;
        bool Failed = false;
        bool InLoop = false;
        std::optional<double> GivenLimit;
        std::optional<double> Fault;
        std::optional<TFaultDevice> Device;
    };

    std::uint32_t Board(std::string_view Name, std::string_view Key);
    const std::vector<std::uint32_t>& FeedersOf(std::uint32_t Line) const;
    void FindFeeders();
    void Evaluate();
    void VisitInOrder();
    void MarkLoop(const std::vector<std::uint32_t>& Stack, std::size_t From);
    void Sum(std::uint32_t Line);
    void CarryFault(std::uint32_t Line);
    void CheckSelectivity(std::uint32_t Line);
    void FailPath(std::uint32_t Line, double Upstream);
    std::string PathParts(std::uint32_t Line) const;
    std::string FeederAdvice(std::uint32_t Line, double Own) const;
    double LimitOf(const TNode& Node) const;
    double OwnDrop(std::uint32_t Line) const;

    std::vector<TNode> FLines;
    std::vector<TNetworkResult> FResults;
    std::vector<TBoard> FBoards;
    std::unordered_map<std::string, std::uint32_t> FBoardIndex; // by BoardKey
    bool FHasFeeders = false;
    bool FOverflowed = false;
    bool FRevised = false;
    std::size_t FLimit = static_cast<std::size_t>(-1);
};
