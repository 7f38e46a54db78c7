/*
 * Joins journal lines into a supply network through the boards they leave and enter, then adds up
 * voltage drops from the source, carries fault levels downstream and compares protective devices.
 * Lines go in through Add in ascending Row; Build then links them to the boards they feed and
 * evaluates. Lines and boards refer to one another by index, and FResults runs parallel to FLines.
 * Feeders are evaluated before the lines they feed, whose sums and fault levels start from theirs.
 * Revise changes a line's inputs only; results follow at Rebuild, which reuses the links.
 */
#include "NetworkTree.h"

#include "FaultLevel.h"
#include "JournalComma.h"
#include "NumberText.h"
#include "SectionCheck.h"
#include "SourceNames.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace
{

// Sums of percentages are compared with this much room for rounding.
constexpr double Tolerance = 1e-9;

// Nominal voltages that differ by less are one voltage.
constexpr double SameVoltage = 0.5;

std::string Percent(double Value)
{
    return NumberToText(Value, 2, JournalComma()) + " %";
}

} // namespace

// Boards are matched by Key alone, so messages show the spelling of the name met first. An empty
// key gives None, which must be tested before indexing FBoards.
std::uint32_t TNetwork::Board(std::string_view Name, std::string_view Key)
{
    if (Key.empty())
    {
        return None;
    }
    // The size is read before the board is appended, so it is the index the new board will take; a
    // key already there keeps its stored index.
    const auto [Found, Added] =
        FBoardIndex.try_emplace(std::string(Key), static_cast<std::uint32_t>(FBoards.size()));
    if (Added)
    {
        FBoards.push_back(TBoard{std::string(Name), std::string(Key), {}, {}, 0});
    }
    return Found->second;
}

void TNetwork::Add(const TNetworkLine& Line)
{
    if (FOverflowed)
    {
        return;
    }
    // FLimit lines still fit; the next one empties the network and later calls return at once, so
    // a journal too long gets no network rather than a partial one. With a limit of 3, the fourth
    // line drops all.
    if (FLines.size() == FLimit)
    {
        FOverflowed = true;
        // Swapping with a temporary gives the memory back, where clear() would keep a vector's
        // capacity.
        std::vector<TNode>().swap(FLines);
        std::vector<TBoard>().swap(FBoards);
        std::unordered_map<std::string, std::uint32_t>().swap(FBoardIndex);
        return;
    }
    TNode Node;
    Node.Row = Line.Row;
    Node.From = Board(Line.From, Line.FromKey);
    Node.To = Board(Line.To, Line.ToKey);
    Node.Drop = Line.Drop;
    Node.Own = Line.Own;
    Node.Section = Line.Section;
    Node.Highest = Line.Highest;
    Node.SectionGiven = Line.SectionGiven;
    Node.Failed = Line.Failed;
    Node.GivenLimit = Line.GivenLimit;
    Node.Fault = Line.Fault;
    Node.Device = Line.Device;
    const auto Index = static_cast<std::uint32_t>(FLines.size());
    if (Node.From != None)
    {
        // Taken only after both Board calls, since either may grow FBoards and leave a reference
        // dangling.
        TBoard& From = FBoards[Node.From];
        // FirstRow is the row of the first line leaving the board, not of its first mention as a
        // destination.
        if (From.Lines.empty())
        {
            From.FirstRow = Line.Row;
        }
        From.Lines.push_back(Index);
    }
    FLines.push_back(Node);
}

// Needs all lines added, as only the lines leaving a destination tell a board from a plain
// consumer. It appends, so a second run would list feeders twice.
void TNetwork::FindFeeders()
{
    for (std::uint32_t Index = 0; Index < FLines.size(); ++Index)
    {
        const TNode& Node = FLines[Index];
        if (Node.From == None || Node.To == None)
        {
            continue;
        }
        TBoard& To = FBoards[Node.To];
        // Generators and bus-ties end at a switchboard's busbars, where the sum begins.
        if (!To.Lines.empty() && !IsSwitchboardKey(To.Key))
        {
            To.Feeders.push_back(Index);
            FHasFeeders = true;
        }
    }
}

const std::vector<std::uint32_t>& TNetwork::FeedersOf(std::uint32_t Line) const
{
    static const std::vector<std::uint32_t> NoFeeders;
    const std::uint32_t From = FLines[Line].From;
    return From == None ? NoFeeders : FBoards[From].Feeders;
}

