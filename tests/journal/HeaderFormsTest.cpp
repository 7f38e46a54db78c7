// The headers designers' journals have: two or three rows with merged cells, the ГОСТ
// form's «по проекту» and «проложен», a row of column numbers, and the laid cable checked.

#include "HeaderRows.h"
#include "JournalLayout.h"
#include "JournalRun.h"

#include "JournalTestFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// Rows of ';'-separated cells.
THeaderCells Cells(std::initializer_list<std::string_view> Rows)
{
    // Each string becomes a row, and its empty cells are kept, since a merged cell is written as
    // its text followed by empty ones.
    THeaderCells Table;
    for (const std::string_view Row : Rows)
    {
        std::vector<std::string> Fields;
        std::size_t From = 0;
        for (;;)
        {
            const std::size_t End = Row.find(';', From);
            // For the last cell End is npos and the length far exceeds what is left; substr cuts
            // it to the end of the row.
            Fields.emplace_back(Row.substr(From, End - From));
            // Checked after the cell is added, so the last one counts even when empty: «a;» gives
            // two cells.
            if (End == std::string_view::npos)
            {
                break;
            }
            // May equal the row's length when the row ends in a semicolon. The next find then
            // gives npos and substr an empty cell, both of which are allowed.
            From = End + 1;
        }
        Table.push_back(Fields);
    }
    return Table;
}

// Nine columns in both rows. «Трасса» spans columns 3 and 4, «Кабель по проекту» columns 5 to 7;
// the other names stand in the upper row with an empty cell under them.
const THeaderCells TwoRows = Cells({
    "Поз.;Потребитель;Pн, кВт;Трасса;;Кабель по проекту;;;Примечание",
    ";;;Начало;Конец;Марка;Кол., число и сечение жил;Длина, м;",
});

// Eleven columns. The same three names appear twice in the lowest row, in columns 4 to 6 and 7 to
// 9, and only the middle row tells the designed cable from the laid one.
const THeaderCells GostForm = Cells({
    "Обозначение кабеля, провода;Трасса;;Участок трассы;Кабель, провод;;;;;;Примечание",
    ";Начало;Конец;;по проекту;;;проложен;;;",
    ";;;;Марка;Кол., число и сечение жил;Длина, м;Марка;Кол., число и сечение жил;Длина, м;",
});

// FindHeaderRows gives the first and the lowest row of the header, counted from 0. It must pass
// over a title above and stop before the column numbers, headings and lines below.
TEST(HeaderForms, TheHeaderRowsAreFoundUnderATitleAndAboveTheLines)
{
    struct TCase
    {
        const char* Name;
        THeaderCells Rows;
        // Empty when no header is to be found; Lowest is then not compared.
        std::optional<std::size_t> Top;
        std::size_t Lowest = 0;
    };
    // Two rows, the title and a blank one, so the header put after them covers rows 2 and 3.
    THeaderCells TitledTwoRows = Cells({"Кабельный журнал", ""});
    TitledTwoRows.insert(TitledTwoRows.end(), TwoRows.begin(), TwoRows.end());
    TitledTwoRows.push_back(Cells({"1;Насос;30;ГРЩ;Насос;КНР;3×16;40;"})[0]);
    THeaderCells Gost = GostForm;
    // The row of column numbers follows the three header rows and must not be counted among them:
    // Lowest stays 2.
    Gost.push_back(Cells({"1;2;3;4;5;6;7;8;9;10;11"})[0]);
    Gost.push_back(Cells({"1-1;ГРЩ;Н1;;КНР;3×16;40;;;;"})[0]);
    // «Машинное отделение» is a heading between lines, not a second header row, even where an
    // empty cell beside «Потребитель» makes that name look merged over two columns. Names that say
    // only who the consumer is do not make a header.
    const TCase Cases[] = {
        {"one row", Cells({"Ток, А;Длина, м", "10;20"}), 0, 0},
        {"one row under a title", Cells({"Журнал", "Ток, А;Длина, м", "10;20"}), 1, 1},
        {"two rows under a title", TitledTwoRows, 2, 3},
        {"the ГОСТ form and its column numbers", Gost, 0, 2},
        {"a heading under a one-row header",
         Cells({"Ток, А;Потребитель;Длина, м", ";Машинное отделение;", "10;Насос;20"}), 0, 0},
        {"a heading under the first cell of an unnamed column's pair",
         Cells({"Ток, А;Потребитель;;Длина, м", ";Машинное отделение;;", "10;Насос;;20"}), 0, 0},
        {"names of a consumer alone", Cells({"Поз.;Потребитель", "1;Насос"}), std::nullopt, 0},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        const std::optional<THeaderSpan> Span = FindHeaderRows(Case.Rows);
        // Fatal, because Span and Top are both dereferenced below.
        ASSERT_EQ(Span.has_value(), Case.Top.has_value());
        if (Span)
        {
            EXPECT_EQ(Span->Top, *Case.Top);
            EXPECT_EQ(Span->Lowest, Case.Lowest);
        }
    }
}

