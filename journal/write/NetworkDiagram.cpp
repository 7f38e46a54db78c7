/*
 * Draws a network of boards and cable lines as SVG, one fixed-height row per item. The constructor
 * lays the rows out depth first and marks the worst paths from the network alone; the texts of the
 * lines come later through SetLine, and a picture shows just those set before Svg or Pages is
 * called. Both build a fresh TDrawing from the laid rows, with the notes put in and the busbar
 * ends shifted to match, and pass ranges of it to Picture. Row ranges are half-open: First is
 * drawn, Last is not.
 */
#include "NetworkDiagram.h"

#include "MarkupText.h"
#include "SvgMarkup.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace
{

// User units, about a pixel at 96 dpi: a row, a level of boards, the text columns.
constexpr double RowHeight = 18.0;
constexpr double Indent = 22.0;
constexpr double Margin = 10.0;
constexpr double HeadHeight = 34.0;
// AddNotes divides the width of the text columns by this to know where to cut a note, so it has to
// change together with the font size RowSvg gives notes.
constexpr double NoteCharWidth = 4.8; // of the notes' 8-unit font
// The heading and the five samples of LegendSvg. Pages keeps this many rows free for the legend
// and LegendHeight follows from it (18 × 6 + 6 = 114 units), so a sample added there needs a
// larger count here, or the legend runs out of its picture.
constexpr std::size_t LegendRows = 6;
constexpr double LegendHeight = RowHeight * static_cast<double>(LegendRows) + 6.0;

struct TColumnSpec
{
    const char* Title;
    double Width;
};
// The order here is the order of Cells in LineSvg, which pairs the two arrays by index. The widths
// add up to 955 units, whatever the depth of the network.
constexpr std::size_t CellCount = 8;
constexpr std::array<TColumnSpec, CellCount> Columns = {{{"Поз., потребитель", 230.0},
                                                         {"Кабель", 140.0},
                                                         {"Защита", 100.0},
                                                         {"Iр, А", 55.0},
                                                         {"ΔU, %", 45.0},
                                                         {"ΔU от ист., %", 75.0},
                                                         {"Iкз мин в конце, кА", 170.0},
                                                         {"Селективность с фидером", 140.0}}};
// Places in Columns of the cells that LineSvg may style on their own; they have to move when a
// column is inserted before them.
constexpr std::size_t SourceDropCell = 5;
constexpr std::size_t MinimumCell = 6;
constexpr std::size_t SelectivityCell = 7;

constexpr std::string_view Plain = "#333";
constexpr std::string_view Red = "#c8362b";
constexpr std::string_view RedText = "#a01010";
constexpr std::string_view Worst = "#1d4f91";
constexpr std::string_view Amber = "#b86e00";
constexpr std::string_view AmberText = "#8a5300";
constexpr std::string_view Level = "#4b2a86"; // a busbar's fault level

constexpr std::string_view NotClearing = " — не отключит";
constexpr std::string_view NotProven = "селективность не доказана";
constexpr std::string_view AboveFeeder = "защита больше фидера";

// The centre of the busbar of a board at this depth: 14 for a source, 36 for a board under it, 58
// one level further.
double BusX(unsigned Depth)
{
    return Margin + Indent * static_cast<double>(Depth) + 4.0;
}

// Gives bare attributes without a space at either end, so a caller that joins it to others puts
// the space in itself.
std::string Fill(std::string_view Colour, bool Bold = false)
{
    std::string Out = "fill=\"";
    Out.append(Colour).append("\"").append(Bold ? " font-weight=\"bold\"" : "");
    return Out;
}

// The mark of a selectivity not shown: an amber triangle standing on Base at X.
void NoticeMark(double X, double Middle, std::string& Out)
{
    Out += "<polygon points=\"" + SvgNumber(X) + "," + SvgNumber(Middle + 4.0) + " " +
           SvgNumber(X + 4.5) + "," + SvgNumber(Middle - 4.5) + " " + SvgNumber(X + 9.0) + "," +
           SvgNumber(Middle + 4.0) + "\" fill=\"" + std::string(Amber) + "\"/>\n";
}

// A device at the head of a line: a breaker's square.
void DeviceMark(double X, double Middle, std::string_view Colour, std::string& Out)
{
    // X is the left edge while Middle is the centre line. The white fill hides the branch behind
    // the square, so the branch has to be drawn first.
    Out += "<rect x=\"" + SvgNumber(X) + "\" y=\"" + SvgNumber(Middle - 3.5) +
           "\" width=\"7\" height=\"7\" fill=\"#fff\" stroke=\"" + std::string(Colour) + "\"/>\n";
}

void EndMark(double X, double Middle, std::string_view Colour, std::string& Out)
{
    Out += "<circle cx=\"" + SvgNumber(X) + "\" cy=\"" + SvgNumber(Middle) +
           "\" r=\"2.5\" fill=\"" + std::string(Colour) + "\"/>\n";
}

} // namespace

