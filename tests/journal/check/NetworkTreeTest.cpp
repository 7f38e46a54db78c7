// Small networks worked by hand. Every line is a 220 V direct-current line at 20 °C, so
// that its drop is 2·I·L·R20 / 220 V with R20 of IEC 60228 (10 mm² 1.83, 4 mm² 4.61,
// 2.5 mm² 7.41, 1.5 mm² 12.1 Ω/km): the sums can be read off the table below.

#include "BoardNames.h"
#include "NetworkTree.h"
#include "SourceNames.h"
#include "TextEncoding.h"
#include "SectionCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace
{

// Small supply networks are entered as tables of lines, and the sums, paths and messages that the
// network tree works out for them are compared with values worked out by hand. A table goes
// through Built, which numbers the rows, keys the names, computes each line's own drop and then
// builds the tree; the tests read the outcome back by row number. The expected drops come from
// Percent, which does not use VoltageDrop, so the two calculations check each other. The last test
// leaves the tree aside and checks the names: the keys that join lines into a network and the
// cheaper-to-compare signatures that must agree with them.
struct TLineCase
{
    // Lets a table row stop after the cross-section. The defaults are positional, so a row with
    // its own limit must also write Given and Voltage: {"ЩР-1", "Лампа", 10, 40, S2p5, true,
    // 220.0, 4.0}.
    TLineCase(const char* From, const char* To, double Current, double Length, TSection Section,
              bool Given = false, double Voltage = 220.0, std::optional<double> Limit = {})
        : From(From), To(To), Current(Current), Length(Length), Section(Section), Given(Given),
          Voltage(Voltage), Limit(Limit)
    {
    }

    const char* From;
    const char* To;
    double Current; // A
    double Length;  // m
    TSection Section;
    // True holds the line to its cross-section, so a sum over the limit ends in an error; false
    // lets the tree raise the cross-section instead.
    bool Given;
    double Voltage;
    // In percent, and compared with the whole sum from the source, not with the line's own drop.
    // Where it is empty, the expected messages show 6 %.
    std::optional<double> Limit;
};

// 10 A over 40 m: 2·10·0.04·R / 220 · 100 %.
double Percent(double Current, double Length, double R20, double Voltage = 220.0)
{
    // Division by 1000 turns metres into kilometres, since R20 is per kilometre. For 10 A, 40 m
    // and 7.41 Ω/km: 0.8 · 7.41 = 5.928 V, which is 2.69 % of 220 V.
    return 2.0 * Current * Length / 1000.0 * R20 / Voltage * 100.0;
}

// Gives the index in Sections, not the area. The comparison is exact, so the argument must be
// written just as the table has it; an area that is not found gives index 0, the same as the
// table's first entry.
TSection SectionOf(double Square)
{
    for (TSection Section = 0; Section < SectionCount; ++Section)
    {
        if (Sections[Section] == Square)
        {
            return Section;
        }
    }
    return 0;
}

TNetwork Built(const std::vector<TLineCase>& Lines)
{
    TNetwork Network;
    // The first line of a case is row 2, so the third is row 4. The expected rows and the "строка"
    // numbers in the messages follow this count.
    std::size_t Row = 2;
    for (const TLineCase& Case : Lines)
    {
        // Lines are joined by key while From and To keep the spelling of the table. That is how
        // "щр 1" can hang under "ЩР-1" and the path still show readable names.
        const std::string FromKey = BoardKey(Case.From);
        const std::string ToKey = BoardKey(Case.To);
        TNetworkLine Line;
        Line.Row = Row++;
        Line.From = Case.From;
        Line.To = Case.To;
        Line.FromKey = FromKey;
        Line.ToKey = ToKey;
        Line.Drop.CurrentSort = csDC;
        Line.Drop.Voltage = Case.Voltage;
        Line.Drop.Current = Case.Current;
        Line.Drop.Length = Case.Length;
        // At 20 °C the conductor resistance is R20 itself; another temperature would part the
        // computed drops from those of Percent.
        Line.Drop.ConductorTemperature = 20.0;
        Line.Section = Case.Section;
        // Comes after the fields of Drop are filled, because the line's own drop is computed from
        // them.
        Line.Own = VoltageDrop(Line.Drop, Case.Section);
        Line.SectionGiven = Case.Given;
        Line.GivenLimit = Case.Limit;
        Network.Add(Line);
    }
    // Runs once, after the last Add: a line may depend on one further down the table, as in the
    // loop case, where row 2 starts at a board that row 3 feeds.
    Network.Build();
    return Network;
}

struct TExpected
{
    std::size_t Row;
    // Empty means that the result must hold no sum, as for lines in a loop or behind one; Path is
    // then not compared.
    std::optional<double> SourceDrop;
    std::string Path;
    std::string Error; // a part of the message; empty: the path passes
    // The cross-section the tree is expected to choose in place of the line's own. Empty is a
    // check too: the line must not have been raised.
    std::optional<TSection> Raised;

    TExpected(std::size_t Row, std::optional<double> SourceDrop, std::string Path,
              std::string Error, std::optional<TSection> Raised = {})
        : Row(Row), SourceDrop(SourceDrop), Path(std::move(Path)), Error(std::move(Error)),
          Raised(Raised)
    {
    }
};

struct TNetworkCase
{
    const char* Name;
    std::vector<TLineCase> Lines;
    // Only the rows listed here are looked at. The case with two levels of boards checks row 4
    // alone, whose sum already contains the two rows above it.
    std::vector<TExpected> Expected;
};

const TSection S1p5 = SectionOf(1.5);
const TSection S2p5 = SectionOf(2.5);
const TSection S4 = SectionOf(4.0);
const TSection S6 = SectionOf(6.0);
const TSection S10 = SectionOf(10.0);

TEST(NetworkTree, SumsTheDropsAlongThePathFromTheSource)
{
    const double Feeder = Percent(20, 50, 1.83); // 1,66 %
    const double Pump = Percent(10, 40, 7.41);   // 2,69 %
    const double Fan = Percent(5, 30, 7.41);     // 1,01 %
    // Some sums behind the table: with two feeders, 80 m gives 2.66 % against 1.66 % for 50 m, so
    // the path through «АРЩ» counts, 5.36 % in all. The line limited to 4 % has 1.66 + 2.69 = 4.36
    // % and fails, though its own drop would pass. The raised line has 3.33 + 2.33 = 5.66 %, under
    // 6 %. Behind the transformer only the lamp's 1.01 % remains.
    const std::vector<TNetworkCase> Cases = {
        {"a feeder and its consumers",
         {{"ГРЩ", "ЩР-1", 20, 50, S10},
          {"ЩР-1", "Насос", 10, 40, S2p5},
          {"ЩР-1", "Вентилятор", 5, 30, S2p5}},
         {{2, Feeder, "ГРЩ › ЩР-1", ""},
          {3, Feeder + Pump, "ГРЩ › ЩР-1 › Насос", ""},
          {4, Feeder + Fan, "ГРЩ › ЩР-1 › Вентилятор", ""}}},
        {"two levels of boards",
         {{"ГРЩ", "ЩР-1", 20, 50, S10},
          {"ЩР-1", "ЩР-2", 10, 40, S2p5},
          {"ЩР-2", "Лампа", 5, 30, S2p5}},
         {{4, Feeder + Pump + Fan, "ГРЩ › ЩР-1 › ЩР-2 › Лампа", ""}}},
        {"two feeders to one board: the larger path",
         {{"ГРЩ", "ЩР-1", 20, 50, S10},
          {"АРЩ", "ЩР-1", 20, 80, S10},
          {"ЩР-1", "Насос", 10, 40, S2p5}},
         {{4, Percent(20, 80, 1.83) + Pump, "АРЩ › ЩР-1 › Насос", ""}}},
        {"a transformer: the sum starts again at the lower voltage",
         {{"ГРЩ", "ЩО-1", 20, 50, S10, false, 380.0}, {"ЩО-1", "Лампа", 5, 30, S2p5}},
         {{2, Percent(20, 50, 1.83, 380.0), "ГРЩ › ЩО-1", ""},
          {3, Fan, "трансформатор в ЩО-1 › Лампа", ""}}},
        {"names written differently are one board",
         {{"ГРЩ", "ЩР-1", 20, 50, S10},
          {"щр 1", "Насос", 10, 40, S2p5},
          {"ЩP1", "Вентилятор", 5, 30, S2p5},
          {"№ ЩР - 1", "Лампа", 5, 30, S2p5}},
         {{3, Feeder + Pump, "ГРЩ › ЩР-1 › Насос", ""},
          {4, Feeder + Fan, "ГРЩ › ЩР-1 › Вентилятор", ""},
          {5, Feeder + Fan, "ГРЩ › ЩР-1 › Лампа", ""}}},
        {"a given cross-section fails on the sum alone, with the one that passes",
         // 3,33 % + 3,49 % (4 mm², 16 A, 52 m) = 6,81 % > 6 %; 6 mm² gives 2,33 %
         {{"ГРЩ", "ЩР-1", 20, 100, S10}, {"ЩР-1", "Насос", 16, 52, S4, true}},
         {{3, Percent(20, 100, 1.83) + Percent(16, 52, 4.61), "ГРЩ › ЩР-1 › Насос",
           "падение от «ГРЩ» 6,81 % больше допустимых 6 %: ГРЩ › ЩР-1 3,33 %, ЩР-1 › Насос "
           "3,49 %; подходит 6 мм2"}}},
        {"a chosen cross-section is raised until the sum passes",
         {{"ГРЩ", "ЩР-1", 20, 100, S10}, {"ЩР-1", "Насос", 16, 52, S4}},
         {{3, Percent(20, 100, 1.83) + Percent(16, 52, 3.08), "ГРЩ › ЩР-1 › Насос", "", S6}}},
        {"the line's own limit holds for the sum",
         {{"ГРЩ", "ЩР-1", 20, 50, S10}, {"ЩР-1", "Лампа", 10, 40, S2p5, true, 220.0, 4.0}},
         {{3, Feeder + Pump, "ГРЩ › ЩР-1 › Лампа", "больше допустимых 4 %: "}}},
        {"no cross-section of the line passes: the feeder's that does",
         // the feeder alone takes 5,99 %; 5 A over 100 m add 5,50 % at 1.5 mm² and still
         // 0,027 % at 300 mm², more than the 0,011 % left; with the line as it is, the feeder
         // may take 0,50 %: R ≤ 0,153 Ω/km, 150 mm² (120 mm² has 0,153)
         {{"ГРЩ", "ЩР-1", 36, 100, S10}, {"ЩР-1", "Лампа", 5, 100, S1p5, true, 220.0}},
         {{3, Percent(36, 100, 1.83) + Percent(5, 100, 12.1), "ГРЩ › ЩР-1 › Лампа",
           "не хватает и 300 мм2 этой линии; пройдёт, если фидер щита «ЩР-1» (строка 2) взять "
           "сечением 150 мм2"}}},
        {"a loop fails its lines and names the boards in order",
         {{"ЩР-1", "ЩР-2", 20, 50, S10},
          {"ЩР-2", "ЩР-1", 20, 50, S10},
          {"ЩР-2", "Насос", 10, 40, S2p5}},
         {{2, std::nullopt, "",
           "петля питания: щит питает сам себя через другие щиты (ЩР-1 › "
           "ЩР-2 › ЩР-1)"},
          {3, std::nullopt, "", "(ЩР-1 › ЩР-2 › ЩР-1)"},
          {4, std::nullopt, "", ""}}},
    };
    for (const TNetworkCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        const TNetwork Network = Built(Case.Lines);
        // Holds for the loop as well: each case has at least one line that ends at a board from
        // which another starts.
        EXPECT_TRUE(Network.HasFeeders());
        for (const TExpected& Expected : Case.Expected)
        {
            SCOPED_TRACE(Expected.Row);
            const TNetworkResult* Result = Network.Find(Expected.Row);
            // An ASSERT, since the pointer is dereferenced next; a failure leaves the whole test,
            // so later cases do not run.
            ASSERT_NE(Result, nullptr);
            ASSERT_EQ(Result->SourceDrop.has_value(), Expected.SourceDrop.has_value());
            if (Expected.SourceDrop)
            {
                // The tolerance covers only rounding, as the two sides add and multiply in
                // different orders.
                EXPECT_NEAR(*Result->SourceDrop, *Expected.SourceDrop, 1e-9);
                EXPECT_EQ(Network.PathText(Expected.Row), Expected.Path);
            }
            // Handled apart because a search for an empty string succeeds in any text: an
            // unexpected error would slip through the find below.
            if (Expected.Error.empty())
            {
                EXPECT_EQ(Result->Error, "");
            }
            else
            {
                EXPECT_NE(Result->Error.find(Expected.Error), std::string::npos) << Result->Error;
            }
            EXPECT_EQ(Result->Raised, Expected.Raised);
        }
    }
}

// The load is the sum of the currents leaving the board, 10 + 5 = 15 A, not the 20 A entered for
// the feeder. Row 3 ends at a consumer that feeds nothing, so it has no such figure.
TEST(NetworkTree, AFeederShowsTheLoadOfItsBoard)
{
    const TNetwork Network = Built({{"ГРЩ", "ЩР-1", 20, 50, S10},
                                    {"ЩР-1", "Насос", 10, 40, S2p5},
                                    {"ЩР-1", "Вентилятор", 5, 30, S2p5}});
    ASSERT_TRUE(Network.Find(2)->BoardLoad);
    EXPECT_DOUBLE_EQ(*Network.Find(2)->BoardLoad, 15.0);
    EXPECT_FALSE(Network.Find(3)->BoardLoad);
}

// Row 3 does end at «ГРЩ», where row 2 starts, yet this makes no feeder: «ГРЩ» counts as a source
// itself, so no sum runs through it.
TEST(NetworkTree, LinesThatAllLeaveSourcesMakeNoNetwork)
{
    const TNetwork Network = Built({{"ГРЩ", "Насос", 10, 40, S2p5},
                                    {"ДГ1", "ГРЩ", 200, 20, S10},
                                    {"АРЩ", "Лампа", 5, 30, S2p5}});
    EXPECT_FALSE(Network.HasFeeders());
}

// Rows 4 and 5 name one board in two spellings; the single entry keeps the first spelling and its
// row. «ЩР-1» is left out because row 2 feeds it, «ГРЩ» and «АКБ 24 В» because they are known
// sources.
TEST(NetworkTree, ABoardThatNoLineFeedsAndIsNoKnownSourceIsReportedOnce)
{
    const TNetwork Network = Built({{"ГРЩ", "ЩР-1", 20, 50, S10},
                                    {"ЩР-1", "Насос", 10, 40, S2p5},
                                    {"РЩ-7", "Лампа", 5, 30, S2p5},
                                    {"рщ 7", "Лампа 2", 5, 30, S2p5},
                                    {"АКБ 24 В", "Стартер", 5, 3, S2p5}});
    EXPECT_EQ(Network.UnexplainedSources(), std::vector<std::string>{"«РЩ-7» (строка 4)"});
}

TEST(NetworkTree, BoardNamesAreComparedAsDesignersWriteThem)
{
    EXPECT_EQ(BoardKey("ЩР-1"), BoardKey("щр 1"));
    EXPECT_EQ(BoardKey("ЩР-1"), BoardKey("ЩР1"));
    EXPECT_EQ(BoardKey("ЩР-1"), BoardKey("ЩP-1")); // Latin P
    EXPECT_EQ(BoardKey("ЩР № 1"), BoardKey("ЩР1"));
    EXPECT_NE(BoardKey("ЩР-1"), BoardKey("ЩР-11"));
    // A separator between digits is part of the name, while one between letters and digits is
    // dropped; otherwise boards 1.1, 1-1 and 11 would merge.
    EXPECT_NE(BoardKey("ЩР-1.1"), BoardKey("ЩР-11"));
    EXPECT_NE(BoardKey("ЩР-1-1"), BoardKey("ЩР-11"));
    EXPECT_EQ(BoardKey("ЩР 1.2"), BoardKey("щр-1.2"));
    // Spellings of one board share a signature; the scout relies on it never to miss one.
    for (const auto& [Left, Right] :
         std::vector<std::pair<const char*, const char*>>{{"ЩР-1", "щр 1"},
                                                          {"ЩР-1", "ЩP1"},
                                                          {"ЩР № 1", "щр1"},
                                                          {"ЩР-1.2", "щр 1.2"},
                                                          {"ГРЩ, секция 1", "грщ секция1"},
                                                          {"ЩО—2", "що_2"},
                                                          {"Щ Р 1", "щр\u00A01"},
                                                          {"ЩР 1-2", "ЩР1,2"},
                                                          {"Щит 2°", "щит2"}})
    {
        SCOPED_TRACE(std::string(Left) + " / " + Right);
        // Equal signatures are required only of names with equal keys, so a pair that fails here
        // has nothing to say about the next check.
        ASSERT_EQ(BoardKey(Left), BoardKey(Right));
        EXPECT_EQ(BoardSignature(Left), BoardSignature(Right));
        // A Windows-1251 cell, read as it is, signs as its UTF-8 text.
        EXPECT_EQ(BoardSignature(Encoded(Left, TEncoding::Cp1251), TEncoding::Cp1251),
                  BoardSignature(Left));
    }
    // The digits are the same, but two letters stand before them in one name and three in the
    // other.
    EXPECT_NE(BoardSignature("ЩР-12"), BoardSignature("Щит 12"));
    // Every byte of Windows-1251, alone, at a name's edges and between digits.
    for (int Byte = 1; Byte < 256; ++Byte)
    {
        const char Char = static_cast<char>(Byte);
        // Each cell its pattern with the byte for '*'; «Щ» is 0xD9 in Windows-1251.
        for (std::string Cell : {"*", "1*2", "*1", "\xD9*", "**7", "1**2"})
        {
            // Replaces each star, so "1**2" tests the byte doubled. For the star's own byte the
            // pattern simply stays as it is.
            std::replace(Cell.begin(), Cell.end(), '*', Char);
            EXPECT_EQ(BoardSignature(Cell, TEncoding::Cp1251),
                      BoardSignature(ToUtf8(Cell, TEncoding::Cp1251)))
                << "byte " << Byte;
        }
    }
    // Every character of two bytes in UTF-8, and broken sequences, beside digits and at a
    // name's edges: the superscript two is a digit, the no-break space and the degree sign
    // are dropped, a broken byte and every other character count as a letter does.
    std::vector<std::pair<std::string, std::string>> Chars;
    // These are the 32 bytes of the form 110xxxxx, which announce a two-byte character; C0 and C1
    // have that form but begin no valid one.
    for (int Lead = 0xC0; Lead <= 0xDF; ++Lead)
    {
        for (int Next = 0x80; Next <= 0xBF; ++Next)
        {
            // After a lead of no character, the byte alone is taken for the character
            // of its value, as the lead C2 would make it.
            const std::string_view Latin = Next == 0xB2                   ? "2"
                                           : Next == 0xA0 || Next == 0xB0 ? ""
                                                                          : "Ж";
            const std::string Char{static_cast<char>(Lead), static_cast<char>(Next)};
            // C2 B2 is expected to sign as "2", C1 B2 as "Ж2" (a broken byte, then the digit), and
            // D0 with any second byte as one letter. The mixed branches make the whole expression
            // a string_view, in the middle case onto a temporary string; emplace_back copies it
            // within the same statement, whereas a string_view variable would outlive that string.
            Chars.emplace_back(Char, Lead == 0xC2  ? Latin
                                     : Lead < 0xC2 ? "Ж" + std::string(Latin)
                                                   : "Ж");
        }
        Chars.emplace_back(std::string(1, static_cast<char>(Lead)), "Ж");    // a lone lead
        // The letter after the broken lead must still count by itself and not be swallowed as its
        // second byte.
        Chars.emplace_back(std::string{static_cast<char>(Lead), 'a'}, "Жa"); // cut short
    }
    for (const auto& [Char, Same] : Chars)
    {
        for (const std::string_view Pattern : {"1*2", "*1", "Щ*", "*"})
        {
            std::string Cell(Pattern);
            std::string Expected(Pattern);
            Cell.replace(Cell.find('*'), 1, Char);
            // An empty Same removes the star, so a no-break space in "1*2" is expected to sign as
            // "12".
            Expected.replace(Expected.find('*'), 1, Same);
            EXPECT_EQ(BoardSignature(Cell), BoardSignature(Expected)) << Cell;
        }
    }
    EXPECT_TRUE(IsKnownSourceKey(BoardKey("ГРЩ, секция 1")));
    EXPECT_TRUE(IsKnownSourceKey(BoardKey("АКБ 24 В")));
    EXPECT_TRUE(IsKnownSourceKey(BoardKey("АБ-2")));
    // Begins with the same two letters as «АБ-2», so the beginning of a name alone does not make
    // it a source.
    EXPECT_FALSE(IsKnownSourceKey(BoardKey("Абсорбер")));
    EXPECT_FALSE(IsKnownSourceKey(BoardKey("РЩ-1")));
}

} // namespace