TEST(HeaderForms, EachColumnIsReadByItsLowestCellAndTheCellsOverIt)
{
    const TJournalLayout Two = ReadLayout(TwoRows);
    EXPECT_EQ(Two.FieldCount(), 9U);
    EXPECT_EQ(Two.HeaderRows, 2U);
    // «Pн, кВт» stands only in the upper row; the empty cell under it must not hide it.
    EXPECT_EQ(Two.At(TColumn::Power), 2U);
    EXPECT_EQ(Two.At(TColumn::From), 3U);
    EXPECT_EQ(Two.At(TColumn::To), 4U);
    EXPECT_EQ(Two.At(TColumn::Brand), 5U);
    EXPECT_EQ(Two.At(TColumn::CoreSizes), 6U);
    EXPECT_EQ(Two.At(TColumn::Length), 7U);

    const TJournalLayout Gost = ReadLayout(GostForm);
    EXPECT_EQ(Gost.FieldCount(), 11U);
    EXPECT_EQ(Gost.At(TColumn::Designation), 0U);
    EXPECT_EQ(Gost.At(TColumn::Brand), 4U);
    EXPECT_EQ(Gost.At(TColumn::CoreSizes), 5U);
    EXPECT_EQ(Gost.At(TColumn::Length), 6U);
    // «Марка» in column 7 is read as the laid brand because of «проложен» above it, although that
    // text stands only in the first of its three columns.
    EXPECT_EQ(Gost.At(TColumn::LaidBrand), 7U);
    EXPECT_EQ(Gost.At(TColumn::LaidCoreSizes), 8U);
    EXPECT_EQ(Gost.At(TColumn::LaidLength), 9U);
    // The two «Марка» are told apart in the messages by the cells over them.
    EXPECT_EQ(Gost.HeaderOf(TColumn::Brand), "Кабель, провод › по проекту › Марка");
    EXPECT_EQ(Gost.HeaderOf(TColumn::LaidBrand), "Кабель, провод › проложен › Марка");
    // Only one column has this meaning, so its own cell is enough, and «Трасса» above it is left
    // out of the name.
    EXPECT_EQ(Gost.HeaderOf(TColumn::From), "Начало");

    // Two columns of one meaning that no cell over them tells apart are still refused.
    EXPECT_THROW(ReadLayout(Cells({"Ток, А;Марка;Марка кабеля"})), TLayoutError);
}

constexpr std::string_view Catalogue = "КНР;Резина;65\r\n";

// Runs a journal through files and gives back the result as raw text, because the tests look for
// whole lines and their separators in it. The catalogue is written once by the constructor; a test
// may set further options before Run and look at Output after it.
class THeaderFormsRun : public testing::Test
{
public:
    THeaderFormsRun()
    {
        Options.Catalogue = Folder.Write("Cables.csv", Encoded(Catalogue, TEncoding::Cp1251));
    }