// The lines of a loop, Stack[From] up to the top, each fed by the next: all fail, with the
// boards named in the order the supply goes round.
void TNetwork::MarkLoop(const std::vector<std::uint32_t>& Stack, std::size_t From)
{
    // With A › B at the bottom of the loop, C › A above it and B › C on top, the text starts with
    // A, goes down from the top through B and C, and closes with A: A › B › C › A.
    std::string Boards = FBoards[FLines[Stack[From]].From].Name;
    for (std::size_t At = Stack.size(); At-- > From + 1;)
    {
        Boards += " › " + FBoards[FLines[Stack[At]].From].Name;
    }
    Boards += " › " + FBoards[FLines[Stack[From]].From].Name;
    for (std::size_t At = From; At < Stack.size(); ++At)
    {
        TNode& Node = FLines[Stack[At]];
        // A line shared by two loops keeps the message of the loop found first.
        if (!Node.InLoop)
        {
            Node.InLoop = true;
            FResults[Stack[At]].Error =
                "петля питания: щит питает сам себя через другие щиты (" + Boards + ")";
        }
    }
}

// Every line after the feeders of its board, without recursion: a journal may chain
// boards deeper than a stack would hold.
void TNetwork::VisitInOrder()
{
    // New is not yet reached, Open is on the stack with feeders still to visit, Done has been
    // evaluated. Meeting an Open feeder closes a loop; a Done one is passed over.
    enum class TState : std::uint8_t
    {
        New,
        Open,
        Done
    };
    std::vector<TState> State(FLines.size(), TState::New);
    std::vector<std::uint32_t> Stack;
    std::vector<std::size_t> Next; // the next feeder to visit of each line on the stack
    std::vector<std::size_t> Depth(FLines.size(), 0);
    for (std::uint32_t Root = 0; Root < FLines.size(); ++Root)
    {
        if (State[Root] != TState::New)
        {
            continue;
        }
        Stack.assign(1, Root);
        Next.assign(1, 0);
        State[Root] = TState::Open;
        while (!Stack.empty())
        {
            const std::uint32_t Line = Stack.back();
            const std::vector<std::uint32_t>& Feeders = FeedersOf(Line);
            if (Next.back() < Feeders.size())
            {
                const std::uint32_t Feeder = Feeders[Next.back()++];
                if (State[Feeder] == TState::New)
                {
                    State[Feeder] = TState::Open;
                    // The feeder's place on the stack, where MarkLoop starts if the feeder is met
                    // again. Lines below that place only hang from the loop and are not marked by
                    // it.
                    Depth[Feeder] = Stack.size();
                    Stack.push_back(Feeder);
                    Next.push_back(0);
                }
                else if (State[Feeder] == TState::Open)
                {
                    MarkLoop(Stack, Depth[Feeder]);
                }
                continue;
            }
            // Reached once the line's feeders are used up. CheckSelectivity must come after
            // CarryFault, whose fault level it reads.
            Sum(Line);
            CarryFault(Line);
            CheckSelectivity(Line);
            State[Line] = TState::Done;
            Stack.pop_back();
            Next.pop_back();
        }
    }
}

double TNetwork::LimitOf(const TNode& Node) const
{
    if (Node.GivenLimit)
    {
        return *Node.GivenLimit;
    }
    return Node.Drop.CurrentSort == csDC && Node.Drop.Voltage <= BatteryVoltageBound
               ? BatteryDropLimit
               : SourceDropLimit;
}

// The drop at the cross-section in force: the raised one if Sum raised it, else the line's own.
// Own is dereferenced without a test, so this is for lines that have a sum.
double TNetwork::OwnDrop(std::uint32_t Line) const
{
    const TNetworkResult& Result = FResults[Line];
    return Result.RaisedDrop ? Result.RaisedDrop->Percent : FLines[Line].Own->Percent;
}

// "ГРЩ › ЩР-1 3,20 %, ЩР-1 › Насос 3,90 %": each line of the worst path with its drop; the
// chevron, not an arrow, so that a Windows-1251 result keeps it.
std::string TNetwork::PathParts(std::uint32_t Line) const
{
    // Parent links lead from the line up to the source, so the path is gathered backwards and
    // printed in reverse.
    std::vector<std::uint32_t> Path;
    for (std::uint32_t At = Line; At != None; At = FLines[At].Parent)
    {
        Path.push_back(At);
    }
    std::string Text;
    for (auto At = Path.rbegin(); At != Path.rend(); ++At)
    {
        const TNode& Node = FLines[*At];
        Text += (Text.empty() ? "" : ", ") + FBoards[Node.From].Name + " › " +
                (Node.To == None ? std::string("?") : FBoards[Node.To].Name) + " " +
                Percent(OwnDrop(*At));
    }
    return Text;
}

