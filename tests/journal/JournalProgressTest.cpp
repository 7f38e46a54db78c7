// How far a run has come, as it tells it, and the threads that read a workbook's sheet
// ahead and deflate its result behind: the same rows, errors and bytes as one thread.

#include "JournalRun.h"
#include "TerminalProgress.h"
#include "xlsx/SharedStrings.h"
#include "xlsx/SheetRowsAhead.h"
#include "xlsx/SheetReader.h"
#include "xlsx/Workbook.h"
#include "xlsx/XmlReader.h"
#include "zip/ZipReader.h"
#include "zip/ZipWriter.h"

#include "JournalTestFiles.h"

#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>
#include <vector>

namespace
{

using namespace std::chrono_literals;

// The journals built below have no brand column, so nothing is looked up in this catalogue; it is
// named so that the run has one to open.
constexpr std::string_view Catalogue = "КНР;Резина;65\r\n";

// A header and Lines lines of UTF-8 CSV.
std::string LongJournal(int Lines)
{
    // The header counts as a record too: 3000 lines make the 3001 records the tests expect.
    std::string Text = "Поз.;Потребитель;Мощность, кВт;Напряжение, В;cos ф;Длина, м\r\n";
    for (int Line = 1; Line <= Lines; ++Line)
    {
        Text += std::to_string(Line) + ";Насос " + std::to_string(Line) + ";" +
                std::to_string(1 + Line % 50) + ";380;0,85;" + std::to_string(5 + Line % 90) +
                "\r\n";
    }
    return Text;
}

// Each test starts from a CSV journal of 3000 lines. Run() checks whatever Options names and
// returns the steps told; a test on a workbook calls Workbook() first, which turns the CSV into
// one and points Options at it.
class TRunProgressTest : public testing::Test
{
public:
    TRunProgressTest()
    {
        Options.Catalogue = Folder.Write("Cables.csv", Catalogue);
        Options.Journal = Folder.Write("Journal.csv", LongJournal(3000));
    }

    // The steps are copied as they come, so that a test can look at them after the run. The vector
    // has no lock: the calls of the callback must not overlap. Exit code and both output streams
    // are dropped.
    std::vector<TJournalProgressStep> Run()
    {
        std::vector<TJournalProgressStep> Steps;
        std::ostringstream Out;
        std::ostringstream Err;
        RunJournal(Options, Out, Err,
                   [&Steps](const TJournalProgressStep& Step) { Steps.push_back(Step); });
        return Steps;
    }

    // The journal as a workbook, as korvel-journal writes one from CSV.
    std::filesystem::path Workbook()
    {
        // The first run writes the CSV out as a workbook, which then becomes the journal. The
        // result needs a new name after that, because a run refuses to write over its own journal.
        Options.Result = Folder.Path() / "Journal.xlsx";
        Run();
        Options.Journal = Options.Result;
        Options.Result = Folder.Path() / "Journal.result.xlsx";
        return Options.Journal;
    }

    TJournalFolder Folder;
    TJournalOptions Options;
};

} // namespace

TEST_F(TRunProgressTest, AWorkbookTellsThePartOfItsSheetReadFromTheStart)
{
    const std::filesystem::path Book = Workbook();
    const TZipReader Zip(Book);
    // The size in the zip's directory is the yardstick for both Size and Read of the steps.
    const std::uint64_t SheetSize = Zip.Find("xl/worksheets/sheet1.xml")->Size;
    const std::vector<TJournalProgressStep> Steps = Run();
    // 3000 / 256 is 11 in whole numbers, so at least 12 steps must come. It is an assertion
    // because front() and back() below need a vector that is not empty.
    ASSERT_GT(Steps.size(), 3000u / 256);
    EXPECT_EQ(Steps.front().Records, 0u);
    // The thread reading ahead must not have run through the sheet before the first step is told.
    EXPECT_LT(Steps.front().Read, SheetSize / 2);
    std::uint64_t Read = 0;
    std::size_t Records = 0;
    // Neither count may go back from one step to the next; equal neighbours pass.
    for (const TJournalProgressStep& Step : Steps)
    {
        EXPECT_EQ(Step.Size, SheetSize) << "known before the first row";
        EXPECT_GE(Step.Read, Read);
        EXPECT_LE(Step.Read, SheetSize);
        EXPECT_GE(Step.Records, Records);
        Read = Step.Read;
        Records = Step.Records;
    }
    EXPECT_TRUE(Steps.back().Done);
    EXPECT_EQ(Steps.back().Read, SheetSize);
    EXPECT_EQ(Steps.back().Records, 3001u);
    // Together with back().Done above, this makes the last step the one and only finished one.
    EXPECT_EQ(std::count_if(Steps.begin(), Steps.end(),
                            [](const TJournalProgressStep& Step) { return Step.Done; }),
              1);
}