// Keeps a reference, so the network has to outlive the diagram. Its results must be ready by now
// too: the worst paths are read from them once, here, and not again. Lay comes first because
// MarkWorstPaths walks the rows it makes.
TNetworkDiagram::TNetworkDiagram(const TNetwork& Network)
    : FNetwork(Network), FLines(Network.LineCount()), FWorst(Network.LineCount(), false)
{
    Lay();
    MarkWorstPaths();
}

void TNetworkDiagram::SetLine(std::size_t Row, TDiagramLine Line)
{
    // Lines are kept by their index in the network, not by journal row; a row the network does not
    // hold is dropped without a word.
    const std::uint32_t Index = FNetwork.IndexOf(Row);
    if (Index != TNetwork::None)
    {
        FLines[Index] = std::move(Line);
    }
}

std::size_t TNetworkDiagram::AddRow(TRowKind Kind, std::uint32_t Index, unsigned Depth)
{
    // BusEnd starts as the row's own index, so a board without lines has a busbar that ends where
    // it begins. LayBoard moves it on with each line it adds.
    FRows.push_back(TRow{Kind, Index, Depth, FRows.size(), false});
    FMaxDepth = std::max(FMaxDepth, Depth);
    return FRows.size() - 1;
}

// The board and, under each of its feeders, the board it feeds, without recursion.
void TNetworkDiagram::LayBoard(std::uint32_t Board, bool Unreached)
{
    struct TFrame
    {
        std::uint32_t Board;
        unsigned Depth;
        std::size_t Next;
        std::size_t BoardRow;
    };
    const std::vector<TNetwork::TBoard>& Boards = FNetwork.Boards();
    // Marked before its lines are visited, so that a loop leading back here finds the board drawn
    // and stops.
    FBoardDrawn[Board] = true;
    std::vector<TFrame> Stack{{Board, 0, 0, AddRow(TRowKind::Source, Board, 0)}};
    FRows.back().Unreached = Unreached;
    while (!Stack.empty())
    {
        TFrame& Frame = Stack.back();
        const std::vector<std::uint32_t>& Lines = Boards[Frame.Board].Lines;
        if (Frame.Next == Lines.size())
        {
            Stack.pop_back();
            continue;
        }
        const std::uint32_t Line = Lines[Frame.Next++];
        // Copied out of the frame because the push below may move the stack's storage and leave
        // Frame dangling.
        const unsigned Depth = Frame.Depth;
        const std::size_t BoardRow = Frame.BoardRow;
        // Overwritten by each line, so the last one stays. A source in row 0 with a line in row 1,
        // whose board takes rows 2 and 3, and a second line in row 4 gets BusEnd 1, then 4. AddRow
        // may move FRows; this is sound because C++17 evaluates the right side of an assignment
        // before the left.
        FRows[BoardRow].BusEnd = AddRow(TRowKind::Line, Line, Depth);
        const std::uint32_t To = FNetwork.ToBoard(Line);
        const auto Feeds = [&Boards, To, Line]
        {
            const std::vector<std::uint32_t>& Feeders = Boards[To].Feeders;
            return std::find(Feeders.begin(), Feeders.end(), Line) != Feeders.end();
        };
        // A generator or a bus-tie ends at a switchboard, which is a source of its own.
        if (To != TNetwork::None && !FBoardDrawn[To] && Feeds())
        {
            FBoardDrawn[To] = true;
            // Remembers which feeder has the board under it. LineSvg draws that one through to the
            // board's busbar and gives the others a reference in words.
            FDrawnUnder[To] = Line;
            Stack.push_back({To, Depth + 1, 0, AddRow(TRowKind::Board, To, Depth + 1)});
        }
    }
}

