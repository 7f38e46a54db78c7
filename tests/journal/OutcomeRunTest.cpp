// Whole journals through the program, as each row's outcome decides them: a row that
// cannot be read orders nothing of the row above, the order keeps what cannot be bought
// apart, and an earlier version's result is checked again without its stale columns.

#include "JournalRun.h"

#include "JournalTestFiles.h"
#include "TextEncoding.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace
{

constexpr std::string_view Catalogue = "КНР;Резина;65\r\nПВ3;Поливинилхлорид;70\r\n";

// A header and lines, UTF-8, joined by CR LF.
std::string Journal(std::initializer_list<std::string_view> Rows)
{
    std::string Text;
    for (const std::string_view Row : Rows)
    {
        Text.append(Row).append("\r\n");
    }
    return Text;
}

// The lines of a result, without their line ends.
std::vector<std::string> Lines(const std::string& Text)
{
    std::vector<std::string> Lines;
    for (std::size_t Start = 0; Start < Text.size();)
    {
        std::size_t End = Text.find('\n', Start);
        End = End == std::string::npos ? Text.size() : End;
        std::string Line = Text.substr(Start, End - Start);
        if (!Line.empty() && Line.back() == '\r')
        {
            Line.pop_back();
        }
        Lines.push_back(Line);
        Start = End + 1;
    }
    return Lines;
}

class TOutcomeRunTest : public testing::Test
{
public:
    TOutcomeRunTest()
    {
        Options.Catalogue = Folder.Write("Cables.csv", Encoded(Catalogue, TEncoding::Cp1251));
    }

    // Writes the journal, runs the program on it, reads the result back.
    void Run(std::string_view Bytes)
    {
        Options.Journal = Folder.Write("Journal.csv", Bytes);
        RunOn(Options);
        Result = TJournalFolder::Read(DefaultResultPath(Options.Journal));
    }

    TJournalFolder Folder;
    TJournalOptions Options;
    std::string Result;
};

// A line whose cells cannot be read orders nothing and shows no cable, whatever the line
// above it had: each row's entry comes from that row alone.
TEST_F(TOutcomeRunTest, ALineThatCannotBeReadOrdersNothingOfTheLineAbove)
{
    Options.Report = Folder / "Report.html";
    const std::string Header = "Поз.;Ток, А;Напряжение, В;Фазы;cos ф;Марка кабеля;Число жил;"
                               "Длина, м;Прокладка;Регистр";
    Run(Encoded(Journal({Header, "1;20;380;3;0,8;КНР;3;15;;", "2;20;38O;3;0,8;КНР;3;15;;",
                         "3;20;380;2;0,8;КНР;3;15;;", "4;20;380;3;0;КНР;3;15;;",
                         "5;20;380;3;0,8;КНР;3;3O;;", "6;20;380;3;0,8;КНР;3;15;средняя;",
                         "7;20;380;3;0,8;КНР;3;15;;X", "8;20;380;3;0,8;КНР;3;15;;"}),
                TEncoding::Cp1251));
    const std::string Report = ReportAsRead(TJournalFolder::Read(Options.Report));
    // Lines 1 and 8 alone: 2 × 15 m.
    EXPECT_NE(Report.find("<tr><td>КНР</td><td class=\"n\">3×6</td><td class=\"n\">30,0</td>"
                          "<td class=\"n\">2</td>"),
              std::string::npos)
        << Report;
    const std::size_t Lines = Report.find("<h2>Линии</h2>");
    ASSERT_NE(Lines, std::string::npos);
    for (const char* Row : {"3", "4", "5", "6", "7", "8"}) // the header is row 1
    {
        SCOPED_TRACE(Row);
        const std::size_t At =
            Report.find("<tr class=\"fail\"><td class=\"n\">" + std::string(Row) + "</td>", Lines);
        ASSERT_NE(At, std::string::npos);
        const std::string Entry = Report.substr(At, Report.find("</tr>", At) - At);
        EXPECT_EQ(Entry.find("3×6"), std::string::npos) << Entry;
        EXPECT_EQ(Entry.find("Iz"), std::string::npos) << Entry;
    }
}

// A line without «Число жил» is rated as 3–4 cores but is no three-core cable to buy; a
// cable of several sizes gets its total; the allowance is added and named.
TEST_F(TOutcomeRunTest, TheOrderKeepsUnknownCoresApartAndAddsTheAllowance)
{
    Options.Report = Folder / "Report.html";
    Options.Allowance = 5;
    Run(Encoded(Journal({"Ток, А;Марка кабеля;Число жил;Длина, м", "20;КНР;3;20", "20;КНР;;10",
                         "40;КНР;3;100"}),
                TEncoding::Cp1251));
    const std::string Report = ReportAsRead(TJournalFolder::Read(Options.Report));
    EXPECT_NE(Report.find("<tr><td>КНР</td><td class=\"n\">3×6</td><td class=\"n\">21,0</td>"),
              std::string::npos)
        << Report;
    EXPECT_NE(Report.find("<tr class=\"total\"><td>КНР, всего</td><td class=\"n\"></td><td "
                          "class=\"n\">126,0</td><td class=\"n\">2</td>"),
              std::string::npos)
        << Report;
    EXPECT_NE(Report.find("с запасом на разделку 5 %"), std::string::npos);
    const std::size_t Apart = Report.find("<h2>Число жил не указано — к заказу не готово</h2>");
    ASSERT_NE(Apart, std::string::npos) << Report;
    EXPECT_NE(Report.find("<tr><td>КНР</td><td class=\"n\">6</td><td class=\"n\">10,5</td>", Apart),
              std::string::npos)
        << Report;
    EXPECT_NE(Report.find("КНР 6 мм2, число жил не указано"), std::string::npos);
}

// An earlier version named two results «k» and «Защита, А», as the input columns: after
// another result they are still results, replaced and not read as the line's own.
TEST_F(TOutcomeRunTest, AnEarlierVersionsResultIsCheckedAgainWithoutItsStaleColumns)
{
    Run(Encoded(Journal({"Ток, А;Материал изоляции;Длина, м;Защита, А;Ток расчётный, А;Ошибка;"
                         "k;Сечение по КЗ, мм2;Защита, А;Iz, А",
                         "10;ПВХ;20;16;10,000;;122,19;;6;11,90"}),
                TEncoding::Cp1251));
    const std::vector<std::string> Rows = Lines(ToUtf8(Result, TEncoding::Cp1251));
    ASSERT_GE(Rows.size(), 2U);
    EXPECT_TRUE(Rows[0].starts_with("Ток, А;Материал изоляции;Длина, м;Защита, А;Ток расчётный, "
                                    "А;Мощность расчётная, кВт;"))
        << Rows[0];
    EXPECT_EQ(Rows[0].find(";k;"), std::string::npos) << Rows[0];
    // The line's own 16 A breaker is checked, not the stale 6 A.
    EXPECT_TRUE(Rows[1].starts_with("10;ПВХ;20;16;10,000;")) << Rows[1];
    EXPECT_TRUE(Rows[1].ends_with(";6;защита;;;;16;20,30;задана;;;")) << Rows[1];
}

} // namespace