// When no cross-section of the line brings the sum within the limit: the smallest of its
// worst path's feeder that does, with the line as it is.
std::string TNetwork::FeederAdvice(std::uint32_t Line, double Own) const
{
    const std::uint32_t Feeder = FLines[Line].Parent;
    if (Feeder == None)
    {
        return "";
    }
    const TNode& Node = FLines[Feeder];
    // What is left above the feeder without its own drop. If the feeder's sum is 3.0 % and 2.0 %
    // of it is its own, 1.0 % stays; with 3.5 % in the line and a limit of 5 %, the feeder must
    // come down to 0.5 %.
    const double Above = *FResults[Feeder].SourceDrop - OwnDrop(Feeder);
    const double Limit = LimitOf(FLines[Line]);
    for (TSection Section = Node.Section.value_or(0) + 1; Section <= Node.Highest; ++Section)
    {
        if (Above + VoltageDrop(Node.Drop, Section).Percent + Own <= Limit + Tolerance)
        {
            return "; пройдёт, если фидер щита «" + FBoards[Node.To].Name + "» (строка " +
                   std::to_string(Node.Row) + ") взять сечением " + SectionWithUnit(Section);
        }
    }
    return "; не хватает и наибольшего сечения фидера щита «" + FBoards[Node.To].Name +
           "» (строка " + std::to_string(Node.Row) + ")";
}

// Called by Sum once Parent, Limit and SourceDrop are set, since the message reads all three.
void TNetwork::FailPath(std::uint32_t Line, double Upstream)
{
    const TNode& Node = FLines[Line];
    TNetworkResult& Result = FResults[Line];
    // The top line of the path names the source board and tells whether the sum began behind a
    // transformer, a flag Sum sets only on a line without a Parent.
    std::uint32_t Source = Line;
    while (FLines[Source].Parent != None)
    {
        Source = FLines[Source].Parent;
    }
    Result.Error = "падение от " +
                   (FResults[Source].Transformer ? "трансформатора в «" : std::string("«")) +
                   FBoards[FLines[Source].From].Name + "» " + Percent(*Result.SourceDrop) +
                   " больше допустимых " + NumberToGeneralText(Result.Limit, JournalComma()) +
                   " %: " + PathParts(Line);
    // Finds a size only for a given cross-section: for one free to choose, Sum has just tried the
    // same sizes with the same test. The given one stays in force and the larger is only offered
    // as Replacement.
    for (TSection Section = Node.Section.value_or(0) + 1; Section <= Node.Highest; ++Section)
    {
        if (Upstream + VoltageDrop(Node.Drop, Section).Percent <= Result.Limit + Tolerance)
        {
            Result.Replacement = Section;
            Result.Error += "; подходит " + SectionWithUnit(Section);
            return;
        }
    }
    Result.Error += "; не хватает и " + SectionWithUnit(Node.Highest) + " этой линии" +
                    FeederAdvice(Line, Node.Own->Percent);
}

// The line's sum, after those of the feeders of its board.
// After the line's feeders: a written fault level wins; else the largest far-end maximum
// of the feeders of its own voltage and kind of current (none across a transformer).
void TNetwork::CarryFault(std::uint32_t Line)
{
    const TNode& Node = FLines[Line];
    TNetworkResult& Result = FResults[Line];
    // Tested before InLoop, so a written level holds even for a line in a loop.
    if (Node.Fault)
    {
        Result.Fault = Node.Fault;
        return;
    }
    if (Node.InLoop)
    {
        return;
    }
    for (const std::uint32_t Feeder : FeedersOf(Line))
    {
        const TNode& Above = FLines[Feeder];
        const TNetworkResult& Fed = FResults[Feeder];
        // A feeder that Sum raised counts at its raised size, since a thicker cable lets more
        // fault current through.
        const std::optional<TSection> Section = Fed.Raised ? Fed.Raised : Above.Section;
        if (Above.InLoop || !Fed.Fault || !Section ||
            Above.Drop.CurrentSort != Node.Drop.CurrentSort ||
            std::abs(Above.Drop.Voltage - Node.Drop.Voltage) >= SameVoltage)
        {
            continue;
        }
        TFaultCable Cable;
        Cable.CurrentSort = Above.Drop.CurrentSort;
        Cable.Voltage = Above.Drop.Voltage;
        Cable.Length = Above.Drop.Length;
        Cable.Section = *Section;
        Cable.CableCount = Above.Drop.CableCount;
        const double FarEnd = FarEndMaximum(*Fed.Fault, Cable);
        if (!Result.Fault || FarEnd > *Result.Fault)
        {
            Result.Fault = FarEnd;
            Result.FaultCarried = true;
        }
    }
}