// Two passes, and the order matters. If board 0 is fed from board 1, a single pass would meet
// board 0 first and take it for unreached; only after all true sources are laid is a board still
// undrawn known to hang on none of them. In a loop the board with the lowest index then becomes
// the head, and those under it are drawn with it. Boards without lines start no diagram.
void TNetworkDiagram::Lay()
{
    const std::vector<TNetwork::TBoard>& Boards = FNetwork.Boards();
    FBoardDrawn.assign(Boards.size(), false);
    FDrawnUnder.assign(Boards.size(), TNetwork::None);
    for (std::uint32_t Board = 0; Board < Boards.size(); ++Board)
    {
        if (!Boards[Board].Lines.empty() && Boards[Board].Feeders.empty())
        {
            LayBoard(Board, false);
        }
    }
    for (std::uint32_t Board = 0; Board < Boards.size(); ++Board)
    {
        if (!Boards[Board].Lines.empty() && !FBoardDrawn[Board])
        {
            LayBoard(Board, true);
        }
    }
}

// From each source: the line of its diagram with the largest drop from the source, and
// the feeders of its path.
void TNetworkDiagram::MarkWorstPaths()
{
    std::uint32_t Worst = TNetwork::None;
    // Below zero, so that a drop of exactly 0 still gives a source its worst line.
    double Largest = -1.0;
    const auto Mark = [this, &Worst, &Largest]
    {
        // Goes up by WorstFeeder until there is none, not by FDrawnUnder, so a marked feeder need
        // not be the one its board is drawn under.
        for (std::uint32_t Line = Worst; Line != TNetwork::None; Line = FNetwork.WorstFeeder(Line))
        {
            FWorst[Line] = true;
        }
        Worst = TNetwork::None;
        Largest = -1.0;
    };
    for (const TRow& Row : FRows)
    {
        if (Row.Kind == TRowKind::Source)
        {
            // A new source closes the diagram before it. At the first source nothing has been
            // found yet and this marks nothing; the last diagram has no source after it, hence the
            // call after the loop.
            Mark();
        }
        if (Row.Kind == TRowKind::Line)
        {
            const std::optional<double>& Sum = FNetwork.ResultOf(Row.Index).SourceDrop;
            // Strictly larger: of lines with equal drops the one drawn first is marked.
            if (Sum && *Sum > Largest)
            {
                Largest = *Sum;
                Worst = Row.Index;
            }
        }
    }
    Mark();
}

double TNetworkDiagram::TextLeft() const
{
    // One level beyond the deepest board, so that even the deepest branch has room for its marks.
    // With sources alone the columns begin at 36 + 30 = 66 and a branch runs from 14 to 58.
    return BusX(FMaxDepth + 1) + 30.0;
}

double TNetworkDiagram::Width() const
{
    double Total = TextLeft();
    for (const TColumnSpec& Column : Columns)
    {
        Total += Column.Width;
    }
    return Total + Margin;
}

// The level the lines leaving the board take: the one carried to it, else what the journal
// writes on them, each value once, the largest first (the busbar's own; a smaller one is
// mostly behind a transformer).
std::string TNetworkDiagram::BoardFault(std::uint32_t Board) const
{
    // The number is there to sort by, the text to show. The views point into FLines, which stays
    // unchanged while they are in use.
    std::vector<std::pair<double, std::string_view>> Written;
    for (const std::uint32_t Line : FNetwork.Boards()[Board].Lines)
    {
        const TDiagramLine& Shown = FLines[Line];
        // The first carried level met settles the answer, whatever levels the other lines have
        // written.
        if (Shown.FaultCarried && !Shown.Fault.empty())
        {
            return "Iкз " + Shown.Fault + " кА от фидера";
        }
        const auto Same = [&Shown](const auto& Value) { return Value.second == Shown.Fault; };
        if (!Shown.Fault.empty() && std::none_of(Written.begin(), Written.end(), Same))
        {
            // A level with no number in the result counts as 0 and goes last. Lines with 10, 20
            // and 10 give «Iкз 20; 10 кА задан».
            Written.emplace_back(FNetwork.ResultOf(Line).Fault.value_or(0.0), Shown.Fault);
        }
    }
    if (Written.empty())
    {
        return {};
    }
    std::stable_sort(Written.begin(), Written.end(),
                     [](const auto& A, const auto& B) { return A.first > B.first; });
    std::string Text = "Iкз ";
    for (std::size_t Value = 0; Value < Written.size(); ++Value)
    {
        Text.append(Value > 0 ? "; " : "").append(Written[Value].second);
    }
    return Text + " кА задан";
}

