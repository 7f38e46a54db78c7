#pragma once

// The single-line diagram of the network a journal describes: for each source its busbar,
// each line leaving it as a branch with its position, consumer, cable, device, design
// current, both drops and the smallest fault at its far end, and under a feeder the busbar
// of the board it feeds. Each busbar names its fault level: carried from its feeders, or
// as the journal writes it on the lines that leave it. A board is drawn once, under the
// first of its feeders; its other feeders point to it. Boards that no source reaches (a
// loop) are drawn as sources of their own, marked. Failing lines are red, a device that
// would not clear the far-end fault says so, a selectivity not shown has a mark of its own,
// and what is wrong with a line is written under it; the worst path from each source is
// drawn heavier.
//
// The picture is rows of fixed height, one a board, a line or a line of its note, so that
// nothing overlaps however large the journal; the report pages it by source and by page
// height.

#include "NetworkTree.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// What the diagram shows of a line, UTF-8, as the result and the report write it.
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
    // The supply-end «Ток КЗ», kA: carried from the board's feeders («Ток КЗ от фидера»),
    // or as the journal writes it; empty without one.
    std::string Fault;
    bool FaultCarried = false;
    std::string FarEndMinimum; // «Ток КЗ в конце мин., кА»
    bool SensitivityFailed = false;
    std::string Message; // why the line failed, as «Ошибка» without its row
    std::string Notice;  // «Замечание»
};

class TNetworkDiagram
{
public:
    enum class TRowKind : std::uint8_t
    {
        Source, // a board no line feeds: a diagram of its own begins
        Board,  // a board under its feeder
        Line,   // a line leaving the board above
        Note,   // a line of what is wrong with the line above
    };
    struct TRow
    {
        TRowKind Kind = TRowKind::Line;
        std::uint32_t Index = 0; // a board's or a line's index in the network; a note's text
        unsigned Depth = 0;      // of the board the row belongs to
        std::size_t BusEnd = 0;  // a board's: the row of its last line
        bool Unreached = false;  // a source row of boards no source feeds
        bool Warning = false;    // a note's: a notice, not a failure
    };

    explicit TNetworkDiagram(const TNetwork& Network);

    void SetLine(std::size_t Row, TDiagramLine Line);
    // The boards and the lines in the order they are drawn.
    const std::vector<TRow>& Rows() const { return FRows; }
    bool OnWorstPath(std::uint32_t Line) const { return FWorst[Line]; }
    // The busbar's fault level as the diagram names it: «Iкз 12,214 кА от фидера» or
    // «Iкз 20 кА задан»; empty when no line of the board has one.
    std::string BoardFault(std::uint32_t Board) const;

    // The picture file: every source one below the other in one SVG document, the legend
    // at its foot.
    std::string Svg() const;
    // The report's: one <svg> a page, each with at most PageRows rows, a new page for each
    // source; inline in HTML.
    std::string Pages(std::size_t PageRows) const;

private:
    // The rows as drawn, with the notes under their lines.
    struct TDrawing
    {
        std::vector<TRow> Rows;
        std::vector<std::string> Notes;
        std::vector<bool> Mixed; // of each board: its lines have more than one level
    };

    void Lay();
    void LayBoard(std::uint32_t Board, bool Unreached);
    std::size_t AddRow(TRowKind Kind, std::uint32_t Index, unsigned Depth);
    void MarkWorstPaths();
    bool OneLevel(std::uint32_t Board) const;
    std::string MinimumText(const TDrawing& Drawing, std::uint32_t Line) const;
    TDrawing Drawn() const;
    void AddNotes(std::uint32_t Line, unsigned Depth, TDrawing& Drawing) const;
    static std::size_t SourceEnd(const TDrawing& Drawing, std::size_t Start);
    std::string Continued(const TDrawing& Drawing, std::size_t Row) const;
    std::string Picture(const TDrawing& Drawing, std::size_t First, std::size_t Last,
                        const std::string& Title, bool Legend) const;
    void RowSvg(const TDrawing& Drawing, std::size_t Row, double Y, std::string& Out) const;
    void BoardSvg(const TRow& Row, double Base, std::string& Out) const;
    void LineSvg(const TDrawing& Drawing, const TRow& Row, double Y, std::string& Out) const;
    static void BusSvg(const TDrawing& Drawing, std::size_t Row, std::size_t First,
                       std::size_t Last, double Top, std::string& Out);
    void LegendSvg(double Top, std::string& Out) const;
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
