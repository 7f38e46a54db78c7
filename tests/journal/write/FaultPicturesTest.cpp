// The faults along a network as the diagram and the report show them: every figure read
// back from the picture file, the report's pages of it and the report's line table is the
// one the result file writes for the same line, and the summary counts the lines whose
// device would not clear the far-end fault and the selectivity notices.

#include "JournalColumns.h"
#include "JournalRun.h"
#include "JournalTestFiles.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace
{

// A source with a written level, a feeder to a board below it, and from that board a line
// whose C16 would not clear the fault at the end of its 220 m, a 16 A breaker not shown
// selective with the feeder's 80 A, and a 100 A one larger than it.
const std::string Journal =
    "Поз.;Потребитель;Откуда;Куда;Ток, А;Напряжение, В;Марка кабеля;Число жил;Длина, м;"
    "Сечение, мм2;Ток КЗ, кА;Время отключения, с;Защита, А\r\n"
    "Ф1;Щит распределительный РЩ-1;ГРЩ;РЩ-1;60;380;КНР;3;40;;20;0,1;80\r\n"
    "1;Насос охлаждения;ГРЩ;Насос НО;20;380;КНР;3;15;;20;0,1;C25\r\n"
    "2;Кран-балка;РЩ-1;Кран;10;380;КНР;3;220;2,5;;;C16\r\n"
    "3;Вентилятор;РЩ-1;Вентилятор;10;380;КНР;3;20;;;;16\r\n"
    "4;Компрессор;РЩ-1;Компрессор;40;380;КНР;3;25;;;;100\r\n";

std::vector<std::vector<std::string>> CsvRows(const std::string& Csv)
{
    std::vector<std::vector<std::string>> Out;
    std::istringstream Lines(Csv);
    std::string Line;
    while (std::getline(Lines, Line))
    {
        if (!Line.empty() && Line.back() == '\r')
        {
            Line.pop_back();
        }
        std::vector<std::string> Fields(1);
        bool Quoted = false;
        for (const char C : Line)
        {
            if (C == '"')
            {
                Quoted = !Quoted;
            }
            else if (C == ';' && !Quoted)
            {
                Fields.emplace_back();
            }
            else
            {
                Fields.back() += C;
            }
        }
        Out.push_back(Fields);
    }
    return Out;
}

std::string WithoutTags(std::string_view Markup)
{
    std::string Out;
    bool InTag = false;
    for (const char C : Markup)
    {
        if (C == '<' || C == '>')
        {
            InTag = C == '<';
        }
        else if (!InTag)
        {
            Out += C;
        }
    }
    return Out;
}

// The texts of an SVG in their order, tags inside them left out.
struct TSvgText
{
    std::string Attributes;
    std::string Text;
};

std::vector<TSvgText> SvgTexts(const std::string& Svg)
{
    std::vector<TSvgText> Texts;
    for (std::size_t At = Svg.find("<text "); At != std::string::npos;
         At = Svg.find("<text ", At + 1))
    {
        const std::size_t Open = Svg.find('>', At);
        const std::size_t Close = Svg.find("</text>", Open);
        Texts.push_back({Svg.substr(At, Open - At),
                         WithoutTags(std::string_view(Svg).substr(Open + 1, Close - Open - 1))});
    }
    return Texts;
}

// What the diagram shows of the line whose first cell is Consumer: its cells, and its notes
// joined as they read.
struct TDrawnLine
{
    std::vector<std::string> Cells;
    std::vector<std::string> CellAttributes;
    std::string Notes;
};

TDrawnLine DrawnLine(const std::vector<TSvgText>& Texts, const std::string& Consumer)
{
    TDrawnLine Line;
    std::size_t At = 0;
    while (At < Texts.size() && Texts[At].Text != Consumer)
    {
        ++At;
    }
    for (std::size_t Cell = At + 1; Cell < Texts.size() && Cell <= At + 7; ++Cell)
    {
        Line.Cells.push_back(Texts[Cell].Text);
        Line.CellAttributes.push_back(Texts[Cell].Attributes);
    }
    for (std::size_t Note = At + 8;
         Note < Texts.size() && Texts[Note].Attributes.find("font-size=\"8\"") != std::string::npos;
         ++Note)
    {
        Line.Notes += (Line.Notes.empty() ? "" : " ") + Texts[Note].Text;
    }
    return Line;
}

// The report's row of the journal's Row in «Линии», as a reader sees it.
std::string ReportRow(const std::string& Report, std::size_t Row)
{
    const std::size_t Lines = Report.find("<table class=\"lines\">");
    if (Lines == std::string::npos)
    {
        return {};
    }
    // The row's first cell is its number.
    for (const std::string Start : {"<tr>", "<tr class=\"fail\">"})
    {
        const std::string Cells = Start + "<td class=\"n\">" + std::to_string(Row) + "</td>";
        const std::size_t At = Report.find(Cells, Lines);
        if (At != std::string::npos)
        {
            return Report.substr(At, Report.find("</tr>", At) - At);
        }
    }
    return {};
}

class TFaultPicturesTest : public ::testing::Test
{
public:
    void SetUp() override
    {
        TJournalOptions Options;
        Options.Journal = Folder.Write("Journal.csv", "\xEF\xBB\xBF" + Journal);
        Options.Result = Folder / "Journal.result.csv";
        Options.Report = Folder / "Journal.html";
        Options.Diagram = Folder / "Journal.svg";
        Options.Catalogue = KORVEL_SAMPLE_CATALOGUE;
        Output = RunOn(Options);
        Result = CsvRows(TJournalFolder::Read(Options.Result));
        Report = ReportAsRead(TJournalFolder::Read(Options.Report));
        Svg = TJournalFolder::Read(Options.Diagram);
        const std::size_t Pages = Report.find("<div class=\"diagram\">");
        ReportPages = Pages == std::string::npos ? std::string() : Report.substr(Pages);
        ReportPages = ReportPages.substr(0, ReportPages.find("<table class=\"lines\">"));
    }

    // The result's cell of the journal's Row under Column.
    std::string Cell(std::size_t Row, std::string_view Column) const
    {
        const std::vector<std::string>& Names = Result.at(0);
        for (std::size_t At = 0; At < Names.size(); ++At)
        {
            if (Names[At] == Column ||
                (At == 0 && Names[At] == "\xEF\xBB\xBF" + std::string(Column)))
            {
                return Result.at(Row - 1).at(At);
            }
        }
        ADD_FAILURE() << "no column " << Column;
        return {};
    }

    TJournalFolder Folder;
    TJournalRunOutput Output;
    std::vector<std::vector<std::string>> Result;
    std::string Report;
    std::string ReportPages;
    std::string Svg;
};

constexpr std::size_t MinimumCell = 5; // after the consumer: cable, device, Iр, ΔU, ΔU Σ
constexpr std::size_t SelectivityCell = 6;
constexpr std::size_t DeviceCell = 1;

TEST_F(TFaultPicturesTest, TheDiagramAndTheReportShowEachLinesFiguresAsTheResultWritesThem)
{
    ASSERT_EQ(Result.size(), 6U) << Output.Err;
    struct TCase
    {
        const char* Name;
        std::size_t Row;
        const char* Consumer; // as the diagram writes the line
        bool NotClearing;     // the device would not clear the far-end fault
        const char* Selectivity;
        const char* Device; // as the checks' messages name it
    };
    const TCase Cases[] = {
        {"a feeder from a source with a written level", 2, "Ф1 Щит распределительный РЩ-1", false,
         "", "автомат 80 А"},
        {"a line from the source", 3, "1 Насос охлаждения", false, "", "автомат C25"},
        {"a device that would not clear the far end, below the feeder", 4, "2 Кран-балка", true,
         "селективность не доказана", "автомат C16"},
        {"a selectivity notice", 5, "3 Вентилятор", false, "селективность не доказана",
         "автомат 16 А"},
        {"a device larger than its feeder's", 6, "4 Компрессор", false, "защита больше фидера",
         "автомат 100 А"},
    };
    const std::vector<TSvgText> Picture = SvgTexts(Svg);
    const std::vector<TSvgText> Pages = SvgTexts(ReportPages);
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        const std::string Minimum = Cell(Case.Row, "Ток КЗ в конце мин., кА");
        const std::string Carried = Cell(Case.Row, "Ток КЗ от фидера, кА");
        const std::string Written = Cell(Case.Row, "Ток КЗ, кА");
        const std::string Notice = Cell(Case.Row, "Замечание");
        std::string Error = Cell(Case.Row, "Ошибка");
        ASSERT_FALSE(Minimum.empty());
        EXPECT_EQ(Notice.empty(),
                  std::string_view(Case.Selectivity) != "селективность не доказана");
        const std::string RowPrefix = "Строка " + std::to_string(Case.Row) + ": ";
        if (!Error.empty())
        {
            ASSERT_EQ(Error.rfind(RowPrefix, 0), 0U);
            Error.erase(0, RowPrefix.size());
        }
        std::string Notes = Error.empty() ? "" : "не прошла: " + Error;
        if (!Notice.empty())
        {
            Notes.append(Notes.empty() ? "" : " ").append("замечание: ").append(Notice);
        }

        // The picture file and the report's pages of it: one drawing.
        for (const std::vector<TSvgText>* Texts : {&Picture, &Pages})
        {
            const TDrawnLine Line = DrawnLine(*Texts, Case.Consumer);
            ASSERT_EQ(Line.Cells.size(), 7U);
            EXPECT_EQ(Line.Cells[MinimumCell],
                      Minimum + (Case.NotClearing ? " — не отключит" : ""));
            EXPECT_EQ(Line.Cells[SelectivityCell], Case.Selectivity);
            EXPECT_EQ(Line.Cells[DeviceCell], Case.Device);
            // A failure in red, a notice in a colour of its own.
            const bool Marked =
                Line.CellAttributes[SelectivityCell].find("fill") != std::string::npos;
            EXPECT_EQ(Marked, *Case.Selectivity != '\0');
            EXPECT_EQ(Line.Notes, Notes);
        }

        // The report's line: the level at the supply end, the far-end minimum, the marks.
        const std::string Row = ReportRow(Report, Case.Row);
        ASSERT_FALSE(Row.empty());
        const std::string Level = Carried.empty() ? "Iкз в начале " + Written + " кА задан"
                                                  : "Iкз в начале " + Carried + " кА от фидера";
        EXPECT_NE(Row.find(Level), std::string::npos) << Row;
        EXPECT_NE(Row.find(Case.Device), std::string::npos) << Row;
        const std::string Far = "Iкз мин в конце " + Minimum + " кА";
        const std::size_t FarAt = Row.find(Far);
        EXPECT_NE(FarAt, std::string::npos) << Row;
        EXPECT_EQ(Row.find("<b class=\"failed\">" + Far + " — защита не отключит</b>") !=
                      std::string::npos,
                  Case.NotClearing)
            << Row;
        EXPECT_EQ(Row.find("<span class=\"notice\">▲ " + Notice + "</span>") != std::string::npos,
                  !Notice.empty())
            << Row;
    }

    // Each busbar's level: the written one of the source's lines, the carried one below.
    for (const std::vector<TSvgText>* Texts : {&Picture, &Pages})
    {
        const std::string Carried = "Iкз " + Cell(4, "Ток КЗ от фидера, кА") + " кА от фидера";
        const std::string Written = "Iкз " + Cell(2, "Ток КЗ, кА") + " кА задан";
        std::vector<std::string> Boards;
        for (const TSvgText& Text : *Texts)
        {
            if (Text.Text.ends_with(" кА от фидера") || Text.Text.ends_with(" кА задан"))
            {
                Boards.push_back(Text.Text);
            }
        }
        EXPECT_EQ(Boards,
                  (std::vector<std::string>{"ГРЩ — источник " + Written, "РЩ-1 " + Carried}));
    }
}

TEST_F(TFaultPicturesTest, TheSummaryCountsDevicesThatWouldNotClearAndSelectivityNotices)
{
    EXPECT_EQ(Output.Summary.SensitivityFailed, 1U);
    EXPECT_EQ(Output.Summary.SelectivityNotices, 2U);
    EXPECT_EQ(Output.Summary.Failed, 2U);
    EXPECT_NE(Report.find("<tr><td>Защита не отключит КЗ в конце линии</td><td class=\"n "
                          "failed\">1</td></tr>"),
              std::string::npos);
    EXPECT_NE(Report.find("<tr><td>Селективность с фидером не доказана</td><td "
                          "class=\"n\">2</td></tr>"),
              std::string::npos);
    // The legend of the diagram says what each mark means.
    for (const char* Mark : {"«не отключит»", "«селективность не доказана»",
                             "«защита больше фидера»", "«от фидера»", "«задан»"})
    {
        EXPECT_NE(Svg.find(Mark), std::string::npos) << Mark;
    }
}

} // namespace