// True when the lines of the board that have a level all have the one its busbar names.
bool TNetworkDiagram::OneLevel(std::uint32_t Board) const
{
    const TDiagramLine* First = nullptr;
    for (const std::uint32_t Line : FNetwork.Boards()[Board].Lines)
    {
        const TDiagramLine& Shown = FLines[Line];
        if (Shown.Fault.empty())
        {
            continue;
        }
        if (First != nullptr &&
            (Shown.Fault != First->Fault || Shown.FaultCarried != First->FaultCarried))
        {
            return false;
        }
        // Moves on to the latest line with a level; as it equals the ones before it, comparing
        // neighbours is enough.
        First = &Shown;
    }
    return true;
}

// The smallest fault at the far end; beside it the line's own supply-end level where it is
// not the one its busbar names.
std::string TNetworkDiagram::MinimumText(const TDrawing& Drawing, std::uint32_t Line) const
{
    const TDiagramLine& Shown = FLines[Line];
    if (Shown.FarEndMinimum.empty())
    {
        return {};
    }
    std::string Text = Shown.FarEndMinimum;
    // Named only where the board's lines differ and this one's level was written, not carried. A
    // minimum of 1,2 on such a line with 4 written reads «1,2 (от 4 задан)».
    if (!Shown.FaultCarried && !Shown.Fault.empty() && Drawing.Mixed[FNetwork.FromBoard(Line)])
    {
        Text += " (от " + Shown.Fault + " задан)";
    }
    return Text + (Shown.SensitivityFailed ? std::string(NotClearing) : "");
}

// Under a line, what is wrong with it and what its designer should check, cut into lines
// that fit the picture.
void TNetworkDiagram::AddNotes(std::uint32_t Line, unsigned Depth, TDrawing& Drawing) const
{
    const TDiagramLine& Shown = FLines[Line];
    // The difference is the sum of the column widths, so the room is 955 / 4.8, cut down to 198
    // characters, at any depth.
    const auto Room = static_cast<std::size_t>((Width() - Margin - TextLeft()) / NoteCharWidth);
    const auto Add = [&Drawing, Depth, Room](const std::string& Text, bool Warning)
    {
        for (std::string& Part : SvgWrapped(Text, Room))
        {
            // The row takes the index its text is about to get, so it has to be pushed before the
            // text is.
            Drawing.Rows.push_back(TRow{TRowKind::Note,
                                        static_cast<std::uint32_t>(Drawing.Notes.size()), Depth, 0,
                                        false, Warning});
            Drawing.Notes.push_back(std::move(Part));
        }
    };
    // The failure goes above the notice when a line has both. A failed line without a message gets
    // no row of its own and shows by colour alone.
    if (Shown.Failed && !Shown.Message.empty())
    {
        Add("не прошла: " + Shown.Message, false);
    }
    if (!Shown.Notice.empty())
    {
        Add("замечание: " + Shown.Notice, true);
    }
}

// Works on a copy, since the notes depend on the texts set after the layout; FRows keeps the plain
// order that Rows() gives out.
TNetworkDiagram::TDrawing TNetworkDiagram::Drawn() const
{
    TDrawing Drawing;
    Drawing.Mixed.resize(FNetwork.Boards().size());
    for (std::uint32_t Board = 0; Board < Drawing.Mixed.size(); ++Board)
    {
        Drawing.Mixed[Board] = !OneLevel(Board);
    }
    // Where each laid row went. With two notes under row 1, rows 0, 1, 2 go to 0, 1, 4.
    std::vector<std::size_t> Moved(FRows.size());
    for (std::size_t Row = 0; Row < FRows.size(); ++Row)
    {
        Moved[Row] = Drawing.Rows.size();
        Drawing.Rows.push_back(FRows[Row]);
        if (FRows[Row].Kind == TRowKind::Line)
        {
            AddNotes(FRows[Row].Index, FRows[Row].Depth, Drawing);
        }
    }
    // Done after all rows are placed, because a busbar ends at a row below its own whose new place
    // isn't known earlier. In the example above a BusEnd of 2 becomes 4.
    for (TRow& Row : Drawing.Rows)
    {
        if (Row.Kind == TRowKind::Source || Row.Kind == TRowKind::Board)
        {
            Row.BusEnd = Moved[Row.BusEnd];
        }
    }
    return Drawing;
}