// Against each feeder of the board with a device of its own; without a fault level only
// a device larger than the feeder's is told, as the rule by current cannot be applied.
void TNetwork::CheckSelectivity(std::uint32_t Line)
{
    const TNode& Node = FLines[Line];
    TNetworkResult& Result = FResults[Line];
    if (Node.InLoop || !Node.Device)
    {
        return;
    }
    for (const std::uint32_t Feeder : FeedersOf(Line))
    {
        const TNode& Above = FLines[Feeder];
        if (Above.InLoop || !Above.Device)
        {
            continue;
        }
        // The leading :: picks the free function, which this method's name would hide. A missing
        // fault level goes in as zero, and the next test then drops any verdict but Fails.
        TSelectivityResult Found = ::CheckSelectivity(*Above.Device, FBoards[Node.From].Name,
                                                      *Node.Device, Result.Fault.value_or(0.0));
        if (!Result.Fault && Found.Verdict != TSelectivity::Fails)
        {
            continue;
        }
        // The numeric order of the enumerators ranks the verdicts, so reordering TSelectivity
        // changes which one is kept. Between equals the earlier feeder's stays.
        if (static_cast<int>(Found.Verdict) > static_cast<int>(Result.Selectivity.Verdict))
        {
            Result.Selectivity = std::move(Found);
        }
    }
}

// Adds the line's own drop to the worst sum among its feeders; above the limit it raises a
// cross-section free to choose or fails the line. Where no sum can be made, SourceDrop stays
// empty, and that stops the sums of the lines it feeds as well.
void TNetwork::Sum(std::uint32_t Line)
{
    TNode& Node = FLines[Line];
    TNetworkResult& Result = FResults[Line];
    Result.Limit = LimitOf(Node);
    if (Node.InLoop || !Node.Own || !Node.Section)
    {
        return;
    }
    double Upstream = 0.0;
    bool Transformer = false;
    std::uint32_t Parent = None;
    for (const std::uint32_t Feeder : FeedersOf(Line))
    {
        const TNode& Above = FLines[Feeder];
        if (Above.InLoop || !FResults[Feeder].SourceDrop)
        {
            return; // a path of unknown drop: no sum at all rather than a low one
        }
        // Across a transformer the sum starts anew, so this feeder's drop is not added.
        if (Above.Drop.CurrentSort != Node.Drop.CurrentSort ||
            std::abs(Above.Drop.Voltage - Node.Drop.Voltage) >= SameVoltage)
        {
            Transformer = true;
            continue;
        }
        // With feeders at 1.2 and 2.0 %, Upstream becomes 2.0 and Parent the second. The test for
        // None lets the first feeder in even at zero drop.
        if (Parent == None || *FResults[Feeder].SourceDrop > Upstream)
        {
            Upstream = *FResults[Feeder].SourceDrop;
            Parent = Feeder;
        }
    }
    Node.Parent = Parent;
    Result.Transformer = Transformer && Parent == None;
    Result.SourceDrop = Upstream + Node.Own->Percent;
    if (*Result.SourceDrop <= Result.Limit + Tolerance || Node.Failed)
    {
        return;
    }
    if (!Node.SectionGiven)
    {
        // With 2.0 % upstream and a limit of 5 %, the first size whose own drop is at most 3.0 %
        // is taken. The raised size goes to the result only and Node keeps its inputs, so Rebuild
        // starts from them again.
        for (TSection Section = *Node.Section + 1; Section <= Node.Highest; ++Section)
        {
            const TVoltageDrop Drop = VoltageDrop(Node.Drop, Section);
            if (Upstream + Drop.Percent <= Result.Limit + Tolerance)
            {
                Result.Raised = Section;
                Result.RaisedDrop = Drop;
                Result.SourceDrop = Upstream + Drop.Percent;
                return;
            }
        }
    }
    FailPath(Line, Upstream);
}