TEST_F(TRunProgressTest, ACsvJournalTellsItsRecords)
{
    const std::vector<TJournalProgressStep> Steps = Run();
    ASSERT_GT(Steps.size(), 3000u / 256);
    // A CSV journal has no sheet to measure, so Size and Read stay 0 from the first step to the
    // last and the records alone tell how far the run is.
    for (const TJournalProgressStep& Step : Steps)
    {
        EXPECT_EQ(Step.Size, 0u);
        EXPECT_EQ(Step.Read, 0u);
    }
    EXPECT_TRUE(Steps.back().Done);
    EXPECT_EQ(Steps.back().Records, 3001u);
}

// The time left is the elapsed time multiplied by what is unread and divided by what is read: 30 s
// for 100 of 1000 leaves 30 · 900 / 100 = 270 s, that is 4 min 30 s. With nothing read the
// division has no answer, and with everything read no time is left, so both texts stop at the
// percentage.
TEST(TerminalProgress, ShowsThePartOfTheSheetAndTheTimeLeft)
{
    const struct
    {
        const char* Name;
        // Filled in the order records, read, size, done: {700, 500, 1000, false} is 700 records
        // and half the sheet.
        TJournalProgressStep Step;
        std::chrono::milliseconds Elapsed;
        const char* Expected;
    } Cases[] = {
        {"CSV: the records alone", {512, 0, 0, false}, 3s, "Прочитано строк журнала: 512"},
        {"half the sheet in 2 s",
         {700, 500, 1000, false},
         2s,
         "Прочитано строк журнала: 700, 50 % листа, осталось около 2 с"},
        {"a tenth in 30 s",
         {70, 100, 1000, false},
         30s,
         "Прочитано строк журнала: 70, 10 % листа, осталось около 4 мин 30 с"},
        {"a moment left reads as a second",
         {9, 999, 1000, false},
         10ms,
         "Прочитано строк журнала: 9, 99 % листа, осталось около 1 с"},
        {"nothing read yet: no time to tell",
         {0, 0, 1000, false},
         1s,
         "Прочитано строк журнала: 0, 0 % листа"},
        {"all read", {900, 1000, 1000, false}, 1s, "Прочитано строк журнала: 900, 100 % листа"},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        EXPECT_EQ(TerminalProgressText(Case.Step, Case.Elapsed), Case.Expected);
    }
}