// A board's busbar within rows First to Last: from its own row, or from the top of the
// page when it began on an earlier one, to its last line.
void TNetworkDiagram::BusSvg(const TDrawing& Drawing, std::size_t Row, std::size_t First,
                             std::size_t Last, double Top, std::string& Out)
{
    const TRow& Board = Drawing.Rows[Row];
    const std::size_t From = std::max(Row, First);
    const std::size_t To = std::min(Board.BusEnd, Last - 1);
    if (From > To)
    {
        return;
    }
    const double X = BusX(Board.Depth);
    // On the page that holds the board's own row the bar begins 3 units below the row's top; on a
    // later page it begins at the very top, to show that it goes on.
    const double Y1 = Top + RowHeight * static_cast<double>(From - First) +
                      (Row >= First ? RowHeight * 0.5 - 6.0 : 0.0);
    const double Y2 = Top + RowHeight * (static_cast<double>(To - First) + 0.5);
    // At least 12 units long: when the board's row is the last on its page, the bar would
    // otherwise run only from 3 to 9 in it.
    SvgSegment(X, Y1, X, std::max(Y2, Y1 + 12.0), "#111", 4.0, Out);
}

// A board's name and its fault level beside it.
void TNetworkDiagram::BoardSvg(const TRow& Row, double Base, std::string& Out) const
{
    const TNetwork::TBoard& Board = FNetwork.Boards()[Row.Index];
    std::string Name = Board.Name;
    // Tested first, because the head of an unreached loop is a Source row too and must not be
    // called a source.
    if (Row.Unreached)
    {
        Name += " — не питается ни от одного источника (петля питания)";
    }
    else if (Row.Kind == TRowKind::Source)
    {
        Name += " — источник";
    }
    const double X = BusX(Row.Depth) + 8.0;
    const double Room = Width() - Margin - X;
    const std::string Fault = BoardFault(Row.Index);
    // The name first, the level after it: the name keeps room for the level.
    const double NameRoom =
        Fault.empty()
            ? Room
            : Room - 6.0 * SvgCharWidth - SvgCharWidth * static_cast<double>(Utf8Characters(Fault));
    Out += "<text x=\"" + SvgNumber(X) + "\" y=\"" + SvgNumber(Base) + "\"><tspan " +
           (Row.Unreached ? Fill(RedText, true) : std::string("font-weight=\"bold\"")) + ">";
    AppendMarkupText(SvgFitted(Name, NameRoom, SvgCharWidth * 1.1), Out);
    Out += "</tspan>";
    if (!Fault.empty())
    {
        // A space of its own, so that a reader of the text sees two words.
        Out += "<tspan dx=\"8\" " + Fill(Level, true) + "> ";
        AppendMarkupText(Fault, Out);
        Out += "</tspan>";
    }
    Out += "</text>\n";
}

