// Whole journals through the program: encodings, separators and quoting as spreadsheets
// write them, columns passed through, bad lines, unusable files and the result's safety.

#include "JournalRun.h"

#include "../DecimalSeparatorGuard.h"
#include "JournalTestFiles.h"
#include "SafeOutputFile.h"
#include "TextEncoding.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

using namespace std::string_literals;

namespace
{

// Two brands are enough: КНР is the one the report tests order, and НРШМ is left out for the case
// of an unknown brand.
constexpr std::string_view Catalogue = "КНР;Резина;65\r\nПВ3;Поливинилхлорид;70\r\n";

// A header and lines, UTF-8, joined by CR LF.
std::string Journal(std::initializer_list<std::string_view> Rows, std::string_view LineEnd = "\r\n")
{
    // Each row gets the line end, the last one too. The rows go in as they are, so a caller writes
    // separators and quotes itself.
    std::string Text;
    for (const std::string_view Row : Rows)
    {
        Text.append(Row);
        Text.append(LineEnd);
    }
    return Text;
}

// UTF-8 text with Cyrillic letters and ASCII only, as UTF-16 without a byte-order mark.
std::string Utf16(std::string_view Utf8, bool BigEndian)
{
    std::string Wide;
    for (std::size_t Pos = 0; Pos < Utf8.size(); ++Pos)
    {
        unsigned Code = static_cast<unsigned char>(Utf8[Pos]);
        // A byte from 0xC0 up opens a two-byte letter, and ++Pos takes its second byte. Т is D0
        // A2: 0x10 shifted by six is 0x400, and with 0x22 it makes 0x0422. Letters of three bytes
        // would come out wrong.
        if (Code >= 0xC0)
        {
            Code = ((Code & 0x1FU) << 6U) | (static_cast<unsigned char>(Utf8[++Pos]) & 0x3FU);
        }
        const char High = static_cast<char>(Code >> 8U);
        const char Low = static_cast<char>(Code & 0xFFU);
        // Т, 0x0422, becomes 22 04 in little-endian order and 04 22 in big-endian order.
        Wide += BigEndian ? High : Low;
        Wide += BigEndian ? Low : High;
    }
    return Wide;
}

// Field Index of each line of a UTF-8 result, split plainly on Separator.
std::vector<std::string> Column(const std::string& Result, std::size_t Index, char Separator = ';')
{
    // Quotes are not looked at: a separator or line break inside a quoted field splits it here.
    // Ask for a field only where the ones before it are free of them, or search the whole text.
    // Element 0 of the answer is the first line, usually the header.
    std::vector<std::string> Values;
    std::size_t Start = 0;
    while (Start < Result.size())
    {
        std::size_t End = Result.find('\n', Start);
        // The last line may come without a line end.
        if (End == std::string::npos)
        {
            End = Result.size();
        }
        std::string Line = Result.substr(Start, End - Start);
        // Drops the CR, so that results with CR LF and with LF give the same values.
        if (!Line.empty() && Line.back() == '\r')
        {
            Line.pop_back();
        }
        std::size_t FieldStart = 0;
        for (std::size_t Field = 0; Field < Index && FieldStart != std::string::npos; ++Field)
        {
            FieldStart = Line.find(Separator, FieldStart);
            // The end marker is kept as it is: adding 1 to npos wraps round to 0, and the search
            // would start again from the first field.
            FieldStart = FieldStart == std::string::npos ? FieldStart : FieldStart + 1;
        }
        Values.push_back(
            FieldStart == std::string::npos
                ? std::string("<none>")
                : Line.substr(FieldStart, Line.find(Separator, FieldStart) - FieldStart));
        Start = End + 1;
    }
    return Values;
}

// Most tests hand bytes to Run(), which writes them as the journal, runs the program and leaves
// the result's bytes in Result. Tests where no result is to appear, or where the journal has
// another name, set Options and call RunOn() themselves. Options last for the whole test, so a
// path set for one run also holds for the next.
class TJournalRunTest : public testing::Test
{
public:
    TJournalRunTest()
    {
        // The catalogue is in Windows-1251 whatever the journal's encoding, so the two are read
        // independently of each other.
        Options.Catalogue = Folder.Write("Cables.csv", Encoded(Catalogue, TEncoding::Cp1251));
    }

    // Writes the journal, runs the program on it, reads the result back.
    TJournalRunOutput Run(std::string_view Bytes)
    {
        Options.Journal = Folder.Write("Journal.csv", Bytes);
        TJournalRunOutput Output = RunOn(Options);
        // An empty Options.Result means the program chose the name itself, so the same rule is
        // asked for the path.
        Result = TJournalFolder::Read(Options.Result.empty() ? DefaultResultPath(Options.Journal)
                                                             : Options.Result);
        return Output;
    }