namespace
{

// A row with its own copies of the texts, so that it can still be compared after the reader has
// moved on to later rows.
struct TAheadRow
{
    std::size_t Row = 0;
    std::vector<std::string> Cells;
    // Lets EXPECT_EQ compare whole vectors of rows in one step.
    bool operator==(const TAheadRow&) const = default;
};

// What one reader gave, in a form two readers can be compared by. Rows read before an error stay
// in Rows.
struct TAheadReading
{
    std::vector<TAheadRow> Rows;
    std::string Error; // what ended the reading early
    // Filled after the last row; an error leaves it empty.
    std::vector<std::string> Merged;
};

// A template, so that the reader in place and the one reading ahead go through the same loop; both
// need NextRow and Merged. Only TXmlError becomes part of the reading, and another exception fails
// the test.
template <class TReader> TAheadReading ReadAll(TReader& Reader)
{
    TAheadReading Reading;
    std::size_t Row = 0;
    std::vector<TSheetCell> Cells;
    try
    {
        while (Reader.NextRow(Row, Cells))
        {
            TAheadRow Read{Row, {}};
            for (const TSheetCell& Cell : Cells)
            {
                // The column goes into the text, so that a cell moved sideways is a difference
                // too.
                Read.Cells.push_back(ColumnLetters(Cell.Column) + ":" + std::string(Cell.Text));
            }
            Reading.Rows.push_back(std::move(Read));
        }
        // Merged ranges stand after the rows in a sheet, so they are asked for once NextRow has
        // returned false.
        Reading.Merged = Reader.Merged();
    }
    catch (const TXmlError& Error)
    {
        Reading.Error = Error.what();
    }
    return Reading;
}

// Rows enough for several batches, each row's texts of its own.
std::string ManyRows(std::size_t Rows)
{
    std::string Xml;
    for (std::size_t Row = 1; Row <= Rows; ++Row)
    {
        const std::string Number = std::to_string(Row);
        // Row 7 holds the texts "строка 7" and "7.5". As no two rows are alike, a batch given
        // twice, dropped or overwritten shows up in the comparison.
        Xml.append("<row r=\"").append(Number).append("\"><c t=\"inlineStr\"><is><t>строка ");
        Xml.append(Number).append("</t></is></c><c><v>").append(Number).append(".5</v></c></row>");
    }
    return Xml;
}

} // namespace

// Each sheet is read twice, straight from memory and then from a zip entry through the thread
// reading ahead. The first reading is the expected one, so no error text is written out here.
TEST(SheetRowsAhead, GivesTheRowsAndTheErrorsOfTheSheetReadInPlace)
{
    const struct
    {
        const char* Name;
        std::string Sheet;
    } Cases[] = {
        {"whole, merged ranges after the rows",
         "<worksheet><cols><col min=\"1\" max=\"1\" width=\"9\"/></cols><sheetData>" +
             ManyRows(2000) +
             "</sheetData><mergeCells><mergeCell ref=\"A1:B1\"/></mergeCells></worksheet>"},
        {"rows out of order after many", "<worksheet><sheetData>" + ManyRows(1500) +
                                             "<row r=\"7\"><c><v>1</v></c></row>" + ManyRows(10) +
                                             "</sheetData></worksheet>"},
        {"cut off", "<worksheet><sheetData>" + ManyRows(1200) + "<row><c><v>1"},
        {"no rows", "<worksheet><sheetData/></worksheet>"},
        // A batch's texts short enough to be held in the string itself moved with it.
        {"a batch of short texts", "<worksheet><sheetData><row><c><v>1</v></c><c><v>2.5</v></c>"
                                   "</row></sheetData></worksheet>"},
        {"a last batch of short texts", "<worksheet><sheetData>" + ManyRows(16) +
                                            "<row><c><v>7</v></c></row></sheetData></worksheet>"},
    };
    const TJournalFolder Folder;
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        // Empty, since the sheets hold inline texts and numbers and refer to no shared string.
        const TSharedStrings Strings;
        TXmlReader InPlaceXml{std::string_view(Case.Sheet)};
        TSheetReader InPlace(InPlaceXml, Strings);
        const TAheadReading Expected = ReadAll(InPlace);

        std::ostringstream Zip;
        {
            TZipWriter Writer(Zip);
            Writer.BeginEntry("sheet.xml");
            Writer.Write(Case.Sheet);
            Writer.EndEntry();
            Writer.Finish();
        }
        const std::filesystem::path File = Folder.Write("Sheet.zip", Zip.str());
        TZipReader Reader(File);
        TSheetRowsAhead Ahead(
            std::make_unique<TOpenSheet>(Reader.Open(*Reader.Find("sheet.xml")), Strings));
        const TAheadReading Read = ReadAll(Ahead);
        // For a sheet that ends in an error this also demands the rows before it: the error must
        // not overtake batches still waiting to be handed over.
        EXPECT_EQ(Read.Rows, Expected.Rows);
        EXPECT_EQ(Read.Error, Expected.Error);
        EXPECT_EQ(Read.Merged, Expected.Merged);
        EXPECT_EQ(Ahead.Size(), Case.Sheet.size());
        // A reading ended by an error may stop short of the sheet's end, so the full count is
        // asked of the others alone.
        if (Expected.Error.empty())
        {
            EXPECT_EQ(Ahead.Read(), Case.Sheet.size());
        }
    }
}