void TNetworkDiagram::LineSvg(const TDrawing& Drawing, const TRow& Row, double Y,
                              std::string& Out) const
{
    const double Middle = Y + RowHeight * 0.5;
    const double Base = Middle + 3.5;
    const std::uint32_t Line = Row.Index;
    const TDiagramLine& Shown = FLines[Line];
    const TNetworkResult& Found = FNetwork.ResultOf(Line);
    const bool Failed = Shown.Failed;
    // Red goes before the colour of the worst path; a failed line on that path is still told by
    // its thicker stroke.
    const std::string_view Colour = Failed ? Red : FWorst[Line] ? Worst : Plain;
    const double Stroke = FWorst[Line] ? 2.6 : 1.2;
    const double X = BusX(Row.Depth);
    const std::uint32_t To = FNetwork.ToBoard(Line);
    const bool Feeds = To != TNetwork::None && FDrawnUnder[To] == Line;
    // A feeder with its board below keeps its colour only up to that board's busbar. A thin grey
    // line takes it on to the text columns, so the eye can still find its row.
    SvgSegment(X, Middle, Feeds ? BusX(Row.Depth + 1) : TextLeft() - 8.0, Middle, Colour, Stroke,
               Out);
    if (Feeds)
    {
        SvgSegment(BusX(Row.Depth + 1), Middle, TextLeft() - 8.0, Middle, "#999", 0.6, Out);
    }
    DeviceMark(X + 6.0, Middle, Colour, Out);
    const TSelectivity Selectivity = Found.Selectivity.Verdict;
    if (!Shown.Notice.empty())
    {
        NoticeMark(X + 17.0, Middle, Out);
    }
    EndMark(TextLeft() - 8.0, Middle, Colour, Out);
    std::string Consumer = Shown.Position.empty() ? "" : Shown.Position + " ";
    Consumer += Shown.Consumer.empty() && To != TNetwork::None ? FNetwork.Boards()[To].Name
                                                               : Shown.Consumer;
    // The line ends at a board drawn elsewhere, so the reader is sent there. This takes the place
    // of the transformer remark, which such a line doesn't get.
    if (To != TNetwork::None && !Feeds && !FNetwork.Boards()[To].Lines.empty())
    {
        Consumer += " → шины «" + FNetwork.Boards()[To].Name + "», см. их схему";
    }
    else if (Found.Transformer)
    {
        Consumer += " (после трансформатора)";
    }
    const std::string Minimum = MinimumText(Drawing, Line);
    // A verdict of Fails goes before a notice, so a line with both says the stronger thing.
    const std::string Selective = Selectivity == TSelectivity::Fails ? std::string(AboveFeeder)
                                  : !Shown.Notice.empty()            ? std::string(NotProven)
                                                                     : std::string();
    // Pointers spare copying the texts. Consumer, Minimum and Selective are locals and have to
    // live until the loop below is done.
    const std::array<const std::string*, CellCount> Cells = {
        &Consumer,   &Shown.Cable,      &Shown.Device, &Shown.Current,
        &Shown.Drop, &Shown.SourceDrop, &Minimum,      &Selective};
    const std::string Normal = Failed ? Fill(RedText) : "";
    double Left = TextLeft();
    for (std::size_t Cell = 0; Cell < Cells.size(); ++Cell)
    {
        std::string Style = Normal;
        if (Cell == SourceDropCell && FWorst[Line])
        {
            // Bold is added to the line's own colour here, whereas the two cases below replace the
            // colour as well.
            Style = (Failed ? Fill(RedText) + " " : "") + "font-weight=\"bold\"";
        }
        else if ((Cell == MinimumCell && Shown.SensitivityFailed) ||
                 (Cell == SelectivityCell && Selectivity == TSelectivity::Fails))
        {
            Style = Fill(RedText, true);
        }
        else if (Cell == SelectivityCell && !Selective.empty())
        {
            Style = Fill(AmberText, true);
        }
        // The 6 units taken off keep a full cell from touching the next: a consumer gets 224 of
        // its 230.
        SvgText(Left, Base, SvgFitted(*Cells[Cell], Columns[Cell].Width - 6.0), Out, Style);
        Left += Columns[Cell].Width;
    }
}

void TNetworkDiagram::RowSvg(const TDrawing& Drawing, std::size_t Index, double Y,
                             std::string& Out) const
{
    const TRow& Row = Drawing.Rows[Index];
    const double Base = Y + RowHeight * 0.5 + 3.5;
    switch (Row.Kind)
    {
    case TRowKind::Source:
    case TRowKind::Board:
        BoardSvg(Row, Base, Out);
        break;
    case TRowKind::Line:
        LineSvg(Drawing, Row, Y, Out);
        break;
    case TRowKind::Note:
        // Not fitted again: AddNotes has already cut the text to the width of the columns.
        SvgText(TextLeft(), Base, Drawing.Notes[Row.Index], Out,
                "font-size=\"8\" " + Fill(Row.Warning ? AmberText : RedText));
        break;
    }
}