    std::string Run(const std::string& Journal)
    {
        Options.Journal = Folder.Write("Journal.csv", Journal);
        // Replaced by the next Run, so a loop must check it before going on to the next case.
        Output = RunOn(Options);
        return TJournalFolder::Read(DefaultResultPath(Options.Journal));
    }

    TJournalFolder Folder;
    TJournalOptions Options;
    TJournalRunOutput Output;
};

// Every line of a two-row header was once refused for having more fields than the
// header; the note column now stays where it is, the results after the merged «Примечание».
TEST_F(THeaderFormsRun, ATwoRowHeaderIsReadAndNoInputCellMoves)
{
    const std::string Result =
        Run("Кабельный журнал\r\n"
            "Поз.;Потребитель;Pн, кВт;Трасса;;Кабель по проекту;;;Примечание\r\n"
            ";;;Начало;Конец;Марка;Кол., число и сечение жил;Длина, м;\r\n"
            "1;Насос;30;ГРЩ;Н1;КНР;3х16;40;мал\r\n"
            "2;Насос;30;ГРЩ;Н2;КНР;3х35;40;\r\n");
    // The title and both header rows are not counted as lines.
    EXPECT_EQ(Output.Summary.Lines, 2U);
    EXPECT_EQ(Output.Summary.Failed, 1U);
    EXPECT_EQ(Output.Err.find("больше полей"), std::string::npos) << Output.Err;
    EXPECT_NE(Output.Err.find("Строка 4: сечение 16 мм2 не проходит по нагреву"), std::string::npos)
        << Output.Err;
    // The note's own cell in this row is empty, which gives the two semicolons after «Длина, м».
    // The results start only after it.
    const std::string Lowest =
        ";;;Начало;Конец;Марка;Кол., число и сечение жил;Длина, м;;Ток расчётный, А;";
    EXPECT_NE(Result.find("\r\n" + Lowest), std::string::npos) << Result;
    // The input cells come back as written, «3х16» with its Cyrillic letter and the note included,
    // and the results follow: 30000 / (√3 · 380) = 45,580 A. The leading line break ties the match
    // to the start of a line.
    EXPECT_NE(Result.find("\r\n1;Насос;30;ГРЩ;Н1;КНР;3х16;40;мал;45,580;"), std::string::npos)
        << Result;
    // The row over the lowest keeps its cells; over the results it names their group, as
    // a workbook's merged cell over them, the rest of it empty.
    EXPECT_NE(Result.find("Поз.;Потребитель;Pн, кВт;Трасса;;Кабель по проекту;;;Примечание;"
                          "Результат проверки;;;;;;;;;\r\n"),
              std::string::npos)
        << Result;
}