// Leaves the reader after 0, 1 and 300 of 20000 rows. Its destructor then has to end a thread that
// still has most of the sheet before it.
TEST(SheetRowsAhead, StopsWhenLeftBeforeTheEnd)
{
    const TJournalFolder Folder;
    const std::string Sheet =
        "<worksheet><sheetData>" + ManyRows(20000) + "</sheetData></worksheet>";
    std::ostringstream Zip;
    {
        TZipWriter Writer(Zip);
        Writer.BeginEntry("sheet.xml");
        Writer.Write(Sheet);
        Writer.EndEntry();
        Writer.Finish();
    }
    const std::filesystem::path File = Folder.Write("Sheet.zip", Zip.str());
    const TSharedStrings Strings;
    TZipReader Reader(File);
    for (int Given : {0, 1, 300})
    {
        SCOPED_TRACE(Given);
        TSheetRowsAhead Ahead(
            std::make_unique<TOpenSheet>(Reader.Open(*Reader.Find("sheet.xml")), Strings));
        std::size_t Row = 0;
        std::vector<TSheetCell> Cells;
        for (int Count = 0; Count < Given; ++Count)
        {
            ASSERT_TRUE(Ahead.NextRow(Row, Cells));
        }
        // Rows are numbered from 1, so the last number equals the count given; with none given Row
        // keeps its 0.
        EXPECT_EQ(Row, static_cast<std::size_t>(Given));
        // Reading ahead has a limit: the thread must not have gone through the whole sheet while
        // few rows were taken.
        EXPECT_LT(Ahead.Read(), Sheet.size());
    } // the next one opens the same file again: the thread must have let it go
}

TEST(ZipWriter, WritesTheSameBytesWhateverTheBlocksAndEndsUnfinishedWithoutWaiting)
{
    std::string Xml;
    for (int Row = 0; Row < 100000; ++Row)
    {
        Xml += "<row r=\"" + std::to_string(Row) + "\"><c><v>" + std::to_string(Row % 977) +
               "</v></c></row>";
    }
    // Writes the same text in pieces of Block bytes and returns the whole archive, so that a
    // difference anywhere in it counts.
    const auto Written = [&Xml](std::size_t Block)
    {
        std::ostringstream Stream;
        TZipWriter Writer(Stream);
        Writer.BeginEntry("sheet.xml");
        for (std::size_t At = 0; At < Xml.size(); At += Block)
        {
            // The block's bytes beyond the given size are none of the entry's.
            std::string Piece = Xml.substr(At, Block);
            // Measured before the tail is added, and from the piece, not from Block, because the
            // last piece is usually shorter.
            const std::size_t Size = Piece.size();
            Piece += "<unused/>";
            Writer.Take(Piece, Size);
        }
        Writer.EndEntry();
        Writer.Finish();
        return Stream.str();
    };
    // The text is about 3.8 MB: one piece here, four of 1 MiB, and over nine hundred of 4093
    // bytes, whose ends fall in the middle of rows.
    const std::string Whole = Written(Xml.size());
    EXPECT_EQ(Written(std::size_t{1} << 20), Whole);
    EXPECT_EQ(Written(4093), Whole);

    // Declared outside the block, so that it outlives the writer and can be examined after the
    // writer's destructor has run.
    std::ostringstream Stream;
    {
        TZipWriter Writer(Stream);
        Writer.BeginEntry("sheet.xml");
        for (int Block = 0; Block < 8; ++Block)
        {
            Writer.Write(Xml);
        }
    } // left unfinished, as a stopped check leaves it
    // These four bytes open a zip's end-of-directory record. Without it a reader cannot take the
    // broken-off file for a whole archive.
    EXPECT_EQ(Stream.str().find("PK\x05\x06"), std::string::npos) << "no directory";
}
