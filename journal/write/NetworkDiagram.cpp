#include "NetworkDiagram.h"

#include "MarkupText.h"
#include "ResultFields.h"
#include "Utf8.h"

#include <algorithm>
#include <array>
#include <utility>

namespace
{

// User units, about a pixel at 96 dpi: a row, a level of boards, the text columns.
constexpr double RowHeight = 18.0;
constexpr double Indent = 22.0;
constexpr double Margin = 10.0;
constexpr double HeadHeight = 34.0;
constexpr double CharWidth = 5.3; // of the 9-unit font, Cyrillic letters on average

struct TColumnSpec
{
    const char* Title;
    double Width;
};
constexpr std::array<TColumnSpec, 6> Columns = {{{"Поз., потребитель", 300.0},
                                                 {"Кабель", 160.0},
                                                 {"Защита", 110.0},
                                                 {"Iр, А", 60.0},
                                                 {"ΔU, %", 50.0},
                                                 {"ΔU от источника, %", 100.0}}};

constexpr const char* Plain = "#333";
constexpr const char* Red = "#c8362b";
constexpr const char* Worst = "#1d4f91";

std::string Number(double Value)
{
    std::string Out;
    AppendFixed(Value, 1, '.', Out);
    return Out;
}

std::size_t Characters(std::string_view Utf8)
{
    std::size_t Count = 0;
    for (const char Byte : Utf8)
    {
        Count += (static_cast<unsigned char>(Byte) & 0xC0U) != 0x80U ? 1 : 0;
    }
    return Count;
}

// The text cut to Width with an ellipsis, so that it never runs into the next column.
std::string Fitted(std::string_view Utf8, double Width)
{
    const auto Room = static_cast<std::size_t>(Width / CharWidth);
    if (Characters(Utf8) <= Room)
    {
        return std::string(Utf8);
    }
    std::size_t Kept = 0;
    std::size_t Pos = 0;
    while (Pos < Utf8.size() && Kept + 1 < Room)
    {
        const TUtf8Sequence Char = Utf8SequenceAt(Utf8, Pos);
        Pos += Char.Length == 0 ? 1 : Char.Length;
        ++Kept;
    }
    return std::string(Utf8.substr(0, Pos)) + "…";
}

void Text(double X, double Y, std::string_view Utf8, std::string& Out, std::string_view Style = "")
{
    Out += "<text x=\"" + Number(X) + "\" y=\"" + Number(Y) + "\"";
    if (!Style.empty())
    {
        Out += ' ';
        Out += Style;
    }
    Out += ">";
    AppendMarkupText(Utf8, Out);
    Out += "</text>\n";
}

void Segment(double X1, double Y1, double X2, double Y2, const char* Colour, double Width,
             std::string& Out)
{
    Out += "<line x1=\"" + Number(X1) + "\" y1=\"" + Number(Y1) + "\" x2=\"" + Number(X2) +
           "\" y2=\"" + Number(Y2) + "\" stroke=\"" + Colour + "\" stroke-width=\"" +
           Number(Width) + "\"/>\n";
}

double BusX(unsigned Depth)
{
    return Margin + Indent * static_cast<double>(Depth) + 4.0;
}

} // namespace

TNetworkDiagram::TNetworkDiagram(const TNetwork& Network)
    : FNetwork(Network), FLines(Network.LineCount()), FWorst(Network.LineCount(), false)
{
    Lay();
    MarkWorstPaths();
}

void TNetworkDiagram::SetLine(std::size_t Row, TDiagramLine Line)
{
    const std::uint32_t Index = FNetwork.IndexOf(Row);
    if (Index != TNetwork::None)
    {
        FLines[Index] = std::move(Line);
    }
}