// When something is written under «проложен», that cable is checked and the designed one serves
// for comparison. A failure then tells whether the designed cable would have passed.
TEST_F(THeaderFormsRun, TheLaidCableIsTheOneChecked)
{
    struct TCase
    {
        const char* Name;
        std::string Laid; // Марка;Кол., число и сечение жил;Длина, м under «проложен»
        std::string Error;
    };
    // An empty laid cell is filled from the design: «;3×10;» is reported as КНР 3×10, and «;;600»
    // as КНР 3×35 of 600 m. The length appears in the message only in the case where it differs.
    const TCase Cases[] = {
        {"none laid: the designed one", ";;", ""},
        {"laid as designed", "КНР;3×35;40", ""},
        {"laid larger", ";3×50;", ""},
        {"laid too small", ";3×10;",
         "Строка 6: проложен КНР 3×10 вместо КНР 3×35 по проекту; кабель по проекту проходит, "
         "проложенный — нет: сечение 10 мм2 не проходит по нагреву"},
        {"laid longer", ";;600",
         "Строка 6: проложен КНР 3×35 600 м вместо КНР 3×35 40 м по проекту; кабель по проекту "
         "проходит, проложенный — нет: сечение 35 мм2 не проходит по падению напряжения"},
        {"a laid size that cannot be read", ";3 на 10;",
         "Строка 6: «Кабель, провод › проложен › Кол., число и сечение жил» = «3 на 10»"},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        // Three header rows, the column numbers and a blank line come first, so the only line is
        // the sixth of the file.
        Run("Обозначение кабеля, провода;Трасса;;Кабель, провод;;;;;;Pн, кВт;Примечание\r\n"
            ";Начало;Конец;по проекту;;;проложен;;;;\r\n"
            ";;;Марка;Кол., число и сечение жил;Длина, м;Марка;Кол., число и сечение жил;Длина, "
            "м;;\r\n"
            "1;2;3;4;5;6;7;8;9;10;11\r\n"
            "\r\n"
            "1-1;ГРЩ;Н1;КНР;3×35;40;" +
            Case.Laid + ";30;\r\n");
        // Neither the row of numbers nor the blank line is taken for a line of the journal.
        EXPECT_EQ(Output.Summary.Lines, 1U);
        EXPECT_EQ(Output.Summary.Failed, Case.Error.empty() ? 0U : 1U) << Output.Err;
        // With no error expected this search succeeds on any text; the count of failures above is
        // what holds those cases.
        EXPECT_NE(Output.Err.find(Case.Error), std::string::npos) << Output.Err;
    }
    // A laid cable that differs and passes is said apart from the failures.
    Run("Кабель, провод;;;;;;Pн, кВт\r\nпо проекту;;;проложен;;;\r\n"
        "Марка;Кол., число и сечение жил;Длина, м;Марка;Кол., число и сечение жил;Длина, м;\r\n"
        "КНР;3×35;40;;3×50;;30\r\n");
    EXPECT_EQ(Output.Summary.Failed, 0U) << Output.Err;
    // This notice goes to Out, while the failures above are looked for in Err. The line is the
    // fourth here, as this journal has only its three header rows before it.
    EXPECT_NE(Output.Out.find("Проложено не по проекту и проходит проверку:\n"
                              "  Строка 4: проложен КНР 3×50 вместо КНР 3×35 по проекту\n"),
              std::string::npos)
        << Output.Out;
}

TEST_F(THeaderFormsRun, TheColumnsAreListedAsReadAndAnUnreadSizeOrLoadIsWarnedOf)
{
    // Has to be set before Run, since the options are handed over there and the report is read
    // afterwards.
    Options.Report = Folder / "Journal.html";
    Run("Ток, А;Размер кабеля;Нагрузка;Длина;Примечание\r\n"
        "10;3×2,5;15 кВт;20;запас\r\n");
    // The texts that end in a line break are matched up to the end of their line. The two warnings
    // are matched only as far as the example cell, so what follows it is left open.
    for (const std::string Line : {
             "Столбцы журнала:\n",
             "  «Ток, А» → ток\n",
             "  «Длина» → длина\n",
             "  не прочитаны, переносятся как есть: «Размер кабеля», «Нагрузка», «Примечание»\n",
             "  внимание: столбец «Размер кабеля» не прочитан, а в нём размеры кабеля («3×2,5»)",
             "  внимание: столбец «Нагрузка» не прочитан, а в нём нагрузки («15 кВт»)",
         })
    {
        EXPECT_NE(Output.Out.find(Line), std::string::npos) << Line << Output.Out;
    }
    // A column that is not read is always listed, but the warning depends on its cells: «запас»
    // looks like neither a size nor a load, so «Примечание» gets none.
    EXPECT_EQ(Output.Out.find("«Примечание» не прочитан"), std::string::npos) << Output.Out;
    const std::string Report = TJournalFolder::Read(Options.Report);
    EXPECT_NE(Report.find("<h2>Столбцы журнала</h2>"), std::string::npos);
    // The report must show the same reading of the columns as the console does.
    EXPECT_NE(Report.find("<li>«Ток, А» → ток</li>"), std::string::npos) << Report;
}

} // namespace