// What each mark means, a sample beside its words.
void TNetworkDiagram::LegendSvg(double Top, std::string& Out) const
{
    SvgText(Margin, Top + 12.0, "Обозначения", Out, "font-weight=\"bold\"");
    double Y = Top + RowHeight;
    const double Words = Margin + 70.0;
    // Writes the words and moves Y down a row, so the sample that belongs to them has to be drawn
    // before this is called.
    const auto Row = [&Y, &Out, Words](std::string_view Text)
    {
        SvgText(Words, Y + RowHeight * 0.5 + 3.5, Text, Out);
        Y += RowHeight;
    };
    // Repeats the sizes and offsets that LineSvg uses, on a short branch; a change to the marks
    // there needs the same here.
    const auto Branch = [&Y, &Out](std::string_view Colour, double Stroke)
    {
        const double Middle = Y + RowHeight * 0.5;
        SvgSegment(Margin, Middle, Margin + 55.0, Middle, Colour, Stroke, Out);
        DeviceMark(Margin + 6.0, Middle, Colour, Out);
        EndMark(Margin + 55.0, Middle, Colour, Out);
    };
    SvgSegment(Margin + 4.0, Y + 3.0, Margin + 4.0, Y + RowHeight - 3.0, "#111", 4.0, Out);
    SvgText(Margin + 14.0, Y + RowHeight * 0.5 + 3.5, "Iкз", Out, Fill(Level, true));
    Row("шины щита и ток КЗ на них: «от фидера» — наибольший из токов в конце его фидеров, "
        "«задан» — как записан в журнале у линий щита");
    Branch(Plain, 1.2);
    Row("линия: защита в начале (квадрат), потребитель в конце; Iкз мин в конце — "
        "двухфазный ток КЗ при нагретом КЗ кабеле; «(от 4 задан)» — от тока КЗ, записанного "
        "в строке, не от шин");
    Branch(Red, 1.2);
    Row("не прошла проверку — что не так, под её строкой; «не отключит» — защита не отключит "
        "КЗ в конце линии");
    Branch(Worst, 2.6);
    Row("путь с наибольшим падением напряжения от источника");
    Branch(Plain, 1.2);
    NoticeMark(Margin + 17.0, Y + RowHeight * 0.5, Out);
    Row("«селективность не доказана» — по токам не доказана, замечание: проверьте по "
        "характеристикам; «защита больше фидера» — линия не прошла");
}

// Rows First to Last as one picture, its title and the columns' headings at the top.
std::string TNetworkDiagram::Picture(const TDrawing& Drawing, std::size_t First, std::size_t Last,
                                     const std::string& Title, bool Legend) const
{
    const double Rows = HeadHeight + RowHeight * static_cast<double>(Last - First);
    const double Height = Rows + (Legend ? LegendHeight : 0.0) + Margin;
    std::string Out = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " +
                      SvgNumber(Width()) + " " + SvgNumber(Height) + "\" width=\"" +
                      SvgNumber(Width()) + "\" height=\"" + SvgNumber(Height) +
                      "\" font-family=\"Liberation Sans, DejaVu Sans, Arial, sans-serif\" "
                      "font-size=\"9\">\n<rect width=\"100%\" height=\"100%\" fill=\"#fff\"/>\n";
    SvgText(Margin, 13.0, Title, Out, "font-size=\"11\" font-weight=\"bold\"");
    double Left = TextLeft();
    for (const TColumnSpec& Column : Columns)
    {
        // A page with the legend alone has First equal to Last and goes without headings.
        if (First < Last)
        {
            SvgText(Left, 28.0, Column.Title, Out, "fill=\"#555\"");
        }
        Left += Column.Width;
    }
    SvgSegment(Margin, 31.0, Width() - Margin, 31.0, "#bbb", 0.6, Out);
    // Starts from row 0, not First, because a busbar begun on an earlier page may reach into this
    // one. The bars come before the rows so that branches and marks lie over them.
    for (std::size_t Row = 0; Row < Last; ++Row)
    {
        const TRow& Board = Drawing.Rows[Row];
        if ((Board.Kind == TRowKind::Source || Board.Kind == TRowKind::Board) &&
            Board.BusEnd >= First)
        {
            BusSvg(Drawing, Row, First, Last, HeadHeight, Out);
        }
    }
    for (std::size_t Row = First; Row < Last; ++Row)
    {
        RowSvg(Drawing, Row, HeadHeight + RowHeight * static_cast<double>(Row - First), Out);
    }
    if (Legend)
    {
        SvgSegment(Margin, Rows + 4.0, Width() - Margin, Rows + 4.0, "#bbb", 0.6, Out);
        LegendSvg(Rows + 6.0, Out);
    }
    return Out + "</svg>\n";
}

