// The journal's header names and the words and numbers of its cells.

#include "JournalColumns.h"
#include "JournalValues.h"
#include "NumberText.h"
#include "ResultFields.h"
#include "TextEncoding.h"

#include "../../DecimalSeparatorGuard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

namespace
{

// Differences in case, blanks around the comma, a closing dot or look-alike Latin letters must not
// lose a column. A header that matches nothing gives nullopt, not the nearest guess.
TEST(JournalColumns, HeadersAreRecognisedAsSpreadsheetUsersTypeThem)
{
    struct TCase
    {
        std::string_view Header;
        std::optional<TColumn> Expected;
    };
    // The last letter of "cos φ" is the Greek phi and that of "COS Ф" the Cyrillic letter; both
    // must lead to the power factor.
    const TCase Cases[] = {
        {"Мощность, кВт", TColumn::Power},
        {"МОЩНОСТЬ,КВТ", TColumn::Power},
        {"  мощность , квт ", TColumn::Power},
        {"P, kW", TColumn::Power}, // Latin letters typed for Cyrillic ones
        {"Ток, А", TColumn::Current},
        {"Ток, A", TColumn::Current}, // a Latin A
        {"cos φ", TColumn::PowerFactor},
        {"COS Ф", TColumn::PowerFactor},
        {"Температура жилы, °С", TColumn::CoreMaxTemp},
        {"Температура жилы, C", TColumn::CoreMaxTemp},
        {"Температура среды", TColumn::EnvTemp},
        {"Сечение, мм²", TColumn::Section},
        {"Поз.", TColumn::Position},
        {"Поз", TColumn::Position},
        {"Длина, м", TColumn::Length},
        {"Допустимое падение, %", TColumn::DropLimit},
        {"Ток КЗ, кА", TColumn::ShortCircuitCurrent},
        {"Iкз, кА", TColumn::ShortCircuitCurrent},
        {"tкз, с", TColumn::ClearingTime},
        {"Время отключения, с", TColumn::ClearingTime},
        {"Iн защиты, А", TColumn::ProtectionRating},
        {"ЗАЩИТА ТИП", TColumn::ProtectionType},
        {"K", TColumn::KFactor}, // a capital, and Latin for Cyrillic
        {"Примечание", std::nullopt},
        {"", std::nullopt},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(std::string(Case.Header));
        EXPECT_EQ(ColumnNamed(Case.Header), Case.Expected);
    }
}

TEST(JournalColumns, NoNameMeansTwoThings)
{
    // Looking up each name and expecting its own column finds duplicates without comparing pairs:
    // a name held by two columns can lead to only one of them, so the check fails for the other. A
    // new alias is covered as soon as it is in the table.
    for (const TColumnInfo& Info : JournalColumns())
    {
        SCOPED_TRACE(std::string(Info.Name));
        EXPECT_EQ(ColumnNamed(Info.Name), Info.Column);
        for (const std::string_view Other : Info.OtherNames)
        {
            SCOPED_TRACE(std::string(Other));
            EXPECT_EQ(ColumnNamed(Other), Info.Column);
        }
    }
}

// The README and the help give the exact header names a journal may use.
TEST(JournalColumns, TheReadmeAndTheHelpNameEveryColumn)
{
    for (const char* Document : {KORVEL_README, KORVEL_HELP})
    {
        SCOPED_TRACE(Document);
        // Binary mode keeps the bytes as they are, since the names are searched for byte by byte,
        // without the tolerance that ColumnNamed has for case and blanks.
        std::ifstream Stream(Document, std::ios::binary);
        const std::string Text{std::istreambuf_iterator<char>(Stream),
                               std::istreambuf_iterator<char>()};
        // A document that cannot be opened reads as empty. Stopping here gives one clear failure
        // instead of one for each name.
        ASSERT_FALSE(Text.empty());
        for (const TColumnInfo& Info : JournalColumns())
        {
            EXPECT_NE(Text.find(Info.Name), std::string::npos) << Info.Name;
            for (const std::string_view Other : Info.OtherNames)
            {
                EXPECT_NE(Text.find(Other), std::string::npos) << Other;
            }
        }
        for (const std::string_view Result : ResultColumnNames())
        {
            // A result's name has to stand in «» exactly as written, while the input names above
            // are searched for without the quotes.
            EXPECT_NE(Text.find("«" + std::string(Result) + "»"), std::string::npos) << Result;
        }
        for (const std::string_view Result : NetworkResultColumnNames())
        {
            EXPECT_NE(Text.find("«" + std::string(Result) + "»"), std::string::npos) << Result;
        }
    }
}

TEST(JournalColumns, ResultNamesSurviveWindows1251)
{
    // A character that Windows-1251 lacks would not come back from the round trip unchanged, and a
    // journal saved in that encoding would then carry a different header. Of the input columns
    // only the main names are held to this, not their other names.
    for (const std::string_view Result : ResultColumnNames())
    {
        SCOPED_TRACE(std::string(Result));
        EXPECT_EQ(ToUtf8(Encoded(Result, TEncoding::Cp1251), TEncoding::Cp1251), Result);
    }
    for (const std::string_view Result : NetworkResultColumnNames())
    {
        SCOPED_TRACE(std::string(Result));
        EXPECT_EQ(ToUtf8(Encoded(Result, TEncoding::Cp1251), TEncoding::Cp1251), Result);
    }
    for (const TColumnInfo& Info : JournalColumns())
    {
        SCOPED_TRACE(std::string(Info.Name));
        EXPECT_EQ(ToUtf8(Encoded(Info.Name, TEncoding::Cp1251), TEncoding::Cp1251), Info.Name);
    }
}

TEST(JournalValues, WordsOfTheWindowsChoices)
{
    // Each reader reports success by its return value and puts the meaning into its second
    // argument, so the value is compared only after a successful read.
    TCurrentSort Sort{};
    EXPECT_TRUE(ReadCurrentSort("Переменный", Sort) && Sort == csAC);
    EXPECT_TRUE(ReadCurrentSort("~", Sort) && Sort == csAC);
    EXPECT_TRUE(ReadCurrentSort("dc", Sort) && Sort == csDC);
    EXPECT_TRUE(ReadCurrentSort("постоянный", Sort) && Sort == csDC);
    // A misspelt word is refused, so that a typing error does not quietly become one of the
    // choices.
    EXPECT_FALSE(ReadCurrentSort("перменный", Sort));

    TPhaseCount Phases{};
    EXPECT_TRUE(ReadPhaseCount("1", Phases) && Phases == pcSingle);
    EXPECT_TRUE(ReadPhaseCount("трехфазный", Phases) && Phases == pcThree);
    EXPECT_FALSE(ReadPhaseCount("2", Phases));

    // Starts as the opposite of the first expected answer, so the reader has to write the value
    // for the check to pass. Heavy and Yes below start the same way.
    bool Marine = false;
    EXPECT_TRUE(ReadMarineRegister("Морской", Marine) && Marine);
    EXPECT_TRUE(ReadMarineRegister("р", Marine) && !Marine);
    EXPECT_FALSE(ReadMarineRegister("озёрный", Marine));

    TIsolMaterial Material{};
    EXPECT_TRUE(ReadIsolMaterial("резина теплостойкая", Material) && Material == imHeatResRbr);
    EXPECT_TRUE(ReadIsolMaterial("ПВХ", Material) && Material == imPVC);
    // The whole cell must match: a known name followed by one more word is not accepted as that
    // material.
    EXPECT_FALSE(ReadIsolMaterial("Резина теплостойкая особо", Material));

    TLoadRegime Regime{};
    EXPECT_TRUE(ReadLoadRegime("Повторно-кратковременный ПВ40%", Regime) &&
                Regime == lrIntermittent);
    EXPECT_TRUE(ReadLoadRegime("30 мин", Regime) && Regime == lrShortTerm30);
    EXPECT_TRUE(ReadLoadRegime("60мин", Regime) && Regime == lrShortTerm60);

    TCoreCount Cores{};
    EXPECT_TRUE(ReadCoreCount("1", Cores) && Cores == ccSingle);
    // Three and four cores share one choice, so "4" and "3 или 4" give the same value; five cores
    // belong to none.
    EXPECT_TRUE(ReadCoreCount("4", Cores) && Cores == ccThreeFour);
    EXPECT_TRUE(ReadCoreCount("3 или 4", Cores) && Cores == ccThreeFour);
    EXPECT_FALSE(ReadCoreCount("5", Cores));

    bool Heavy = true;
    // The letter е typed for ё is accepted here, and the next line has ё itself, in capitals.
    EXPECT_TRUE(ReadHeavyLaying("легкая", Heavy) && !Heavy);
    EXPECT_TRUE(ReadHeavyLaying("ТЯЖЁЛАЯ", Heavy) && Heavy);

    bool Yes = false;
    EXPECT_TRUE(ReadYesNo("Да", Yes) && Yes);
    EXPECT_TRUE(ReadYesNo("нет", Yes) && !Yes);
    EXPECT_FALSE(ReadYesNo("может быть", Yes));
}

TEST(JournalValues, ProtectiveDevicesInTheirUsualWords)
{
    struct TCase
    {
        std::string_view Text;
        std::optional<TProtectiveDevice> Expected;
    };
    const TCase Cases[] = {
        {"автомат", TProtectiveDevice::Breaker},
        {"Автоматический выключатель", TProtectiveDevice::Breaker},
        {"АВ", TProtectiveDevice::Breaker},
        {"ав", TProtectiveDevice::Breaker},
        {"ПРЕДОХРАНИТЕЛЬ", TProtectiveDevice::Fuse},
        {"пр", TProtectiveDevice::Fuse},
        {"рубильник", std::nullopt},
        {"", std::nullopt},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(std::string(Case.Text));
        TProtectiveDevice Device{};
        const bool Read = ReadProtectiveDevice(Case.Text, Device);
        // An empty cell is not a device either: the reader returns false for it, just as for an
        // unknown word.
        EXPECT_EQ(Read, Case.Expected.has_value());
        // After a refused read the test makes no demand on what Device holds.
        if (Case.Expected)
        {
            EXPECT_EQ(Device, *Case.Expected);
        }
    }
}

TEST(JournalValues, NumbersWithEitherDecimalMark)
{
    // The comma is set as the decimal separator for the whole test, and a point must be read all
    // the same.
    const TDecimalSeparatorGuard Separator(",");
    double Number = 0.0;
    EXPECT_TRUE(ReadNumber("2,5", Number));
    EXPECT_DOUBLE_EQ(Number, 2.5);
    EXPECT_TRUE(ReadNumber("2.5", Number));
    EXPECT_DOUBLE_EQ(Number, 2.5);
    // A blank between thousands is refused, and so is the letter O typed for a zero on the next
    // line; neither text is read up to the bad character.
    EXPECT_FALSE(ReadNumber("1 000", Number));
    EXPECT_FALSE(ReadNumber("38O", Number));

    // A section is held as its place in the row of standard sections, not in square millimetres:
    // 2,5 mm² is number 2 and 300 mm² is number 16. A size outside the row, such as 3, has no
    // number and is refused.
    TSection Section = 0;
    EXPECT_TRUE(ReadSection("2,5", Section));
    EXPECT_EQ(Section, 2);
    EXPECT_TRUE(ReadSection("300", Section));
    EXPECT_EQ(Section, 16);
    EXPECT_FALSE(ReadSection("3", Section));

    std::uint8_t Count = 0;
    EXPECT_TRUE(ReadCableCount("2", Count));
    EXPECT_EQ(Count, 2);
    // A count must be a whole number of at least one, and 101 is already too many.
    EXPECT_FALSE(ReadCableCount("0", Count));
    EXPECT_FALSE(ReadCableCount("1,5", Count));
    EXPECT_FALSE(ReadCableCount("101", Count));

    double Percent = 0.0;
    // The percent sign and the blank before it are optional.
    EXPECT_TRUE(ReadPercent("5 %", Percent));
    EXPECT_DOUBLE_EQ(Percent, 5.0);
    EXPECT_TRUE(ReadPercent("2,5", Percent));
    EXPECT_DOUBLE_EQ(Percent, 2.5);
}

TEST(JournalValues, CellsAreTrimmedOfBlanksAndNoBreakSpaces)
{
    // The no-break space takes two bytes in UTF-8 and has to be removed as a pair. A blank between
    // letters stays.
    EXPECT_EQ(TrimmedCell(" \t2,5\u00A0 "), "2,5");
    EXPECT_EQ(TrimmedCell("\u00A0"), "");
    EXPECT_EQ(TrimmedCell("a b"), "a b");
    // Every byte at either edge: the quick look at the edges and the trimming agree.
    for (int Byte = 0; Byte < 256; ++Byte)
    {
        const char Char = static_cast<char>(Byte);
        // The byte alone, in front, behind and on both sides. Single bytes also cover half of a
        // no-break space, which both functions must treat alike.
        for (const std::string& Cell : {std::string(1, Char), std::string{Char, 'x'},
                                        std::string{'x', Char}, std::string{Char, 'x', Char}})
        {
            EXPECT_EQ(TrimmedCell(Cell), TrimmedBlanks(Cell)) << "byte " << Byte;
        }
    }
}

} // namespace