void TNetwork::Build()
{
    FindFeeders();
    // FResults stays empty here, which Find answers with null.
    if (!FHasFeeders)
    {
        return;
    }
    Evaluate();
}

void TNetwork::Revise(std::size_t Row, std::optional<TSection> Section,
                      const std::optional<TVoltageDrop>& Own, bool Failed)
{
    const std::uint32_t Index = IndexOf(Row);
    if (Index == None)
    {
        return;
    }
    TNode& Node = FLines[Index];
    // Own is stored only along with a changed cross-section or failure, so an unchanged line does
    // not set FRevised.
    if (Node.Section != Section || Node.Failed != Failed)
    {
        Node.Section = Section;
        Node.Own = Own;
        Node.Failed = Failed;
        FRevised = true;
    }
}

void TNetwork::Rebuild()
{
    FRevised = false;
    // MarkLoop writes no error for a line already marked, and Sum may return before setting
    // Parent, so values left from the last pass would lose messages or lead along old paths.
    for (TNode& Node : FLines)
    {
        Node.InLoop = false;
        Node.Parent = None;
    }
    Evaluate();
}

// The sums, the carried levels, the selectivity and the boards' loads, from the lines as
// they stand.
void TNetwork::Evaluate()
{
    // Fresh results are needed because the pass builds on what it finds: an old, larger fault
    // level would win in CarryFault.
    FResults.assign(FLines.size(), TNetworkResult{});
    VisitInOrder();
    for (const TBoard& Board : FBoards)
    {
        if (Board.Lines.empty())
        {
            continue;
        }
        // Currents are added arithmetically, 10 and 15 A giving 25 A, and each feeder of the board
        // is given the whole load, not a share.
        double Load = 0.0;
        for (const std::uint32_t Line : Board.Lines)
        {
            Load += FLines[Line].Drop.Current;
        }
        for (const std::uint32_t Feeder : Board.Feeders)
        {
            FResults[Feeder].BoardLoad = Load;
        }
    }
}

// A binary search, right only while FLines is in ascending Row. An unknown row, or a network
// emptied by overflow, gives None.
std::uint32_t TNetwork::IndexOf(std::size_t Row) const
{
    const auto Found =
        std::lower_bound(FLines.begin(), FLines.end(), Row,
                         [](const TNode& Node, std::size_t Wanted) { return Node.Row < Wanted; });
    return Found == FLines.end() || Found->Row != Row
               ? None
               : static_cast<std::uint32_t>(Found - FLines.begin());
}

// The pointer goes into FResults, so it holds only until the next evaluation.
const TNetworkResult* TNetwork::Find(std::size_t Row) const
{
    const std::uint32_t Index = IndexOf(Row);
    return Index == None || FLines[Index].From == None || FResults.empty() ? nullptr
                                                                           : &FResults[Index];
}

std::string TNetwork::PathText(std::size_t Row) const
{
    const std::uint32_t Line = IndexOf(Row);
    if (Line == None || FLines[Line].From == None)
    {
        return "";
    }
    std::vector<std::uint32_t> Path;
    for (std::uint32_t At = Line; At != None; At = FLines[At].Parent)
    {
        Path.push_back(At);
    }
    // Path.back() is the line nearest the source. Its starting board opens the text, and each line
    // then adds only its destination, as the next one starts there.
    std::string Text = FResults[Path.back()].Transformer ? "трансформатор в " : "";
    Text += FBoards[FLines[Path.back()].From].Name;
    for (auto At = Path.rbegin(); At != Path.rend(); ++At)
    {
        const std::uint32_t To = FLines[*At].To;
        Text += " › " + (To == None ? std::string("?") : FBoards[To].Name);
    }
    return Text;
}

// Lists boards that supply lines though no line feeds them and their key is no known source. It
// relies on the links made by Build, without which every board would seem unfed.
std::vector<std::string> TNetwork::UnexplainedSources() const
{
    std::vector<std::string> Names;
    for (const TBoard& Board : FBoards)
    {
        if (!Board.Lines.empty() && Board.Feeders.empty() && !IsKnownSourceKey(Board.Key))
        {
            Names.push_back("«" + Board.Name + "» (строка " + std::to_string(Board.FirstRow) + ")");
        }
    }
    return Names;
}