    TJournalFolder Folder;
    TJournalOptions Options;
    // The raw bytes in the journal's encoding: convert them with ToUtf8 before comparing text.
    // RunOn() does not refresh them.
    std::string Result;
};

// One line is given by power and one by current. 10 kW at 380 V, three phases and cos ф 0,85 is
// 10000 / (√3 · 380 · 0,85) = 17,875 A; the second line's 2,5 A is taken as given.
const std::string SmallJournal = Journal({
    "Поз.;Потребитель;Мощность, кВт;Ток, А;Напряжение, В;cos ф;Длина, м",
    "1;Насос;10;;380;0,85;20",
    "2;Огонь;;2,5;;;10",
});

TEST_F(TJournalRunTest, EachEncodingIsReadAndWrittenBack)
{
    struct TCase
    {
        const char* Name;
        TEncoding Encoding;
    };
    const TCase Cases[] = {
        {"Windows-1251", TEncoding::Cp1251},
        {"UTF-8", TEncoding::Utf8},
        {"UTF-8 with a byte-order mark", TEncoding::Utf8WithBom},
    };
    std::string Expected;
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        std::string Bytes = Encoded(SmallJournal, Case.Encoding);
        if (Case.Encoding == TEncoding::Utf8WithBom)
        {
            // The mark is put before the encoded text here, and cut off again below before the
            // result is turned into UTF-8.
            Bytes.insert(0, Utf8Bom);
        }
        const TJournalRunOutput Output = Run(Bytes);
        EXPECT_EQ(Output.ExitCode, JournalPassed) << Output.Err;
        // The result has a mark exactly when the journal had one.
        EXPECT_EQ(Result.starts_with(Utf8Bom), Case.Encoding == TEncoding::Utf8WithBom);
        // The journal's own bytes come first, unchanged.
        const std::string Header = Bytes.substr(0, Bytes.find("\r\n"));
        // Compared without the line end, because the result's own headings follow on the same
        // line.
        EXPECT_EQ(Result.substr(0, Header.size()), Header);
        const std::string Text =
            ToUtf8(Case.Encoding == TEncoding::Utf8WithBom ? Result.substr(Utf8Bom.size()) : Result,
                   Case.Encoding);
        // The first encoding's text becomes the expected one, so the others must give the same
        // text letter for letter.
        if (Expected.empty())
        {
            Expected = Text;
        }
        EXPECT_EQ(Text, Expected);
    }
    // The journal has seven columns, 0 to 6, so the results begin at 7 with the calculated
    // current. The final cross-section is the eighth result, at 14, and what decided it is the
    // ninth, at 15.
    EXPECT_EQ(Column(Expected, 7),
              (std::vector<std::string>{"Ток расчётный, А", "17,875", "2,500"}));
    EXPECT_EQ(Column(Expected, 14), (std::vector<std::string>{"Сечение итоговое, мм2", "6", "1"}));
    EXPECT_EQ(Column(Expected, 15), (std::vector<std::string>{"Определило", "нагрев", "нагрев"}));
}

TEST_F(TJournalRunTest, SeparatorsDecimalMarksAndLineEndsStayTheJournals)
{
    struct TCase
    {
        const char* Name;
        std::string Journal;
        char Separator;
        std::string_view LineEnd;
        // The first result column, which equals the number of columns in the journal's header.
        std::size_t CurrentField;
        std::string_view Current;
    };
    const TCase Cases[] = {
        {"semicolons, commas, CR LF",
         Journal({"Мощность, кВт;Напряжение, В;cos ф;Длина, м", "10;380;0,85;20"}), ';', "\r\n", 4,
         "17,875"},
        {"semicolons, points, LF",
         Journal({"Мощность, кВт;Напряжение, В;cos ф;Длина, м", "10;380;0.85;20"}, "\n"), ';', "\n",
         4, "17.875"},
        {"tabs", Journal({"Мощность, кВт\tcos ф\tДлина, м", "10\t0,85\t20"}), '\t', "\r\n", 3,
         "17,875"},
        {"commas between fields, points in numbers",
         Journal({"\"Мощность, кВт\",cos ф,\"Длина, м\"", "10,0.85,20"}), ',', "\r\n", 3, "17.875"},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        const std::string Bytes = Encoded(Case.Journal, TEncoding::Cp1251);
        EXPECT_EQ(Run(Bytes).ExitCode, JournalPassed);
        const std::string Text = ToUtf8(Result, TEncoding::Cp1251);
        EXPECT_EQ(Column(Text, Case.CurrentField, Case.Separator).at(1), Case.Current);
        // Starts at the first CR or LF, so a CR LF written in place of a lone LF fails as well.
        EXPECT_EQ(Text.substr(Text.find_first_of("\r\n"), Case.LineEnd.size()), Case.LineEnd);
    }
}

TEST_F(TJournalRunTest, QuotedAndUnknownColumnsPassThroughUnchanged)
{
    // The second record runs over two lines of the file because of the break inside its quotes. It
    // also has a separator and doubled quotes inside a field, while the third has single quotes,
    // which do not quote anything.
    const std::string Bytes =
        Encoded(Journal({"Примечание;Потребитель;Ток, А;Длина, м;Ещё",
                         "\"см. лист 3; \"\"А\"\"\";\"Насос\r\nрезервный\";10;20;x y",
                         "'одинарные';Вентилятор;5;20;"}),
                TEncoding::Cp1251);
    EXPECT_EQ(Run(Bytes).ExitCode, JournalPassed);
    const std::string Text = ToUtf8(Result, TEncoding::Cp1251);
    // Searched in the whole text, as Column() would split inside the quotes. The fields must come
    // back with their quotes as written, and the results follow the last of them.
    EXPECT_NE(Text.find("\"см. лист 3; \"\"А\"\"\";\"Насос\r\nрезервный\";10;20;x y;10,000;"),
              std::string::npos)
        << Text;
    EXPECT_NE(Text.find("'одинарные';Вентилятор;5;20;;5,000;"), std::string::npos) << Text;
    // rfind with position 0 looks at the very start, so this asks for the header to be the first
    // thing in the result.
    EXPECT_EQ(Text.rfind("Примечание;Потребитель;Ток, А;Длина, м;Ещё;Ток расчётный, А;", 0), 0U);
}