std::size_t TNetworkDiagram::AddRow(TRowKind Kind, std::uint32_t Index, unsigned Depth)
{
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
        const unsigned Depth = Frame.Depth;
        const std::size_t BoardRow = Frame.BoardRow;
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
            FDrawnUnder[To] = Line;
            Stack.push_back({To, Depth + 1, 0, AddRow(TRowKind::Board, To, Depth + 1)});
        }
    }
}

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
    double Largest = -1.0;
    const auto Mark = [this, &Worst, &Largest]
    {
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
            Mark();
        }
        if (Row.Kind == TRowKind::Line)
        {
            const std::optional<double>& Sum = FNetwork.ResultOf(Row.Index).SourceDrop;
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

// A board's busbar within rows First to Last: from its own row, or from the top of the
// page when it began on an earlier one, to its last line.
void TNetworkDiagram::BusSvg(std::size_t Row, std::size_t First, std::size_t Last, double Top,
                             std::string& Out) const
{
    const TRow& Board = FRows[Row];
    const std::size_t From = std::max(Row, First);
    const std::size_t To = std::min(Board.BusEnd, Last - 1);
    if (From > To)
    {
        return;
    }
    const double X = BusX(Board.Depth);
    const double Y1 = Top + RowHeight * static_cast<double>(From - First) +
                      (Row >= First ? RowHeight * 0.5 - 6.0 : 0.0);
    const double Y2 = Top + RowHeight * (static_cast<double>(To - First) + 0.5);
    Segment(X, Y1, X, std::max(Y2, Y1 + 12.0), "#111", 4.0, Out);
}

void TNetworkDiagram::RowSvg(std::size_t Index, double Y, std::string& Out) const
{
    const TRow& Row = FRows[Index];
    const double Middle = Y + RowHeight * 0.5;
    const double Base = Middle + 3.5;
    if (Row.Kind != TRowKind::Line)
    {
        const TNetwork::TBoard& Board = FNetwork.Boards()[Row.Index];
        std::string Name = Board.Name;
        if (Row.Unreached)
        {
            Name += " — не питается ни от одного источника (петля питания)";
        }
        else if (Row.Kind == TRowKind::Source)
        {
            Name += " — источник";
        }
        Text(BusX(Row.Depth) + 8.0, Base, Fitted(Name, TextLeft() + 300.0 - BusX(Row.Depth)), Out,
             Row.Unreached ? "font-weight=\"bold\" fill=\"#a01010\"" : "font-weight=\"bold\"");
        return;
    }
    const std::uint32_t Line = Row.Index;
    const TDiagramLine& Shown = FLines[Line];
    const TNetworkResult& Found = FNetwork.ResultOf(Line);
    const bool Failed = Shown.Failed;
    const char* Colour = Failed ? Red : FWorst[Line] ? Worst : Plain;
    const double Stroke = FWorst[Line] ? 2.6 : 1.2;
    const double X = BusX(Row.Depth);
    const std::uint32_t To = FNetwork.ToBoard(Line);
    const bool Feeds = To != TNetwork::None && FDrawnUnder[To] == Line;
    Segment(X, Middle, Feeds ? BusX(Row.Depth + 1) : TextLeft() - 8.0, Middle, Colour, Stroke, Out);
    if (Feeds)
    {
        Segment(BusX(Row.Depth + 1), Middle, TextLeft() - 8.0, Middle, "#999", 0.6, Out);
    }
    // The device at the head of the line: a breaker's square.
    Out += "<rect x=\"" + Number(X + 6.0) + "\" y=\"" + Number(Middle - 3.5) +
           "\" width=\"7\" height=\"7\" fill=\"#fff\" stroke=\"" + Colour + "\"/>\n";
    Out += "<circle cx=\"" + Number(TextLeft() - 8.0) + "\" cy=\"" + Number(Middle) +
           "\" r=\"2.5\" fill=\"" + Colour + "\"/>\n";
    std::string Consumer = Shown.Position.empty() ? "" : Shown.Position + " ";
    Consumer += Shown.Consumer.empty() && To != TNetwork::None ? FNetwork.Boards()[To].Name
                                                               : Shown.Consumer;
    if (To != TNetwork::None && !Feeds && !FNetwork.Boards()[To].Lines.empty())
    {
        Consumer += " → шины «" + FNetwork.Boards()[To].Name + "», см. их схему";
    }
    else if (Found.Transformer)
    {
        Consumer += " (после трансформатора)";
    }
    const std::array<const std::string*, 6> Cells = {
        &Consumer, &Shown.Cable, &Shown.Device, &Shown.Current, &Shown.Drop, &Shown.SourceDrop};
    double Left = TextLeft();
    const std::string Fill = Failed ? "fill=\"#a01010\"" : "";
    for (std::size_t Cell = 0; Cell < Cells.size(); ++Cell)
    {
        Text(Left, Base, Fitted(*Cells[Cell], Columns[Cell].Width - 6.0), Out,
             Cell == 5 && FWorst[Line] ? Fill + " font-weight=\"bold\"" : Fill);
        Left += Columns[Cell].Width;
    }
}

// Rows First to Last as one picture, its title and the columns' headings at the top.
std::string TNetworkDiagram::Picture(std::size_t First, std::size_t Last,
                                     const std::string& Title) const
{
    const double Height = HeadHeight + RowHeight * static_cast<double>(Last - First) + Margin;
    std::string Out = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + Number(Width()) +
                      " " + Number(Height) + "\" width=\"" + Number(Width()) + "\" height=\"" +
                      Number(Height) +
                      "\" font-family=\"Liberation Sans, DejaVu Sans, Arial, sans-serif\" "
                      "font-size=\"9\">\n<rect width=\"100%\" height=\"100%\" fill=\"#fff\"/>\n";
    Text(Margin, 13.0, Title, Out, "font-size=\"11\" font-weight=\"bold\"");
    double Left = TextLeft();
    for (const TColumnSpec& Column : Columns)
    {
        Text(Left, 28.0, Column.Title, Out, "fill=\"#555\"");
        Left += Column.Width;
    }
    Segment(Margin, 31.0, Width() - Margin, 31.0, "#bbb", 0.6, Out);
    for (std::size_t Row = 0; Row < Last; ++Row)
    {
        if (FRows[Row].Kind != TRowKind::Line && FRows[Row].BusEnd >= First)
        {
            BusSvg(Row, First, Last, HeadHeight, Out);
        }
    }
    for (std::size_t Row = First; Row < Last; ++Row)
    {
        RowSvg(Row, HeadHeight + RowHeight * static_cast<double>(Row - First), Out);
    }
    return Out + "</svg>\n";
}

std::string TNetworkDiagram::Svg() const
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" +
           Picture(0, FRows.size(), "Однолинейная схема сети по кабельному журналу");
}