namespace
{

TEST(ResultFields, NumbersAreWrittenAsTheEngineWritesThem)
{
    // NumberToText takes its decimal mark from this setting, while AppendFixed is given it as an
    // argument; without the guard the two texts could differ in the mark alone.
    const TDecimalSeparatorGuard Separator(",");
    // Among these are halves at the rounding digit, such as 0.125 with two digits, a negative
    // zero, and 99.95, which may carry into a new digit with one.
    const double Values[] = {0.0,       -0.0,       0.004, 0.005,     0.015, 0.125,  1.0,
                             2.5,       6.55999994, 11.9,  17.874622, 99.95, 100.05, 134.55,
                             1e6 + 0.5, 123456.789, -1.25, 1e15,      0.0601};
    for (const double Value : Values)
    {
        for (const int Digits : {0, 1, 2, 3})
        {
            SCOPED_TRACE(std::to_string(Value) + " with " + std::to_string(Digits) + " digits");
            std::string Written;
            AppendFixed(Value, Digits, ',', Written);
            EXPECT_EQ(Written, NumberToText(Value, static_cast<std::uint8_t>(Digits)));
        }
    }
    for (int Hundredths = 0; Hundredths < 200000; Hundredths += 7)
    {
        // The counter is in thousandths, and the added 0.0004 keeps the value off an exact half:
        // 35 gives 0.0354, written as 0.04. The last value, 199.9974, carries over to 200.00.
        const double Value = Hundredths / 1000.0 + 0.0004;
        std::string Written;
        AppendFixed(Value, 2, '.', Written);
        std::string Expected = NumberToText(Value, 2);
        // The engine's text has the comma set by the guard, but AppendFixed was asked for a point
        // here.
        std::replace(Expected.begin(), Expected.end(), ',', '.');
        ASSERT_EQ(Written, Expected) << Value;
    }
}

} // namespace

namespace
{

// A result column that repeats an input column's name (or one of its other names) would
// be read back as that input, or confuse a filter that looks for it.
TEST(JournalColumns, NoResultCarriesTheNameOfAnInput)
{
    for (const std::string_view Result : ResultColumnNames())
    {
        SCOPED_TRACE(std::string(Result));
        // Both lookups are needed: the name must be unknown among the inputs and known among the
        // results.
        EXPECT_FALSE(ColumnNamed(Result).has_value());
        EXPECT_TRUE(IsResultColumn(Result));
    }
    // The names an earlier version gave its results are still results after another one.
    EXPECT_TRUE(IsResultColumn("k"));
    // For these two names only the result lookup is asked; unlike the present names above, they
    // are not required to be absent from the inputs.
    EXPECT_TRUE(IsResultColumn("Защита, А"));
}

} // namespace