TEST_F(TJournalRunTest, TitlesHeadingsAndBlankRowsArePassedAndNotCounted)
{
    const std::string Bytes =
        Encoded(Journal({"Кабельный журнал т/х «Пример»", "", "Поз.;Потребитель;Ток, А;Длина, м",
                         ";Машинное отделение;;", "1;Насос;10;20", ";;;"}),
                TEncoding::Cp1251);
    const TJournalRunOutput Output = Run(Bytes);
    EXPECT_EQ(Output.ExitCode, JournalPassed) << Output.Err;
    // Of six rows only the pump's is a cable: the title, the empty row, the header, the room's
    // heading and the row of bare separators are not counted.
    EXPECT_EQ(Output.Summary.Lines, 1U);
    const std::string Text = ToUtf8(Result, TEncoding::Cp1251);
    // Rows above the header are copied as they are, with no empty result fields added.
    EXPECT_EQ(Text.rfind("Кабельный журнал т/х «Пример»\r\n\r\nПоз.;", 0), 0U) << Text;
    // Below the header a heading is filled up with empty results: 4 journal fields and 10 of the
    // results, hence 13 separators.
    EXPECT_NE(Text.find("\r\n;Машинное отделение;;;;;;;;;;;;\r\n1;Насос;10;20;10,000;"),
              std::string::npos)
        << Text;
}

TEST_F(TJournalRunTest, EachBadLineSaysWhereAndWhyWhileTheOthersAreComputed)
{
    struct TCase
    {
        const char* Name;
        std::string Line;
        std::string Message; // the start of the error column
    };
    const TCase Cases[] = {
        {"a number that is not one", "38O;переменный;3;10;;;;20",
         "Строка 3: «U, В» = «38O» — не число"},
        {"an unknown word", "380;перменный;3;10;;;;20",
         "Строка 3: «Род тока» = «перменный» — ожидается «переменный»"},
        {"power and current both", "380;;;10;4;;;20",
         "Строка 3: заданы и мощность, и ток: оставьте одно из двух"},
        {"neither", "380;;;;;;;20", "Строка 3: не задана ни мощность, ни ток"},
        {"a negative load", "380;;;-10;;;;20",
         "Строка 3: «Мощность, кВт» = «-10» — нагрузка не может быть отрицательной"},
        {"a power factor above 1", "380;;;10;;1,2;;20", "Строка 3: «cos ф» = «1,2» — ожидается"},
        {"zero volts", "0;;;10;;;;20", "Строка 3: «U, В» = «0» — напряжение должно быть больше 0"},
        {"a brand the catalogue lacks", "380;;;10;;;НРШМ;20",
         "Строка 3: марка «НРШМ» не найдена в каталоге «Cables.csv»"},
        {"no length", "380;;;10;;;;",
         "Строка 3: не задана длина — падение напряжения не проверено"},
        {"a bad length", "380;;;10;;;;двадцать",
         "Строка 3: «Длина, м» = «двадцать» — ожидается длина в метрах, больше 0"},
        {"several at once", "x;y;3;10;;;;20",
         "Строка 3: «U, В» = «x» — не число; «Род тока» = «y» — ожидается"},
        {"an unclosed quote", "380;;;\"10;;;;20", "Строка 3: кавычка открыта и не закрыта"},
        {"more fields than the header", "380;;;10;;;;20;лишнее",
         "Строка 3: в строке больше полей, чем столбцов в заголовке (9 вместо 8)"},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        const std::string Bytes =
            Encoded(Journal({"U, В;Род тока;Фазы;Мощность, кВт;Ток, А;cos ф;Марка кабеля;Длина, м",
                             "380;;;5;;;;20", Case.Line, "380;;;7;;;;20"}),
                    TEncoding::Cp1251);
        const TJournalRunOutput Output = Run(Bytes);
        EXPECT_EQ(Output.ExitCode, JournalLinesFailed);
        // Three lines also in the case of the unclosed quote: the open field must not swallow the
        // good line after it.
        EXPECT_EQ(Output.Summary.Lines, 3U);
        EXPECT_EQ(Output.Summary.Failed, 1U);
        // The error is the tenth result column: 8 of the journal and 9 results before it give 17.
        const std::vector<std::string> Errors = Column(ToUtf8(Result, TEncoding::Cp1251), 17);
        EXPECT_EQ(Errors.at(1), "");
        EXPECT_EQ(Errors.at(3), "");
        const std::string Text = ToUtf8(Result, TEncoding::Cp1251);
        // The message is looked for in the whole text, not in its column, because several faults
        // are joined with "; ", the separator Column() splits on.
        EXPECT_NE(Text.find(Case.Message), std::string::npos) << Text;
        EXPECT_NE(Output.Err.find(Case.Message), std::string::npos) << Output.Err;
    }
}

