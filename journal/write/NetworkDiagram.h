#pragma once

// The single-line diagram of the network a journal describes: for each source its busbar,
// each line leaving it as a branch with its position, consumer, cable, device, design
// current and both drops, and under a feeder the busbar of the board it feeds. A board is
// drawn once, under the first of its feeders; its other feeders point to it. Boards that
// no source reaches (a loop) are drawn as sources of their own, marked. Failing lines are
// red; the worst path from each source is drawn heavier.
//
// The picture is rows of fixed height, one a board or a line, so that nothing overlaps
// however large the journal; the report pages it by source and by page height.

#include "NetworkTree.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// What the diagram shows of a line, UTF-8, as the report writes it.
struct TDiagramLine
{
    std::string Position;
    std::string Consumer;
    std::string Cable;  // «КНР 3×16, 25 м»
    std::string Device; // «автомат 50 А»; empty without one
    std::string Current;
    std::string Drop;       // «0,61 %»
    std::string SourceDrop; // «1,23 %»; empty without one
    bool Failed = false;
};

class TNetworkDiagram
{
public:
    enum class TRowKind : std::uint8_t
    {
        Source, // a board no line feeds: a diagram of its own begins
        Board,  // a board under its feeder
        Line,   // a line leaving the board above
    };
    struct TRow
    {
        TRowKind Kind = TRowKind::Line;
        std::uint32_t Index = 0; // a board's or a line's index in the network
        unsigned Depth = 0;      // of the board the row belongs to
        std::size_t BusEnd = 0;  // a board's: the row of its last line
        bool Unreached = false;  // a source row of boards no source feeds
    };

    explicit TNetworkDiagram(const TNetwork& Network);

    void SetLine(std::size_t Row, TDiagramLine Line);
    // The rows in the order they are drawn.
    const std::vector<TRow>& Rows() const { return FRows; }
    bool OnWorstPath(std::uint32_t Line) const { return FWorst[Line]; }

    // The picture file: every source one below the other in one SVG document.
    std::string Svg() const;
    // The report's: one <svg> a page, each with at most PageRows rows, a new page for each
    // source; inline in HTML.
    std::string Pages(std::size_t PageRows) const;

private:
    void Lay();
    void LayBoard(std::uint32_t Board, bool Unreached);
    std::size_t AddRow(TRowKind Kind, std::uint32_t Index, unsigned Depth);
    std::size_t SourceEnd(std::size_t Start) const;
    std::string Continued(std::size_t Row) const;
    void MarkWorstPaths();
    std::string Picture(std::size_t First, std::size_t Last, const std::string& Title) const;
    void RowSvg(std::size_t Row, double Y, std::string& Out) const;
    void BusSvg(std::size_t Row, std::size_t First, std::size_t Last, double Top,
                std::string& Out) const;
    double TextLeft() const;
    double Width() const;

    const TNetwork& FNetwork;
    std::vector<TDiagramLine> FLines;
    std::vector<TRow> FRows;
    std::vector<bool> FWorst;
    std::vector<std::uint32_t> FDrawnUnder; // of each board: the feeder it is drawn under
    std::vector<bool> FBoardDrawn;
    unsigned FMaxDepth = 0;
};