std::string TNetworkDiagram::Svg() const
{
    const TDrawing Drawing = Drawn();
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" +
           Picture(Drawing, 0, Drawing.Rows.size(), "Однолинейная схема сети по кабельному журналу",
                   true);
}

// Where the diagram of the source at row Start ends.
std::size_t TNetworkDiagram::SourceEnd(const TDrawing& Drawing, std::size_t Start)
{
    std::size_t End = Start + 1;
    while (End < Drawing.Rows.size() && Drawing.Rows[End].Kind != TRowKind::Source)
    {
        ++End;
    }
    return End;
}

// A page that goes on with the lines of a board names it.
std::string TNetworkDiagram::Continued(const TDrawing& Drawing, std::size_t Row) const
{
    std::size_t Shown = Row;
    // Can't run off the top: AddNotes is called only right after a line's row, so going up from a
    // note comes to that line.
    while (Drawing.Rows[Shown].Kind == TRowKind::Note)
    {
        --Shown; // a note is under its line
    }
    const TRow& First = Drawing.Rows[Shown];
    const std::uint32_t Board =
        First.Kind == TRowKind::Line ? FNetwork.FromBoard(First.Index) : First.Index;
    return " (продолжение, щит «" + FNetwork.Boards()[Board].Name + "»)";
}

// Sources whose diagrams fit share a page; a larger one begins a page and goes on over as
// many as it needs, its name repeated. The legend is at the foot of the last page, or on a
// page of its own when that one is full.
std::string TNetworkDiagram::Pages(std::size_t PageRows) const
{
    const TDrawing Drawing = Drawn();
    const std::vector<TRow>& Rows = Drawing.Rows;
    std::string Out;
    bool LegendDrawn = false;
    const auto Page = [&](std::size_t First, std::size_t Last, const std::string& Title)
    {
        // Only the page that ends the drawing can take the legend, and only with six rows to
        // spare: at 40 rows a page, 34 rows leave room for it and 35 don't.
        const bool Legend = Last == Rows.size() && Last - First + LegendRows <= PageRows;
        LegendDrawn = LegendDrawn || Legend;
        Out +=
            "<div class=\"diagram\">\n" + Picture(Drawing, First, Last, Title, Legend) + "</div>\n";
    };
    std::size_t Start = 0;
    while (Start < Rows.size())
    {
        std::size_t End = SourceEnd(Drawing, Start);
        const std::string First = FNetwork.Boards()[Rows[Start].Index].Name;
        if (End - Start > PageRows)
        {
            // 95 rows at 40 a page make pages of 40, 40 and 15. The next source starts afresh and
            // doesn't fill up the last of them.
            for (std::size_t From = Start; From < End; From += PageRows)
            {
                Page(From, std::min(End, From + PageRows),
                     "Схема от «" + First + "»" + (From > Start ? Continued(Drawing, From) : ""));
            }
            Start = End;
            continue;
        }
        std::string Names = "«" + First + "»";
        // Adds whole sources while the page holds them. With 40 rows a page, sources of 15 and 20
        // rows share one, and a third of 10 would make 45, so it opens the next.
        while (End < Rows.size() && SourceEnd(Drawing, End) - Start <= PageRows)
        {
            Names += ", «" + FNetwork.Boards()[Rows[End].Index].Name + "»";
            End = SourceEnd(Drawing, End);
        }
        Page(Start, End, "Схема от " + Names);
        Start = End;
    }
    // Also the case of a diagram with no rows, which comes out as this page alone.
    if (!LegendDrawn)
    {
        Out += "<div class=\"diagram\">\n" +
               Picture(Drawing, Rows.size(), Rows.size(), "Схема: обозначения", true) + "</div>\n";
    }
    return Out;
}