// Three cores at 60 °С: one 240 mm2 cable carries 0.7 · 290 = 203 A, two 406 A; two of
// 185 mm2 only 350 A.
TEST_F(TJournalRunTest, ALoadTooBigForOneCableKeepsItsCurrentAndPower)
{
    // No voltage, phases or power factor are given, so the run's own assumptions apply.
    Run(Encoded(Journal({"Ток, А;Длина, м", "400;20"}), TEncoding::Cp1251));
    const std::string Text = ToUtf8(Result, TEncoding::Cp1251);
    EXPECT_EQ(Column(Text, 2).at(1), "400,000");
    // √3 · 380 V · 400 A = 263,272 kW: the power is worked out from the current with cos ф 1,
    // although no single cable carries the load.
    EXPECT_EQ(Column(Text, 3).at(1), "263,272");
    EXPECT_EQ(Column(Text, 4).at(1), "");
    EXPECT_NE(Text.find("Строка 2: Недопустимо большая нагрузка на кабель; нужно 2 кабеля по "
                        "240 мм2"),
              std::string::npos)
        << Text;
}

// A cell of a megabyte is quoted by its first 60 characters, in the result and on the error
// stream alike.
TEST_F(TJournalRunTest, ALongValueIsQuotedByItsBeginning)
{
    // Half a million letters of two bytes each make a million bytes of UTF-8. Windows-1251, in
    // which the journal is written, takes one byte for each.
    std::string Long;
    for (int Count = 0; Count < 500'000; ++Count)
    {
        Long += "Я";
    }
    std::string Sixty;
    // Sixty letters are 120 bytes here: the cut goes by characters, not by bytes.
    for (std::size_t Count = 0; Count < 60; ++Count)
    {
        Sixty += "Я";
    }
    struct TCase
    {
        const char* Name;
        std::string Journal;
        std::string Message;
    };
    const TCase Cases[] = {
        {"a number", Journal({"Ток, А;U, В;Длина, м", "10;" + Long + ";20"}),
         "Строка 2: «U, В» = «" + Sixty + "…» — не число"},
        {"a brand", Journal({"Ток, А;Марка кабеля;Длина, м", "10;" + Long + ";20"}),
         "Строка 2: марка «" + Sixty + "…» не найдена"},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        const TJournalRunOutput Output = Run(Encoded(Case.Journal, TEncoding::Cp1251));
        // Three journal columns and nine results stand before the error, so it is field 12.
        const std::string Error = Column(ToUtf8(Result, TEncoding::Cp1251), 12).at(1);
        EXPECT_EQ(Error.rfind(Case.Message, 0), 0U) << Error.substr(0, 300);
        // Sizes are in bytes: 120 for the quoted letters leave room for the words around them, but
        // none for the value itself.
        EXPECT_LT(Error.size(), 400U);
        EXPECT_NE(Output.Err.find(Case.Message), std::string::npos);
        EXPECT_LT(Output.Err.size(), 800U);
    }
}

TEST_F(TJournalRunTest, ExtraFieldsAreKeptAfterTheResults)
{
    Run(Encoded(Journal({"Ток, А;Длина, м", "10;20;лишнее"}), TEncoding::Cp1251));
    const std::string Text = ToUtf8(Result, TEncoding::Cp1251);
    // The extra field makes the line fail, so its nine results before the error stay empty. After
    // the two journal fields come ten separators and then the quoted message.
    EXPECT_NE(Text.find("10;20;;;;;;;;;;\"Строка 2: в строке больше полей"), std::string::npos)
        << Text;
    // The third field has no heading, so it goes behind all the results, where it cannot push them
    // out from under theirs.
    EXPECT_TRUE(Text.ends_with(";лишнее\r\n")) << Text;
}

// A line shorter than the header (a spreadsheet drops a row's empty last cells) gets its
// missing fields as empty ones, so that its results stand under their headings.
TEST_F(TJournalRunTest, AShortLineIsPaddedToTheHeader)
{
    // The header has four columns. The first line lacks two fields, the second three, and the
    // quotes round 10 must survive the filling up.
    Run(Encoded(Journal({"Ток, А;Длина, м;Примечание;Ещё", "\"10\";20", "5"}), TEncoding::Cp1251));
    const std::string Text = ToUtf8(Result, TEncoding::Cp1251);
    EXPECT_NE(Text.find("\r\n\"10\";20;;;10,000;"), std::string::npos) << Text;
    // The current is still written for a line that gives nothing else, not even a length.
    EXPECT_NE(Text.find("\r\n5;;;;5,000;"), std::string::npos) << Text;
}

TEST_F(TJournalRunTest, AFileThatCannotBeUsedIsNamedAndNothingIsWritten)
{
    struct TCase
    {
        const char* Name;
        // A std::string, because the UTF-16 case holds zero bytes: its literal has the s suffix,
        // without which the text would end at the first of them.
        std::string Bytes;
        std::string Message;
    };
    const TCase Cases[] = {
        {"empty", "", "Journal.csv»: файл пуст."},
        {"no header", Encoded(Journal({"Поз.;Потребитель", "1;Насос"}), TEncoding::Cp1251),
         "Journal.csv»: нет строки заголовка: ни в одной из первых 50 строк нет столбца "
         "«Мощность, кВт» или «Ток, А»."},
        {"UTF-16", "\xFF\xFEP\0;\0"s, "Journal.csv»: текст в кодировке UTF-16 не читается"},
        {"UTF-16 without a byte-order mark", Utf16(Journal({"Ток, А;Длина, м", "1;2"}), false),
         "Journal.csv»: текст в кодировке UTF-16 не читается"},
        {"big-endian UTF-16 without a byte-order mark",
         Utf16(Journal({"Ток, А;Длина, м", "1;2"}), true),
         "Journal.csv»: текст в кодировке UTF-16 не читается"},
        {"a column twice", Encoded(Journal({"Ток, А;Длина;Длина, м", "1;2;3"}), TEncoding::Cp1251),
         "Journal.csv»: столбец «Длина, м» встречается в заголовке дважды: «Длина» (столбец 2) "
         "и «Длина, м» (столбец 3)."},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        // RunOn() is called directly, since Run() would go on to read a result that must not exist
        // here.
        Options.Journal = Folder.Write("Journal.csv", Case.Bytes);
        const TJournalRunOutput Output = RunOn(Options);
        EXPECT_EQ(Output.ExitCode, JournalUnusable);
        EXPECT_NE(Output.Err.find(Case.Message), std::string::npos) << Output.Err;
        // The folder holds just the two input files: no result was begun and no temporary file is
        // left.
        EXPECT_EQ(Folder.Names(), (std::vector<std::string>{"Cables.csv", "Journal.csv"}));
    }
}

// Three runs that differ in what is missing: the journal, a catalogue named in the options, and a
// catalogue not named at all. The first two stop the run, the last brings a message and the lines
// are computed.
TEST_F(TJournalRunTest, AMissingJournalOrCatalogueIsNamed)
{
    Options.Journal = Folder / "Нет.csv";
    TJournalRunOutput Output = RunOn(Options);
    EXPECT_EQ(Output.ExitCode, JournalUnusable);
    EXPECT_NE(Output.Err.find("Нет.csv»: нет такого файла."), std::string::npos) << Output.Err;

    // The journal exists from here on, so the failure can come from the catalogue alone.
    Options.Journal = Folder.Write("Journal.csv", Encoded(SmallJournal, TEncoding::Cp1251));
    Options.Catalogue = Folder / "Каталог.csv";
    Output = RunOn(Options);
    EXPECT_EQ(Output.ExitCode, JournalUnusable);
    EXPECT_NE(Output.Err.find("Каталог.csv"), std::string::npos) << Output.Err;

    // Without a catalogue named or found, lines without a brand are still computed.
    Options.Catalogue.clear();
    // The Cables.csv that the fixture wrote beside the journal is not picked up by itself: it
    // counts only when named. A passed run may thus still write to the error stream.
    Output = RunOn(Options);
    EXPECT_EQ(Output.ExitCode, JournalPassed);
    EXPECT_NE(Output.Err.find("Каталог марок кабелей «Cables.csv» не найден"), std::string::npos)
        << Output.Err;
}

TEST_F(TJournalRunTest, TheJournalIsNeverOverwritten)
{
    const std::string Bytes = Encoded(SmallJournal, TEncoding::Cp1251);
    Options.Journal = Folder.Write("Journal.csv", Bytes);
    // The folder has to exist, or the path through "sub/.." would lead nowhere on some systems.
    std::filesystem::create_directory(Folder / "sub");
    // Different texts for one file, so comparing the paths as strings would not be enough.
    std::vector<std::filesystem::path> Spellings = {Folder / "Journal.csv",
                                                    Folder / "sub" / ".." / "Journal.csv"};
    // Where the system makes links (not every Windows does): through one.
    std::error_code NoLinks;
    // With an error code the call does not throw, and where links are refused the test goes on
    // with the other two spellings.
    std::filesystem::create_symlink(Folder / "Journal.csv", Folder / "link.csv", NoLinks);
    if (!NoLinks)
    {
        Spellings.push_back(Folder / "link.csv");
    }
    for (const std::filesystem::path& Same : Spellings)
    {
        SCOPED_TRACE(Same.string());
        Options.Result = Same;
        const TJournalRunOutput Output = RunOn(Options);
        EXPECT_EQ(Output.ExitCode, JournalUnusable);
        EXPECT_NE(Output.Err.find("это сам журнал"), std::string::npos) << Output.Err;
        // The refusal must come before the journal is opened for writing; its bytes are compared,
        // not just the exit code.
        EXPECT_EQ(TJournalFolder::Read(Options.Journal), Bytes);
    }
    // The result goes back to its default name, so that the report's path is the one that clashes.
    Options.Result.clear();
    Options.Report = Options.Journal;
    EXPECT_EQ(RunOn(Options).ExitCode, JournalUnusable);
    EXPECT_EQ(TJournalFolder::Read(Options.Journal), Bytes);
}

TEST_F(TJournalRunTest, AResultAppearsWholeOrNotAtAll)
{
    // An earlier result is replaced as a whole, and no temporary file stays behind.
    Options.Result = Folder.Write("Result.csv", "old result, longer than the new one will be" +
                                                    std::string(100000, '.'));
    // The new result is far shorter than the hundred thousand bytes it replaces.
    EXPECT_EQ(Run(Encoded(SmallJournal, TEncoding::Cp1251)).ExitCode, JournalPassed);
    EXPECT_EQ(Result.find("old result"), std::string::npos);
    EXPECT_EQ(Folder.Names(),
              (std::vector<std::string>{"Cables.csv", "Journal.csv", "Result.csv"}));

    // A run that cannot finish leaves the earlier result as it was.
    const std::string Before = TJournalFolder::Read(Options.Result);
    // Both headings stand for the current, so the header is refused, as a column given twice.
    Options.Journal =
        Folder.Write("Journal.csv", Encoded(Journal({"Ток, А;Ток", "1;2"}), TEncoding::Cp1251));
    EXPECT_EQ(RunOn(Options).ExitCode, JournalUnusable);
    // The earlier result survives a failed run byte for byte.
    EXPECT_EQ(TJournalFolder::Read(Options.Result), Before);
    EXPECT_EQ(Folder.Names(),
              (std::vector<std::string>{"Cables.csv", "Journal.csv", "Result.csv"}));

    // A result that cannot be created is named.
    Options.Journal = Folder.Write("Journal.csv", Encoded(SmallJournal, TEncoding::Cp1251));
    // The program does not create the missing folder: the run ends as unusable and the message
    // gives the path.
    Options.Result = Folder / "нет такой папки" / "Result.csv";
    const TJournalRunOutput Output = RunOn(Options);
    EXPECT_EQ(Output.ExitCode, JournalUnusable);
    EXPECT_NE(Output.Err.find("«" + PathText(Options.Result) + "»"), std::string::npos)
        << Output.Err;
}

// The result of the first run becomes the journal of the second. Its result columns must be
// recognised and filled anew; if they were passed through as unknown ones, a second set would
// follow them and the bytes would differ.
TEST_F(TJournalRunTest, AResultCheckedAgainGetsFreshResultsNotASecondSet)
{
    EXPECT_EQ(Run(Encoded(SmallJournal, TEncoding::Cp1251)).ExitCode, JournalPassed);
    const std::string First = Result;
    Options.Journal = Folder.Write("Again.csv", First);
    Options.Result = Folder / "Again.result.csv";
    EXPECT_EQ(RunOn(Options).ExitCode, JournalPassed);
    EXPECT_EQ(TJournalFolder::Read(Options.Result), First);
}

// One run gives the report, and the rest looks for pieces of its HTML. The four lines are chosen
// to differ: a plain one, two cables to a feeder with the brand in small letters, one without a
// brand, and one whose given cross-section is too small.
TEST_F(TJournalRunTest, TheReportSumsUpAndMarksTheFailedLines)
{
    Options.Report = Folder / "Report.html";
    // The angle brackets, here and in the first consumer's name, must reach the report as &lt; and
    // &gt;, not as tags.
    Options.Project = "Буксир <проект 1>";
    Options.Revision = "2";
    const std::string_view Header =
        "Поз.;Потребитель;Ток, А;Марка кабеля;Кабелей в фидере;Длина, м;Сечение, мм2;Число жил";
    const std::string Bytes = Encoded(
        Journal({"Кабельный журнал;;;;;;", Header, "1;Насос <резервный>;20;КНР;1;20;;3",
                 "2;Насос 2;20;кнр;2;15;;3", "3;Огонь;2;;;30;;3", "4;Прожектор;20;КНР;;50;1;3"}),
        TEncoding::Cp1251);
    const TJournalRunOutput Output = Run(Bytes);
    EXPECT_EQ(Output.ExitCode, JournalLinesFailed);
    const std::string Report = ReportAsRead(TJournalFolder::Read(Options.Report));
    EXPECT_EQ(Report.rfind("<!DOCTYPE html>", 0), 0U);
    EXPECT_NE(Report.find("size: A4 landscape"), std::string::npos);
    EXPECT_NE(Report.find("\"Лист \" counter(page) \" из \" counter(pages)"), std::string::npos);
    // The document's particulars: the journal's name without its folder, the title row.
    EXPECT_EQ(Report.find(Folder.Path().string()), std::string::npos);
    EXPECT_NE(Report.find("<tr><td>Журнал</td><td>Journal.csv</td></tr>"), std::string::npos);
    EXPECT_NE(Report.find("<tr><td>Судно, проект</td><td>Буксир &lt;проект 1&gt;</td></tr>"),
              std::string::npos);
    EXPECT_NE(Report.find("<tr><td>Из заголовка журнала</td><td>Кабельный журнал</td></tr>"),
              std::string::npos);
    EXPECT_NE(Report.find("<tr><td>Проверено строк</td><td class=\"n\">4</td></tr>"),
              std::string::npos);
    EXPECT_NE(Report.find("<tr><td>Не прошли проверку</td><td class=\"n failed\">1</td></tr>"),
              std::string::npos);
    // КНР of three cores, 6 mm2: 20 m, and 50 m in place of the given 1 mm2 that fails;
    // two cables of 2.5 mm2 (2 · 0.7 · 17 = 23.8 A), 2 × 15 m.
    EXPECT_NE(Report.find("<tr><td>КНР</td><td class=\"n\">3×6</td><td class=\"n\">70,0</td>"
                          "<td class=\"n\">2</td><td class=\"n\">50,0</td></tr>"),
              std::string::npos)
        << Report;
    // The journal spells this brand "кнр", yet it is listed under the catalogue's КНР. Two cables
    // of 15 m make the 30,0 m.
    EXPECT_NE(Report.find("<tr><td>КНР</td><td class=\"n\">3×2,5</td><td class=\"n\">30,0</td>"),
              std::string::npos)
        << Report;
    // A line without a brand is no item to order.
    EXPECT_NE(Report.find("<h2>Марка не указана — к заказу не готово</h2>"), std::string::npos);
    EXPECT_NE(Report.find("<tr><td>Без марки, жила 60 °С</td><td class=\"n\">3×1</td>"),
              std::string::npos)
        << Report;
    // Both searches must stop at the same place: the first row without a brand is the one that
    // names the core temperature.
    EXPECT_EQ(Report.find("<tr><td>Без марки"), Report.find("<tr><td>Без марки, жила 60 °С</td>"));
    // The line to change, what it was and what to order instead.
    EXPECT_NE(Report.find("<td>КНР 3×1 (задано)</td><td>КНР 3×6</td>"), std::string::npos)
        << Report;
    EXPECT_NE(Report.find(">1 (задано) → 6<"), std::string::npos);
    EXPECT_NE(Report.find("<td>2 × КНР 3×2,5</td>"), std::string::npos);
    EXPECT_NE(Report.find("Насос &lt;резервный&gt;"), std::string::npos);
    EXPECT_NE(Report.find("<tr class=\"fail\"><td class=\"n\">6</td>"), std::string::npos);
    EXPECT_NE(Report.find("<small class=\"over\">"), std::string::npos); // the overload
    // A note under a table is printed on one page with the table's last row, never alone.
    for (const char* Note : {"Длина к заказу — сумма", "Выберите марку кабеля"})
    {
        // Finds the note, then the last closing group opened before it. The group must lie in the
        // same table as the note, and both must meet the same closing tag next, which proves that
        // the note is inside the group. The style rule below is what keeps such a group on one
        // page.
        const std::size_t At = Report.find(Note);
        ASSERT_NE(At, std::string::npos) << Note;
        const std::size_t Group = Report.rfind("<tbody class=\"end\">\n<tr", At);
        ASSERT_NE(Group, std::string::npos) << Note;
        EXPECT_GT(Group, Report.rfind("<table", At)) << Note;
        EXPECT_EQ(Report.find("</tbody>", Group), Report.find("</tbody>", At)) << Note;
    }
    EXPECT_NE(Report.find("tbody.end { break-inside: avoid; }"), std::string::npos);
    // With no result named, it was written beside the journal under the default name.
    EXPECT_EQ(Folder.Names(), (std::vector<std::string>{"Cables.csv", "Journal.csv",
                                                        "Journal.result.csv", "Report.html"}));
}

// The short-circuit and protection columns: their results after «Ошибка», their bad values
// named, and a result checked again.
TEST_F(TJournalRunTest, TheFaultColumnsAreCheckedAndTheirResultsWritten)
{
    const std::string Header = "Ток, А;Материал изоляции;Длина, м;Ток КЗ, кА;Время отключения, "
                               "с;Защита, А;Тип защиты;k";
    // The cases in order: a short-circuit current with its time, a fuse asked for without a
    // rating, a given 25 A breaker, a given k, and a line with five bad values, which is the
    // reason for the exit code.
    const TJournalRunOutput Output = Run(Encoded(
        Journal({Header, "10;ПВХ;20;10;0,1;;;", "17,875;ПВХ;20;;;;ПР;", "17,875;ПВХ;20;;;25;АВ;",
                 "10;;20;10;0,1;;;115", "10;ПВХ;20;-5;0;сорок;рубильник;0"}),
        TEncoding::Cp1251));
    EXPECT_EQ(Output.ExitCode, JournalLinesFailed);
    EXPECT_EQ(Output.Summary.ByShortCircuit, 2U);
    // Only the breaker the journal gives sets a cable; the others are proposed.
    EXPECT_EQ(Output.Summary.ByProtection, 1U);
    EXPECT_NE(Output.Out.find("ток КЗ: 2, защита: 1"), std::string::npos) << Output.Out;
    const std::string Text = ToUtf8(Result, TEncoding::Cp1251);
    // Splitting on the line feed with index 0 gives whole lines without their CR. It works because
    // no field here has a line break inside.
    const std::vector<std::string> Lines = Column(Text, 0, '\n');
    ASSERT_GE(Lines.size(), 6U);
    EXPECT_NE(
        Lines[0].find(";Определило;Ошибка;k принятый;Сечение по КЗ, мм2;Ток аппарата "
                      "защиты, А;Iz, А;Выбор защиты;Ток КЗ в конце мин., кА;Ток КЗ от фидера, кА;"
                      "Замечание"),
        std::string::npos)
        << Lines[0];
    // «Сечение итоговое», «Определило», «Ошибка», «k», «Сечение по КЗ», «Защита», «Iz»,
    // «Выбор защиты», «Ток КЗ в конце мин.»: Z_s = 1,05·380/(√3·10 кА) = 23,04 мОм (R 2,29,
    // X 22,93), 20 m of 35 mm² at 160 °C add R 16,35 and X 1,6 mОм: 0,95·380/(2·30,8) = 5,86 кА.
    EXPECT_TRUE(Lines[1].ends_with(";35;ток КЗ;;122,19;35;10;60,90;предложена;5,860;;"))
        << Lines[1];
    // A 20 A fuse would need 22.07 A: it is not proposed, and the cable stays at 6 mm².
    EXPECT_TRUE(Lines[2].ends_with(";6;нагрев;;;;;20,30;не предложена: в ряду предохранителей "
                                   "нет тока от Iб до Iz (17,9…20,3 А);;;"))
        << Lines[2];
    // The breaker given is 25 A. The 6 mm² cable of the line before carries 20,30 A, less than
    // that, so the section goes up to 10 mm² with 28,00 A. Without a short-circuit current its
    // columns stay empty.
    EXPECT_TRUE(Lines[3].ends_with(";10;защита;;;;25;28,00;задана;;;")) << Lines[3];
    // The journal's own k of 115 is used although no insulation is named. 10 kA for 0,1 s needs
    // 10000 · √0,1 / 115 = 27,5 mm², and the next size is 35. With the k of 122,19 in the first
    // line it is 25,9 mm² and comes to 35 as well.
    EXPECT_TRUE(Lines[4].ends_with(";35;ток КЗ;;115,00;35;10;60,90;предложена;4,989;;"))
        << Lines[4];
    // All five bad values of one line are named, not just the first. The line number stands before
    // the first message alone.
    for (const char* Message :
         {"Строка 6: «Ток КЗ, кА» = «-5» — ожидается ток КЗ в килоамперах, больше 0",
          "«Время отключения, с» = «0» — ожидается время в секундах, больше 0",
          "«Защита, А» = «сорок» — ожидается ток защиты в амперах, больше 0",
          "«Тип защиты» = «рубильник» — ожидается «автомат»",
          "«k» = «0» — ожидается число, больше 0"})
    {
        EXPECT_NE(Output.Err.find(Message), std::string::npos) << Message << "\n" << Output.Err;
    }

    // The result checked again comes back the same.
    const std::string First = Result;
    // The failed line goes through again too: its error must be written afresh, not added to the
    // old one.
    Options.Journal = Folder.Write("Again.csv", First);
    Options.Result = Folder / "Again.result.csv";
    RunOn(Options);
    EXPECT_EQ(TJournalFolder::Read(Options.Result), First);
}

// A journal with decimal points gets a report with decimal points only.
TEST_F(TJournalRunTest, TheReportKeepsTheJournalsDecimalMark)
{
    Options.Report = Folder / "Report.html";
    // The numbers in the journal have points, and that decides the mark in the report.
    Run(Encoded(Journal({"Мощность, кВт;Длина, м;Сечение, мм2", "2.5;10.5;", "20;40;2.5"}),
                TEncoding::Cp1251));
    const std::string Report = ReportAsRead(TJournalFolder::Read(Options.Report));
    // 2.5 kW at 380 V, three phases: 3.798 A.
    EXPECT_NE(Report.find(">3.798<"), std::string::npos) << Report;
    const std::size_t Body = Report.find("<body>");
    // The search begins at the body, since the style sheet before it has commas of its own. A
    // comma with a digit on both sides is a decimal comma; commas in sentences pass.
    for (std::size_t Pos = Report.find(',', Body); Pos != std::string::npos;
         Pos = Report.find(',', Pos + 1))
    {
        // The cast is needed because bytes of Cyrillic letters can be negative as char, which
        // isdigit must not be given.
        EXPECT_FALSE(std::isdigit(static_cast<unsigned char>(Report[Pos - 1])) != 0 &&
                     std::isdigit(static_cast<unsigned char>(Report[Pos + 1])) != 0)
            << Report.substr(Pos - 40, 80);
    }
}

} // namespace

