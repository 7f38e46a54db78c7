// The cable to order read back from the three places a buyer may take it from: the
// report's «Кабель к заказу», the result workbook's sheet «Итог» and the journal window's
// check. All three must list the same items with the same figures.

#include "../TestFolder.h"
#include "../journal/JournalTestFiles.h"
#include "JournalCheck.h"
#include "JournalRun.h"
#include "ResultFields.h"
#include "XlsxJournalRows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <stop_token>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace
{

using TRows = std::vector<std::string>;

// A number in either decimal mark with one decimal; any other text as it is.
std::string Normal(std::string Text)
{
    // Parsing works on a copy, so text that is not a number comes back with its commas intact.
    // "2,5" and "2.5" both give "2.5", and "16" gives "16.0".
    std::string Point = Text;
    for (char& C : Point)
    {
        C = C == ',' ? '.' : C;
    }
    char* End = nullptr;
    const double Value = std::strtod(Point.c_str(), &End);
    // The whole text has to be a number: "3 x 2,5" stops early and is returned unchanged. The
    // empty text needs its own test, because strtod consumes nothing there and the end pointer
    // would match, turning a blank cell into "0.0".
    if (Point.empty() || End != Point.c_str() + Point.size())
    {
        return Text;
    }
    std::array<char, 32> Out{};
    std::snprintf(Out.data(), Out.size(), "%.1f", Value);
    return Out.data();
}

std::string Stripped(const std::string& Markup)
{
    std::string Text;
    bool InTag = false;
    for (const char C : Markup)
    {
        // The closing bracket already switches InTag off, so the next condition has to leave out
        // that character itself.
        InTag = C == '<' ? true : C == '>' ? false : InTag;
        if (!InTag && C != '>')
        {
            Text += C;
        }
    }
    return Text;
}

// Gives one text for each group heading, "#" and the title, and one for each cable row, its cells
// each followed by "|". WorkbookOrder and WindowOrder build the same form, so the three lists can
// be compared as text.
TRows ReportOrder(const std::string& Report)
{
    TRows Rows;
    const std::size_t Start = Report.find("<h2>Кабель к заказу</h2>");
    // Either heading may be absent from a report. find then gives npos, the largest value, so min
    // picks the one that is there.
    const std::size_t End =
        std::min(Report.find("<h2>Заменить</h2>"), Report.find("<h2>Линии</h2>"));
    for (std::size_t At = Start; At < End;)
    {
        const std::size_t Heading = Report.find("<h2>", At);
        const std::size_t Row = Report.find("<tr", At);
        // Headings and rows are taken in the order they stand, whichever comes first. The
        // section's own heading is at Start and so becomes the first entry.
        if (Heading < End && Heading < Row)
        {
            std::string Title = "#";
            Title.append(Stripped(Report.substr(Heading, Report.find("</h2>", Heading) - Heading)));
            Rows.push_back(Title);
            // One step past the heading's start is enough for the next search not to find it
            // again.
            At = Heading + 1;
            continue;
        }
        if (Row >= End)
        {
            break;
        }
        const std::size_t RowEnd = Report.find("</tr>", Row);
        const std::string Markup = Report.substr(Row, RowEnd - Row);
        // Moved on before the row is judged, so that a skipped row cannot be found again and loop
        // forever.
        At = RowEnd;
        if (Markup.find("<th>") != std::string::npos ||
            Markup.find("class=\"note\"") != std::string::npos)
        {
            continue;
        }
        std::string Text;
        // The search is for "<td" without its bracket, so cells with attributes count too; the
        // text begins after the next ">".
        for (std::size_t Cell = Markup.find("<td"); Cell != std::string::npos;
             Cell = Markup.find("<td", Cell + 1))
        {
            const std::size_t Open = Markup.find('>', Cell) + 1;
            Text += Normal(Markup.substr(Open, Markup.find("</td>", Open) - Open)) + "|";
        }
        Rows.push_back(Text);
    }
    return Rows;
}

TRows WorkbookOrder(const std::filesystem::path& Workbook)
{
    TXlsxJournalRows Sheet(Workbook, "Итог");
    TRows Rows;
    TCsvRecord Record;
    bool InOrder = false;
    bool InNote = false;
    while (Sheet.Next(Record))
    {
        std::vector<std::string> Cells;
        for (const TCsvField& Field : Record.Fields)
        {
            Cells.emplace_back(Field.Value);
        }
        // Trailing blanks are dropped first, so a row of blank cells only ends up empty and is
        // passed over.
        while (!Cells.empty() && Cells.back().empty())
        {
            Cells.pop_back();
        }
        if (Cells.empty())
        {
            continue;
        }
        const std::string& First = Cells.front();
        if (First == "Кабель к заказу" || First.ends_with("к заказу не готово"))
        {
            // A group title also ends the note of the group before it; until the first title, rows
            // belong to other parts of the sheet and are ignored.
            InOrder = true;
            InNote = false;
            Rows.push_back(std::string("#").append(First));
            continue;
        }
        // The note under the order stands in rows of its own.
        InNote = InNote || First.starts_with("Длина к заказу —");
        if (!InOrder || InNote || First == "Марка" || First == "Изоляция, температура жилы")
        {
            continue;
        }
        // Every row gets exactly five fields, as in WindowOrder, however many blank cells were
        // trimmed. First refers into Cells and must not be used after this, since resizing may
        // move the strings.
        Cells.resize(5);
        std::string Text;
        for (const std::string& Cell : Cells)
        {
            Text += Normal(Cell) + "|";
        }
        Rows.push_back(Text);
    }
    return Rows;
}

TRows WindowOrder(const TCableOrder& Order)
{
    TRows Rows;
    // Rounded as every document rounds a length.
    const auto Metres = [&Order](double Length)
    {
        std::string Text;
        AppendFixed(Order.Ordered(Length), 1, '.', Text);
        return Text;
    };
    // The groups are listed in the order the documents are expected to show them; a different
    // order here fails the comparison even when the figures agree.
    for (const auto& [Group, Title] :
         {std::pair{TOrderGroup::Ready, "Кабель к заказу"},
          std::pair{TOrderGroup::CoresNotGiven, "Число жил не указано — к заказу не готово"},
          std::pair{TOrderGroup::Unbranded, "Марка не указана — к заказу не готово"}})
    {
        const TOrderItems& Items = Order.Items(Group);
        // The title of the Ready group is written even with no items under it, while the other
        // groups are left out when empty.
        if (Items.empty() && Group != TOrderGroup::Ready)
        {
            continue;
        }
        Rows.push_back(std::string("#").append(Title));
        const std::vector<TOrderTotal> Totals = Order.Totals(Group);
        // Walks beside Items and relies on Totals holding one entry per cable in the same order as
        // the items, with the items of a cable next to each other.
        auto Total = Totals.begin();
        for (auto Entry = Items.begin(); Entry != Items.end(); ++Entry)
        {
            const auto& [Key, Item] = *Entry;
            const auto Row =
                [&](const std::string& Cable, const std::string& Size, const TOrderItem& Sum)
            {
                std::string Text = Cable;
                Text.append("|").append(Size).append("|").append(Metres(Sum.Length));
                // The count goes through Normal because the counts read from the documents do: 3
                // becomes "3.0". A zero replacing length is an empty field, as a blank cell is.
                Text.append("|").append(Normal(std::to_string(Sum.Lines))).append("|");
                Text.append(Sum.Replacing > 0.0 ? Metres(Sum.Replacing) : "").append("|");
                Rows.push_back(Text);
            };
            Row(Key.Cable, Normal(OrderSizeText(Key.Cores, Key.Section, ',')), Item);
            const auto Next = std::next(Entry);
            if (Next == Items.end() || Next->first.Cable != Key.Cable)
            {
                // Reached at the last item of a cable. A total of 6 lines against 2 in that item
                // means other sizes took part, so a total row follows; with a single size both
                // counts are equal and none is written.
                if (Total->Sum.Lines > Item.Lines)
                {
                    Row(Key.Cable + ", всего", "", Total->Sum);
                }
                ++Total;
            }
        }
    }
    return Rows;
}

// One text with a line for each row lets a failed comparison show which rows differ.
std::string Lines(const TRows& Rows)
{
    std::string Text;
    for (const std::string& Row : Rows)
    {
        Text += Row + "\n";
    }
    return Text;
}

class TOrderAgreementTest : public testing::Test
{
protected:
    TOrderAgreementTest()
    {
        FOptions.Catalogue =
            FFolder.Write("Cables.csv", TTestFolder::Read(KORVEL_SAMPLE_CATALOGUE));
        FOptions.Allowance = 5;
    }

    // The journal is written into the test's folder and run first, since that run makes the report
    // and workbook read next. The window's check gets the same options, so catalogue and allowance
    // are the same for all three.
    void ExpectAgreement(const std::string& Journal)
    {
        FOptions.Journal = FFolder.Write("Journal.csv", Journal);
        FOptions.Result = FFolder / "Journal.result.xlsx";
        FOptions.Report = FFolder / "Journal.html";
        std::ostringstream Out;
        std::ostringstream Err;
        // Only an unusable journal stops here; other results must pass, because journals with
        // failed lines are tested too.
        ASSERT_NE(RunJournal(FOptions, Out, Err), JournalUnusable) << Err.str();
        const TRows Report = ReportOrder(ReportAsRead(TTestFolder::Read(FOptions.Report)));
        const TRows Workbook = WorkbookOrder(FOptions.Result);
        const TJournalCheck Check = CheckJournal(FOptions, std::stop_token(), {});
        const TRows Window = WindowOrder(Check.Order);
        // A title and at least two rows are required, or three empty lists would agree and prove
        // nothing.
        ASSERT_GT(Report.size(), 2U);
        EXPECT_EQ(Lines(Report), Lines(Workbook));
        EXPECT_EQ(Lines(Report), Lines(Window));
    }

    TTestFolder FFolder{"order"};
    TJournalOptions FOptions;
};

TEST_F(TOrderAgreementTest, TheSampleOrdersTheSameCableEverywhere)
{
    ExpectAgreement(TTestFolder::Read(KORVEL_SAMPLE_JOURNAL));
}

// Good lines of every kind with lines of unreadable cells between them.
TEST_F(TOrderAgreementTest, BadCellsBetweenGoodLinesOrderNothing)
{
    // The second line gives no number of cores and the fifth no brand, so the groups that are not
    // ready can be filled as well.
    const std::vector<std::string> Good = {
        "20;380;3;0,8;КНР;3;15;;;1",  "20;380;3;0,8;КНР;;15;;;1", "20;380;3;0,8;КНР;4;30;;;2",
        "60;380;3;0,8;КНР;3;40;;1;1", "5;220;1;1;;2;12;;;1",      "200;380;3;0,8;КНР;3;80;;;1",
        "20;380;3;0,8;ПВ3;1;25;;;3",  "7;24;;;КНР;2;10;;;1"};
    // Each of these is the first good line with one cell changed, such as a letter in 38O, so a
    // bad line wrongly counted would alter the order's sums.
    const std::vector<std::string> Bad = {
        "20;38O;3;0,8;КНР;3;15;;;1",        "20;380;2;0,8;КНР;3;15;;;1",
        "20;380;3;0;КНР;3;15;;;1",          "20;380;3;0,8;КНР;3;3O;;;1",
        "20;380;3;0,8;КНР;3;15;средняя;;1", "20;380;3;0,8;КНР;3;15;;X;1"};
    // The seed is fixed and the numbers are reduced with %, not a library distribution, so the
    // same journal comes out with every standard library. About one line in three is bad.
    std::mt19937 Random(2027);
    std::string Journal = "Ток, А;Напряжение, В;Фазы;cos ф;Марка кабеля;Число жил;Длина, м;"
                          "Прокладка;Сечение, мм2;Кабелей в фидере\r\n";
    for (int Line = 0; Line < 200; ++Line)
    {
        const bool Broken = Random() % 3 == 0;
        const std::vector<std::string>& From = Broken ? Bad : Good;
        Journal += From[Random() % From.size()] + "\r\n";
    }
    ExpectAgreement(Journal);
}

} // namespace