// Where the diagram of the source at row Start ends.
std::size_t TNetworkDiagram::SourceEnd(std::size_t Start) const
{
    std::size_t End = Start + 1;
    while (End < FRows.size() && FRows[End].Kind != TRowKind::Source)
    {
        ++End;
    }
    return End;
}

// A page that goes on with the lines of a board names it.
std::string TNetworkDiagram::Continued(std::size_t Row) const
{
    const TRow& First = FRows[Row];
    const std::uint32_t Board =
        First.Kind == TRowKind::Line ? FNetwork.FromBoard(First.Index) : First.Index;
    return " (продолжение, щит «" + FNetwork.Boards()[Board].Name + "»)";
}

// Sources whose diagrams fit share a page; a larger one begins a page and goes on over as
// many as it needs, its name repeated.
std::string TNetworkDiagram::Pages(std::size_t PageRows) const
{
    std::string Out;
    const auto Page = [this, &Out](std::size_t First, std::size_t Last, const std::string& Title)
    { Out += "<div class=\"diagram\">\n" + Picture(First, Last, Title) + "</div>\n"; };
    std::size_t Start = 0;
    while (Start < FRows.size())
    {
        std::size_t End = SourceEnd(Start);
        const std::string First = FNetwork.Boards()[FRows[Start].Index].Name;
        if (End - Start > PageRows)
        {
            for (std::size_t From = Start; From < End; From += PageRows)
            {
                Page(From, std::min(End, From + PageRows),
                     "Схема от «" + First + "»" + (From > Start ? Continued(From) : ""));
            }
            Start = End;
            continue;
        }
        std::string Names = "«" + First + "»";
        while (End < FRows.size() && SourceEnd(End) - Start <= PageRows)
        {
            Names += ", «" + FNetwork.Boards()[FRows[End].Index].Name + "»";
            End = SourceEnd(End);
        }
        Page(Start, End, "Схема от " + Names);
        Start = End;
    }
    return Out;
}