// The journal window runs the journal on a worker thread while its own thread formats
// with the regional separator: the run must neither change that separator nor depend on it.
TEST_F(TJournalRunTest, TheRunNeitherChangesNorFollowsTheRegionalSeparator)
{
    Options.Journal = Folder.Write("Journal.csv", SmallJournal);
    std::string Expected;
    // The last mark is neither a point nor a comma and takes more than one byte, so a number
    // written with it would stand out in the result.
    for (const char* Regional : {",", ".", "·"})
    {
        SCOPED_TRACE(Regional);
        const TDecimalSeparatorGuard Guard(Regional);
        std::vector<std::string> SeenDuringRun;
        std::ostringstream Out;
        std::ostringstream Err;
        // Looks at the separator in the middle of the run. A look after it would miss a run that
        // changed the separator and put it back.
        const TJournalProgress Progress = [&SeenDuringRun](const TJournalProgressStep&)
        { SeenDuringRun.push_back(DecimalSeparator()); };
        EXPECT_EQ(RunJournal(Options, Out, Err, Progress), JournalPassed) << Err.str();
        // Without this a run that told no progress would pass the loop below unexamined.
        ASSERT_FALSE(SeenDuringRun.empty());
        for (const std::string& Seen : SeenDuringRun)
        {
            EXPECT_EQ(Seen, Regional);
        }
        const std::string Written = TJournalFolder::Read(DefaultResultPath(Options.Journal));
        // The first turn's file is the expected one; the other separators must give the same
        // bytes, since the mark is to come from the journal.
        if (Expected.empty())
        {
            Expected = Written;
        }
        EXPECT_EQ(Written, Expected);
    }
}
