// The single-line diagram's structure: every line once, every board once, each under its
// own board, and the picture naming each of them.

#include "BoardNames.h"
#include "NetworkDiagram.h"
#include "NetworkTree.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace
{

struct TLink
{
    const char* From;
    const char* To;
};

TNetwork Built(const std::vector<TLink>& Links)
{
    TNetwork Network;
    std::size_t Row = 2;
    for (const TLink& Link : Links)
    {
        const std::string FromKey = BoardKey(Link.From);
        const std::string ToKey = BoardKey(Link.To);
        TNetworkLine Line;
        Line.Row = Row++;
        Line.From = Link.From;
        Line.To = Link.To;
        Line.FromKey = FromKey;
        Line.ToKey = ToKey;
        Line.Drop.Current = 10.0;
        Line.Drop.Length = 20.0;
        Line.Section = 2;
        Line.Own = VoltageDrop(Line.Drop, 2);
        Network.Add(Line);
    }
    Network.Build();
    return Network;
}

using TKind = TNetworkDiagram::TRowKind;

TEST(NetworkDiagram, DrawsEveryLineAndEveryBoardOnceUnderItsOwnBoard)
{
    const TNetwork Network = Built({
        {"ДГ1", "ГРЩ"},  // a generator: ГРЩ is a source all the same
        {"ГРЩ", "ЩР-1"}, // the first feeder of ЩР-1
        {"ГРЩ", "Насос 1"},
        {"ЩР-1", "ЩР-2"}, // two levels of boards
        {"ЩР-1", "Насос 2"},
        {"ЩР-2", "Лампа"},
        {"АРЩ", "щр 1"},  // the second feeder of ЩР-1, written otherwise
        {"ЩР-7", "ЩР-8"}, // a loop no source reaches
        {"ЩР-8", "ЩР-7"},
        {"ЩР-8", "Насос 3"},
    });
    const TNetworkDiagram Diagram(Network);
    const auto& Rows = Diagram.Rows();

    std::multiset<std::uint32_t> Lines;
    std::multiset<std::uint32_t> Boards;
    std::vector<std::uint32_t> Open; // the board of each depth above the row
    std::map<std::uint32_t, std::uint32_t> DrawnUnder;
    std::uint32_t LastLine = TNetwork::None;
    for (const TNetworkDiagram::TRow& Row : Rows)
    {
        if (Row.Kind == TKind::Line)
        {
            Lines.insert(Row.Index);
            ASSERT_LT(Row.Depth, Open.size());
            EXPECT_EQ(Network.FromBoard(Row.Index), Open[Row.Depth]) << Network.RowOf(Row.Index);
            LastLine = Row.Index;
            continue;
        }
        Boards.insert(Row.Index);
        Open.resize(Row.Depth + 1);
        Open[Row.Depth] = Row.Index;
        if (Row.Kind == TKind::Board)
        {
            // Right under one of its feeders.
            ASSERT_NE(LastLine, TNetwork::None);
            EXPECT_EQ(Network.ToBoard(LastLine), Row.Index);
            DrawnUnder[Row.Index] = LastLine;
        }
        else
        {
            EXPECT_EQ(Row.Depth, 0U);
        }
    }
    EXPECT_EQ(Lines.size(), Network.LineCount());
    EXPECT_EQ(std::set<std::uint32_t>(Lines.begin(), Lines.end()).size(), Network.LineCount());
    std::size_t BoardsWithLines = 0;
    for (const TNetwork::TBoard& Board : Network.Boards())
    {
        BoardsWithLines += Board.Lines.empty() ? 0 : 1;
    }
    EXPECT_EQ(Boards.size(), BoardsWithLines);
    EXPECT_EQ(std::set<std::uint32_t>(Boards.begin(), Boards.end()).size(), BoardsWithLines);

    // ЩР-1 under its first feeder, from ГРЩ; the sources: ДГ1, ГРЩ, АРЩ, then the loop.
    const std::uint32_t Board1 = Network.ToBoard(Network.IndexOf(3));
    EXPECT_EQ(DrawnUnder.at(Board1), Network.IndexOf(3));
    std::vector<std::string> Sources;
    for (const TNetworkDiagram::TRow& Row : Rows)
    {
        if (Row.Kind == TKind::Source)
        {
            Sources.push_back(Network.Boards()[Row.Index].Name + (Row.Unreached ? " (петля)" : ""));
        }
    }
    EXPECT_EQ(Sources, (std::vector<std::string>{"ДГ1", "ГРЩ", "АРЩ", "ЩР-7 (петля)"}));

    // Each board's busbar reaches its last line.
    for (std::size_t Row = 0; Row < Rows.size(); ++Row)
    {
        if (Rows[Row].Kind != TKind::Line)
        {
            const std::size_t End = Rows[Row].BusEnd;
            ASSERT_LT(End, Rows.size());
            EXPECT_EQ(Network.FromBoard(Rows[End].Index), Rows[Row].Index);
        }
    }
}

TEST(NetworkDiagram, MarksTheWorstPathFromEachSource)
{
    // From ГРЩ: ЩР-1 has two lines of one drop; the one through ЩР-2 adds a line more.
    const TNetwork Network = Built({{"ГРЩ", "ЩР-1"},
                                    {"ЩР-1", "Насос"},
                                    {"ЩР-1", "ЩР-2"},
                                    {"ЩР-2", "Лампа"},
                                    {"ГРЩ", "Вентилятор"}});
    const TNetworkDiagram Diagram(Network);
    const std::vector<bool> Expected = {true, false, true, true, false};
    for (std::size_t Row = 0; Row < Expected.size(); ++Row)
    {
        SCOPED_TRACE(Row + 2);
        EXPECT_EQ(Diagram.OnWorstPath(Network.IndexOf(Row + 2)), Expected[Row]);
    }
}

TEST(NetworkDiagram, PagesKeepEachRowOnceAndNameTheirSources)
{
    std::vector<TLink> Links = {{"ГРЩ", "ЩР-1"}};
    std::vector<std::string> Names(45);
    for (std::size_t Line = 0; Line < Names.size(); ++Line)
    {
        Names[Line] = "Потребитель " + std::to_string(Line);
    }
    for (const std::string& Name : Names)
    {
        Links.push_back({"ЩР-1", Name.c_str()});
    }
    const TNetwork Network = Built(Links);
    TNetworkDiagram Diagram(Network);
    for (std::size_t Line = 0; Line < Names.size(); ++Line)
    {
        TDiagramLine Shown;
        Shown.Consumer = Names[Line];
        Diagram.SetLine(Line + 3, Shown);
    }
    const std::string Pages = Diagram.Pages(30);
    std::size_t Count = 0;
    for (std::size_t At = Pages.find("<svg"); At != std::string::npos;
         At = Pages.find("<svg", At + 1))
    {
        ++Count;
    }
    EXPECT_EQ(Count, 2U); // 48 rows: a source, a feeder, a board, 45 lines
    EXPECT_NE(Pages.find("Схема от «ГРЩ» (продолжение, щит «ЩР-1»)"), std::string::npos);
    for (const std::string& Name : Names)
    {
        const std::string Text = ">" + Name + "</text>";
        const std::size_t First = Pages.find(Text);
        EXPECT_NE(First, std::string::npos) << Name;
        EXPECT_EQ(Pages.find(Text, First + 1), std::string::npos) << Name;
    }
}

// A busbar's level is the one carried to it when a line of it has one, else each value its
// lines write, once; a line whose own level is not the one named there says so beside its
// far-end minimum.
TEST(NetworkDiagram, NamesEachBusbarsFaultLevelFromItsLines)
{
    struct TShown
    {
        const char* Fault;
        bool Carried;
    };
    struct TCase
    {
        const char* Name;
        std::vector<TShown> Lines; // of ЩР-1
        const char* Level;
        const char* FirstMinimum; // the first line's far-end minimum as drawn
    };
    const TCase Cases[] = {
        {"none given", {{"", false}, {"", false}}, "", "1,000"},
        {"one written", {{"20", false}, {"20", false}}, "Iкз 20 кА задан", "1,000"},
        {"two written",
         {{"20", false}, {"15,5", false}, {"20", false}},
         "Iкз 20; 15,5 кА задан",
         "1,000 (от 20 задан)"},
        {"carried beside a written one",
         {{"5", false}, {"12,214", true}},
         "Iкз 12,214 кА от фидера",
         "1,000 (от 5 задан)"},
        {"carried only", {{"12,214", true}, {"12,214", true}}, "Iкз 12,214 кА от фидера", "1,000"},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        std::vector<TLink> Links = {{"ГРЩ", "ЩР-1"}};
        std::vector<std::string> Names;
        for (std::size_t Line = 0; Line < Case.Lines.size(); ++Line)
        {
            Names.push_back("Потребитель " + std::to_string(Line));
        }
        for (const std::string& Name : Names)
        {
            Links.push_back({"ЩР-1", Name.c_str()});
        }
        const TNetwork Network = Built(Links);
        TNetworkDiagram Diagram(Network);
        for (std::size_t Line = 0; Line < Case.Lines.size(); ++Line)
        {
            TDiagramLine Shown;
            Shown.Consumer = Names[Line];
            Shown.Fault = Case.Lines[Line].Fault;
            Shown.FaultCarried = Case.Lines[Line].Carried;
            Shown.FarEndMinimum = "1,000";
            Diagram.SetLine(Line + 3, Shown);
        }
        const std::uint32_t Board = Network.FromBoard(Network.IndexOf(3));
        EXPECT_EQ(Diagram.BoardFault(Board), Case.Level);
        const std::string Svg = Diagram.Svg();
        if (*Case.Level != '\0')
        {
            EXPECT_NE(Svg.find("> " + std::string(Case.Level) + "</tspan>"), std::string::npos);
        }
        // The first line's cells follow its consumer: cable, device, Iр, ΔU, ΔU Σ, minimum.
        std::size_t At = Svg.find(">" + Names[0] + "</text>");
        ASSERT_NE(At, std::string::npos);
        for (int Cell = 0; Cell < 6; ++Cell)
        {
            At = Svg.find("<text", At + 1);
        }
        const std::size_t Open = Svg.find('>', At) + 1;
        EXPECT_EQ(Svg.substr(Open, Svg.find('<', Open) - Open), Case.FirstMinimum);
    }
}

// What is wrong with a line is written under it, cut into lines of the picture's width and
// none of its words lost; the legend is drawn once, at the foot of the last page or on a
// page of its own when that one is full.
TEST(NetworkDiagram, WritesANoteUnderItsLineAndTheLegendOnce)
{
    const std::string Notice = "селективность с защитой фидера ЩР-1 (автомат 80 А) по току не "
                               "доказана — проверьте по характеристикам";
    const std::string Failure = "сечение 2,5 мм2 не проходит по падению напряжения: 8,74 % "
                                "больше допустимых 6 %; по чувствительности защиты: автомат C16 "
                                "не отключит КЗ в конце линии: 0,06 кА меньше 0,16 кА (10·In); "
                                "подходит 10 мм2; для чувствительности защиты подходит и длина "
                                "до 88 м";
    struct TCase
    {
        const char* Name;
        std::size_t Lines; // of ЩР-1
        std::size_t Pages; // at 30 rows a page
    };
    // Rows: a source, a feeder, a board, the lines and the three notes of the first line.
    const TCase Cases[] = {
        {"room for the legend", 10, 1},
        {"the last page full", 22, 2},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        std::vector<TLink> Links = {{"ГРЩ", "ЩР-1"}};
        std::vector<std::string> Names;
        for (std::size_t Line = 0; Line < Case.Lines; ++Line)
        {
            Names.push_back("Потребитель " + std::to_string(Line));
        }
        for (const std::string& Name : Names)
        {
            Links.push_back({"ЩР-1", Name.c_str()});
        }
        const TNetwork Network = Built(Links);
        TNetworkDiagram Diagram(Network);
        TDiagramLine Shown;
        Shown.Failed = true;
        Shown.Message = Failure;
        Shown.Notice = Notice;
        Diagram.SetLine(3, Shown);
        const std::string Pages = Diagram.Pages(30);
        std::size_t Count = 0;
        std::string Notes;
        for (std::size_t At = Pages.find("<svg"); At != std::string::npos;
             At = Pages.find("<svg", At + 1))
        {
            ++Count;
        }
        for (std::size_t At = Pages.find("font-size=\"8\""); At != std::string::npos;
             At = Pages.find("font-size=\"8\"", At + 1))
        {
            const std::size_t Open = Pages.find('>', At) + 1;
            Notes.append(Notes.empty() ? "" : " ")
                .append(Pages, Open, Pages.find('<', Open) - Open);
        }
        EXPECT_EQ(Count, Case.Pages);
        EXPECT_EQ(Notes, "не прошла: " + Failure + (" замечание: " + Notice));
        const std::string Legend = ">Обозначения</text>";
        const std::size_t First = Pages.find(Legend);
        EXPECT_NE(First, std::string::npos);
        EXPECT_EQ(Pages.find(Legend, First + 1), std::string::npos);
        EXPECT_NE(Diagram.Svg().find(Legend), std::string::npos);
    }
}

} // namespace
