// The sizes, units and devices as designers write them in their journals: each notation
// read into the line it stands for, and a message for what cannot be read.

#include "CableSizeText.h"
#include "DeviceNotation.h"
#include "JournalRun.h"
#include "TextEncoding.h"

#include "JournalTestFiles.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace
{

// The texts go through ReadCableSize, and the four values it gives are compared one by one. A text
// that cannot be read must give an empty optional, not a size with some of its values missing.
TEST(CableSizeNotation, EachWritingIsReadAsTheDesignerMeansIt)
{
    // One writing and the size it must give. An empty Expected means that the text must be
    // refused.
    struct TCase
    {
        // Shown in the failure message in place of the text, since Latin x and Cyrillic х look the
        // same there.
        const char* Name;
        std::string_view Text;
        std::optional<TCableSize> Expected;
    };
    // The values stand in the order Count, Cores, Section, Grouped: «2×(3×95)» is 2 cables of 3
    // cores of 95, grouped. Grouped follows the parentheses and not the number of cables, so
    // «1×240» has it false. A group after the plus must itself be readable but leaves no trace in
    // the size: «3×95+1×50» gives 3 cores of 95, while «3×95+1×» is refused as a whole.
    const TCase Cases[] = {
        {"times sign", "3×2,5", TCableSize{1, 3, 2.5, false}},
        {"Cyrillic х", "3х16", TCableSize{1, 3, 16, false}},
        {"Cyrillic Х", "3Х16", TCableSize{1, 3, 16, false}},
        {"Latin x", "3x2.5", TCableSize{1, 3, 2.5, false}},
        {"Latin X", "3X2,5", TCableSize{1, 3, 2.5, false}},
        {"asterisk", "3*2,5", TCableSize{1, 3, 2.5, false}},
        {"blanks anywhere", " 3 × 2 ,5 ", TCableSize{1, 3, 2.5, false}},
        {"no-break spaces", "3\u00A0×\u00A02,5", TCableSize{1, 3, 2.5, false}},
        {"control cable", "7×1,5", TCableSize{1, 7, 1.5, false}},
        {"parallel cables", "2×(3×95)", TCableSize{2, 3, 95, true}},
        {"parallel cables without times", "2(3×95)", TCableSize{2, 3, 95, true}},
        {"neutral group", "3×95+1×50", TCableSize{1, 3, 95, false}},
        {"protective group", "3×2,5+1×1,5", TCableSize{1, 3, 2.5, false}},
        {"neutral inside the parentheses", "2×(3×35+1×16)", TCableSize{2, 3, 35, true}},
        {"a bad group inside the parentheses", "2×(3×35+1)", std::nullopt},
        {"single-core cables", "3×(1×240)", TCableSize{3, 1, 240, true}},
        {"single-core with neutral", "4(1×185)", TCableSize{4, 1, 185, true}},
        {"one single core", "1×240", TCableSize{1, 1, 240, false}},
        {"a plain number", "16", std::nullopt},
        {"no section", "3×", std::nullopt},
        {"no cores", "×2,5", std::nullopt},
        {"zero cores", "0×2,5", std::nullopt},
        {"unclosed parenthesis", "2×(3×95", std::nullopt},
        {"a bad extra group", "3×95+1×", std::nullopt},
        {"a word after", "3×2,5 мм2", std::nullopt},
        {"a brand", "КНР", std::nullopt},
        {"empty", "", std::nullopt},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        const std::optional<TCableSize> Read = ReadCableSize(Case.Text);
        // Fatal, because both optionals are dereferenced below. It leaves the whole test, so the
        // cases after a mismatch are not run.
        ASSERT_EQ(Read.has_value(), Case.Expected.has_value());
        if (Read)
        {
            EXPECT_EQ(Read->Count, Case.Expected->Count);
            EXPECT_EQ(Read->Cores, Case.Expected->Cores);
            // The section is a floating-point number, so it is compared with the few last places
            // of tolerance that this macro allows.
            EXPECT_DOUBLE_EQ(Read->Section, Case.Expected->Section);
            EXPECT_EQ(Read->Grouped, Case.Expected->Grouped);
        }
    }
}

// SizeAfterBrand gives the place where the size begins, which lets a caller split a cell into
// brand and size. It must give npos when there is no size, when a word follows the size, and when
// no brand stands before it.
TEST(CableSizeNotation, ASizeAfterTheBrandIsFoundOnlyWhenTheTextEndsInOne)
{
    struct TCase
    {
        std::string_view Text;
        // An offset in bytes of the UTF-8 text, not in letters.
        std::size_t Expected;
    };
    // A Cyrillic letter takes two bytes: «КНР» is 6, the blank makes 7, and the size begins at 7.
    // With two blanks it begins at 8, so the offset points past the blanks. In «ВВГнг(А)-LS 3х2,5»
    // the six Cyrillic letters take 12 bytes, the five ASCII signs 5 and the blank 1, which gives
    // 18.
    const TCase Cases[] = {
        {"КНР 3×2,5", 7},
        {"КНР  2×(3×95)", 8},
        {"ВВГнг(А)-LS 3х2,5", 18},
        {"H07RN-F", std::string_view::npos},
        {"КНР", std::string_view::npos},
        {"КНР 3×2,5 проложен", std::string_view::npos},
        {"3×2,5", std::string_view::npos}, // a size alone is no brand
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(std::string(Case.Text));
        EXPECT_EQ(SizeAfterBrand(Case.Text), Case.Expected);
    }
}

// The first argument is the number of single-core cables, the second the number of conductors that
// carry the load. The cables must share out evenly, either among those conductors or among them
// and one more.
TEST(CableSizeNotation, SingleCoreCablesAreSharedAmongTheConductors)
{
    EXPECT_EQ(SingleCoreCablesPerConductor(3, 3), 1U);
    EXPECT_EQ(SingleCoreCablesPerConductor(4, 3), 1U); // and the neutral
    EXPECT_EQ(SingleCoreCablesPerConductor(6, 3), 2U);
    // 8 does not divide by 3 but does by 4: two cables for each of the three conductors and two
    // for the neutral.
    EXPECT_EQ(SingleCoreCablesPerConductor(8, 3), 2U);
    EXPECT_EQ(SingleCoreCablesPerConductor(2, 2), 1U);
    EXPECT_EQ(SingleCoreCablesPerConductor(3, 2), 1U); // DC with a separate protective one
    // 5 divides neither by 3 nor by 4, so there is no answer rather than a rounded one.
    EXPECT_EQ(SingleCoreCablesPerConductor(5, 3), std::nullopt);
    // Fewer cables than conductors leaves one of them without a cable.
    EXPECT_EQ(SingleCoreCablesPerConductor(2, 3), std::nullopt);
}

// ReadDeviceNotation has to tell the rating from the other numbers in a device's name, and to
// leave the device or the characteristic empty when the text does not tell it.
TEST(DeviceNotation, EachWritingGivesItsRatingDeviceAndCharacteristic)
{
    using TDevice = TProtectiveDevice;
    using TChar = TTripCharacteristic;
    struct TCase
    {
        std::string_view Text;
        // Empty means that the whole text must be refused; the other two expectations are then not
        // looked at.
        std::optional<double> Rating;
        // Empty beside a rating means that the number was read but the kind of device stays open.
        std::optional<TDevice> Device;
        std::optional<TChar> Characteristic;
    };
    // Digits of a model are not a rating: «АЕ2046 25 А» gives 25, and «АЕ2046» alone gives
    // nothing. In «ПН2-100/80» the number after the slash is taken, 80 and not 100. A letter that
    // is no characteristic, as in «X16», and a zero rating, as in «C0», make the text unreadable.
    const TCase Cases[] = {
        {"C16", 16, TDevice::Breaker, TChar::C},
        {"С16", 16, TDevice::Breaker, TChar::C}, // Cyrillic С
        {"B10", 10, TDevice::Breaker, TChar::B},
        {"В10", 10, TDevice::Breaker, TChar::B}, // Cyrillic В
        {"D25", 25, TDevice::Breaker, TChar::D},
        {"C 16", 16, TDevice::Breaker, TChar::C},
        {"C16 А", 16, TDevice::Breaker, TChar::C},
        {"ВА47-29 C16", 16, TDevice::Breaker, TChar::C},
        {"S201 C6", 6, TDevice::Breaker, TChar::C},
        {"АЕ2046 25 А", 25, TDevice::Breaker, std::nullopt},
        {"АЕ2046 25А", 25, TDevice::Breaker, std::nullopt},
        {"gG 20", 20, TDevice::Fuse, TChar::GG},
        {"aM 63", 63, TDevice::Fuse, TChar::AM},
        {"ПН2-100/80", 80, TDevice::Fuse, std::nullopt},
        {"предохранитель 20 А", 20, TDevice::Fuse, std::nullopt},
        {"NSX 160", 160, std::nullopt, std::nullopt}, // a rating of a device not told
        {"25", 25, std::nullopt, std::nullopt},
        {"ВА47-29", std::nullopt, std::nullopt, std::nullopt}, // a model without a rating
        {"АЕ2046", std::nullopt, std::nullopt, std::nullopt},
        {"C", std::nullopt, std::nullopt, std::nullopt},
        {"автомат", std::nullopt, std::nullopt, std::nullopt},
        {"X16", std::nullopt, std::nullopt, std::nullopt},
        {"C0", std::nullopt, std::nullopt, std::nullopt},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(std::string(Case.Text));
        const std::optional<TDeviceNotation> Read = ReadDeviceNotation(Case.Text);
        // A text is readable exactly when a rating is expected, so Rating stands in for a separate
        // flag. The check is fatal because Read is dereferenced next.
        ASSERT_EQ(Read.has_value(), Case.Rating.has_value());
        if (Read)
        {
            EXPECT_DOUBLE_EQ(Read->Rating, *Case.Rating);
            // Empty expectations are compared too: a device guessed for «NSX 160» would fail here.
            EXPECT_EQ(Read->Device, Case.Device);
            EXPECT_EQ(Read->Characteristic, Case.Characteristic);
        }
    }
}

// ReadProtectionKind reads a cell that holds a kind of device, a characteristic or both. A
// characteristic alone is enough to settle the kind: «C» gives a breaker, «gG» a fuse.
TEST(ProtectionKind, TheTypeNamesTheKindAndMayNameTheCharacteristic)
{
    using TDevice = TProtectiveDevice;
    using TChar = TTripCharacteristic;
    struct TCase
    {
        std::string_view Text;
        // Whether the text is readable. When false, Device and Characteristic only fill the row
        // and are not compared.
        bool Read;
        TDevice Device;
        std::optional<TChar> Characteristic;
    };
    // Letter case and alphabet do not matter for the characteristic, and words or signs may stand
    // between it and the kind, as in «автомат типа C» or «АВ-D». «gL» is read as GG. A text is
    // refused as a whole when its characteristic belongs to the other kind («автомат gG») or is
    // not known («автомат X», «автомат CC»); it is not cut down to the bare kind.
    const TCase Cases[] = {
        {"автомат", true, TDevice::Breaker, std::nullopt},
        {"АВ", true, TDevice::Breaker, std::nullopt},
        {"предохранитель", true, TDevice::Fuse, std::nullopt},
        {"автомат C", true, TDevice::Breaker, TChar::C}, // Latin C
        {"автомат С", true, TDevice::Breaker, TChar::C}, // Cyrillic С
        {"автомат c", true, TDevice::Breaker, TChar::C}, // Latin, lower case
        {"автомат с", true, TDevice::Breaker, TChar::C}, // Cyrillic, lower case
        {"Автомат B", true, TDevice::Breaker, TChar::B}, // Latin B
        {"АВТОМАТ В", true, TDevice::Breaker, TChar::B}, // Cyrillic В
        {"автомат b", true, TDevice::Breaker, TChar::B},
        {"автомат D", true, TDevice::Breaker, TChar::D},
        {"автомат d", true, TDevice::Breaker, TChar::D},
        {"автомат K", true, TDevice::Breaker, TChar::K},
        {"автомат Z", true, TDevice::Breaker, TChar::Z},
        {"автоматический выключатель C", true, TDevice::Breaker, TChar::C},
        {"Автоматический выключатель, характеристика D", true, TDevice::Breaker, TChar::D},
        {"автомат с характеристикой B", true, TDevice::Breaker, TChar::B},
        {"автомат типа C", true, TDevice::Breaker, TChar::C},
        {"АВ С", true, TDevice::Breaker, TChar::C},
        {"АВ-D", true, TDevice::Breaker, TChar::D},
        {"C", true, TDevice::Breaker, TChar::C},
        {"предохранитель gG", true, TDevice::Fuse, TChar::GG},
        {"Предохранитель GG", true, TDevice::Fuse, TChar::GG},
        {"предохранитель gL", true, TDevice::Fuse, TChar::GG},
        {"ПР gG", true, TDevice::Fuse, TChar::GG},
        {"предохранитель aM", true, TDevice::Fuse, TChar::AM},
        {"gG", true, TDevice::Fuse, TChar::GG},
        {"автомат gG", false, TDevice::Breaker, std::nullopt},
        {"предохранитель C", false, TDevice::Breaker, std::nullopt},
        {"автомат X", false, TDevice::Breaker, std::nullopt},
        {"автомат CC", false, TDevice::Breaker, std::nullopt},
        {"рубильник", false, TDevice::Breaker, std::nullopt},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(std::string(Case.Text));
        const std::optional<TProtectionKind> Read = ReadProtectionKind(Case.Text);
        // Fatal, so that a refused text is not dereferenced below.
        ASSERT_EQ(Read.has_value(), Case.Read);
        if (Read)
        {
            EXPECT_EQ(Read->Device, Case.Device);
            EXPECT_EQ(Read->Characteristic, Case.Characteristic);
        }
    }
}

// Held here in UTF-8 and encoded only when the fixture writes it to disk. The journals below name
// «КНР», so that row must stay for their lines to find their cable.
constexpr std::string_view Catalogue = "КНР;Резина;65\r\nПВ3;Поливинилхлорид;70\r\n";

// The fields of a UTF-8 CSV result, row by row; quoted fields unquoted (no line breaks
// inside them).
std::vector<std::vector<std::string>> Rows(const std::string& Text)
{
    // Starts with one empty row, so back() is valid from the first field on and the caller can ask
    // for row 0 even of an empty text.
    std::vector<std::vector<std::string>> Table(1);
    std::string Field;
    // Inside quotes a semicolon belongs to the field and does not end it.
    bool Quoted = false;
    for (std::size_t At = 0; At < Text.size(); ++At)
    {
        const char C = Text[At];
        if (Quoted)
        {
            // A doubled quote stands for one quote in the field: "a""b" between quotes reads as
            // a"b. The bound is tested before the next character is looked at, so a quote that
            // ends the text counts as a closing one.
            if (C == '"' && At + 1 < Text.size() && Text[At + 1] == '"')
            {
                Field += '"';
                // Steps over the second quote of the pair, which would otherwise be taken for the
                // closing one.
                ++At;
            }
            else if (C == '"')
            {
                Quoted = false;
            }
            else
            {
                Field += C;
            }
        }
        else if (C == '"')
        {
            Quoted = true;
        }
        else if (C == ';' || C == '\n')
        {
            // An empty field is added as well, so the columns keep their numbers: «a;;b» gives
            // three fields.
            Table.back().push_back(Field);
            Field.clear();
            if (C == '\n')
            {
                // The next row is opened at the line break itself. A text that ends in a line
                // break therefore has one empty row more than it has lines.
                Table.emplace_back();
            }
        }
        else if (C != '\r')
        {
            // Carriage returns outside quotes are dropped, so the last field of a CRLF line
            // compares equal to its plain name.
            Field += C;
        }
    }
    // Takes up the last field of a text without a final line break. If that field is empty it is
    // not added, which is why Field allows for rows shorter than the header.
    if (!Field.empty())
    {
        Table.back().push_back(Field);
    }
    return Table;
}

// Runs a whole journal through files: the constructor writes the catalogue, Run writes the journal
// and starts the run, and the result is read back from the path derived from the journal's.
// GoogleTest builds a new object for each test, but the cases looped over within one test share
// the folder and the options.
class TDesignerJournalTest : public testing::Test
{
public:
    TDesignerJournalTest()
    {
        // Must be set before the first run, as Run fills in only the journal's path.
        Options.Catalogue = Folder.Write("Cables.csv", Encoded(Catalogue, TEncoding::Cp1251));
    }

    // The journal in UTF-8, run; the result's rows.
    std::vector<std::vector<std::string>> Run(const std::string& Journal)
    {
        Options.Journal = Folder.Write("Journal.csv", Journal);
        // Kept in the fixture so that a test can look at the exit code and the summary after Run
        // has returned the rows. The next Run replaces it.
        Output = RunOn(Options);
        // The result's path follows from Options.Journal, so the journal must have been written
        // and set first.
        return Rows(TJournalFolder::Read(DefaultResultPath(Options.Journal)));
    }

    // The value of the result column Name in the result row Row.
    static std::string Field(const std::vector<std::vector<std::string>>& Table, std::size_t Row,
                             std::string_view Name)
    {
        // Row 0 is the result's header, so with a one-row header the journal's first line is row
        // 1.
        const std::vector<std::string>& Header = Table.at(0);
        for (std::size_t Column = 0; Column < Header.size(); ++Column)
        {
            if (Header[Column] == Name)
            {
                // A row that ends before this column counts as empty there. A row that does not
                // exist makes at() throw, which fails the test.
                return Column < Table.at(Row).size() ? Table.at(Row)[Column] : "";
            }
        }
        // A text no cell is expected to hold: were it empty, a missing column would satisfy the
        // cases that expect an empty cell.
        return "<no column " + std::string(Name) + ">";
    }

    TJournalFolder Folder;
    TJournalOptions Options;
    TJournalRunOutput Output;
};

// The failure once reported as success: a 30 kW pump's designed «КНР 3х16» carries 37,8 A
// of its 53,6 A, and the line must say so rather than select 35 mm2 in silence.
TEST_F(TDesignerJournalTest, AWrittenSizeIsTheGivenCableAndIsChecked)
{
    struct TCase
    {
        const char* Name;
        std::string Brand;
        std::string Sizes;
        std::string Final;     // «Сечение итоговое, мм2»
        std::string Governing; // «Определило»
        // Empty when the line must pass.
        std::string Error;     // the start of «Ошибка»
    };
    const TCase Cases[] = {
        {"too small in its column", "КНР", "3х16", "16", "задано",
         "Строка 2: сечение 16 мм2 не проходит по нагреву"},
        {"too small after the brand", "КНР 3×16", "", "16", "задано",
         "Строка 2: сечение 16 мм2 не проходит по нагреву"},
        {"large enough", "КНР", "3×35", "35", "задано", ""},
        {"two parallel cables", "КНР", "2×(3×10)", "10", "задано", ""},
        {"the neutral does not rate it", "КНР", "3×35+1×16", "35", "задано", ""},
        {"single-core with neutral", "КНР", "4(1×35)", "35", "задано", ""},
        {"brand and column agree", "КНР 3×35", "3×35", "35", "задано", ""},
        {"brand and column disagree", "КНР 3×35", "3×25", "", "",
         "Строка 2: «Кол., число и сечение жил» = «3×25» — не сходится с «Марка» = «КНР 3×35»"},
        {"not the notation", "КНР", "три на 16", "", "",
         "Строка 2: «Кол., число и сечение жил» = «три на 16» — ожидается число и сечение жил"},
        {"not a standard section", "КНР", "3×17", "", "",
         "Строка 2: «Кол., число и сечение жил» = «3×17» — сечение жилы не из стандартного ряда"},
        {"single-core cables that do not share out", "КНР", "5(1×185)", "", "",
         "Строка 2: «Кол., число и сечение жил» = «5(1×185)» — 5 одножильных кабелей не делятся"},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        // Only the brand and the size vary; power, cos ф and length stay the same, so a different
        // outcome comes from the written size.
        const auto Table =
            Run("Поз.;Мощность, кВт;cos ф;Марка;Кол., число и сечение жил;Длина, м\r\n"
                "1;30;0,85;" +
                Case.Brand + ";" + Case.Sizes + ";40\r\n");
        EXPECT_EQ(Field(Table, 1, "Сечение итоговое, мм2"), Case.Final);
        EXPECT_EQ(Field(Table, 1, "Определило"), Case.Governing);
        const std::string Error = Field(Table, 1, "Ошибка");
        // Compares only the beginning, so the rest of the message may change freely. For a passing
        // case that beginning is empty and the comparison holds for any message; the exit code and
        // the count below are what catch an unexpected failure.
        EXPECT_EQ(Error.substr(0, Case.Error.size()), Case.Error) << Error;
        EXPECT_EQ(Output.ExitCode, Case.Error.empty() ? JournalPassed : JournalLinesFailed);
        EXPECT_EQ(Output.Summary.Failed, Case.Error.empty() ? 0U : 1U);
    }
}

// The size cell repeats what up to three other columns say. Where they differ the line is refused,
// and the message names both columns with their cells, so the designer sees which two to compare.
TEST_F(TDesignerJournalTest, AWrittenSizeDisagreeingWithTheOtherColumnsNamesBoth)
{
    struct TCase
    {
        const char* Name;
        std::string Line; // Сечение, мм2;Число жил;Кабелей в фидере;Кол., число и сечение жил
        std::string Error;
    };
    // «2×(3×35)» agrees with section 35, 3 cores and 2 cables. An empty cell contradicts nothing,
    // so in the failing rows just one column is filled, and it is the one the message must name.
    const TCase Cases[] = {
        {"all agree", "35;3;2;2×(3×35)", ""},
        {"the section", "25;;;3×35",
         "«Кол., число и сечение жил» = «3×35» — не сходится с «Сечение, мм2» = «25»"},
        {"the cores", ";1;;3×35",
         "«Кол., число и сечение жил» = «3×35» — не сходится с «Число жил» = «1»"},
        {"the cables", ";;1;2×(3×35)",
         "«Кол., число и сечение жил» = «2×(3×35)» — не сходится с «Кабелей в фидере» = «1»"},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        const auto Table = Run("Мощность, кВт;Марка;Сечение, мм2;Число жил;Кабелей в фидере;"
                               "Кол., число и сечение жил;Длина, м\r\n30;КНР;" +
                               Case.Line + ";40\r\n");
        const std::string Error = Field(Table, 1, "Ошибка");
        EXPECT_NE(Error.find(Case.Error), std::string::npos) << Error;
        // An empty text is found in any message, so the search above proves nothing for the
        // passing case; this line does.
        EXPECT_EQ(Error.empty(), Case.Error.empty()) << Error;
    }
}

// A unit after the number is accepted if it is the column's own. Another known unit is refused by
// name and is not converted.
TEST_F(TDesignerJournalTest, NumbersWithTheColumnsUnitAreReadAndAnotherUnitIsNamed)
{
    struct TCase
    {
        const char* Name;
        std::string Header;
        std::string Line;
        std::string Current; // «Ток расчётный, А», when the line passes
        std::string Error;   // the start of «Ошибка» after «Строка 2: »
    };
    // The plain row sets the value that the rows with units must repeat: 15 kW at 380 V without a
    // cos ф column is 15000 / (√3 · 380) = 22,790 A. «1500 Вт» is not turned into 1,5 kW, nor «0,4
    // кВ» into 400 V. A word that is no unit, as in «15 штук», makes the cell «не число» instead.
    const TCase Cases[] = {
        {"plain numbers", "Мощность, кВт;Напряжение, В;Длина, м", "15;380;25", "22,790", ""},
        {"units of the columns", "Мощность, кВт;Напряжение, В;Длина, м", "15 кВт;380 В;25 м",
         "22,790", ""},
        {"units without a blank", "Мощность, кВт;Напряжение, В;Длина, м", "15кВт;380В;25м",
         "22,790", ""},
        {"Latin units", "P, kW;U, V;L, м", "15 kW;380 V;25 m", "22,790", ""},
        {"a current in amperes", "Ток, А;Длина, м", "16 А;25 м", "16,000", ""},
        {"a given section", "Ток, А;Сечение, мм2;Длина, м", "16;6 мм2;25", "16,000", ""},
        {"kilovolts refused", "Мощность, кВт;Напряжение, В;Длина, м", "15;0,4 кВ;25", "",
         "«Напряжение, В» = «0,4 кВ» — единица «кВ» не та: в этом столбце пишут «В»"},
        {"watts refused", "Мощность, кВт;Длина, м", "1500 Вт;25", "",
         "«Мощность, кВт» = «1500 Вт» — единица «Вт» не та: в этом столбце пишут «кВт»"},
        {"kilometres refused", "Мощность, кВт;Длина, м", "15;0,2 км", "",
         "«Длина, м» = «0,2 км» — единица «км» не та: в этом столбце пишут «м»"},
        {"no unit at all", "Мощность, кВт;Длина, м", "15 штук;25", "",
         "«Мощность, кВт» = «15 штук» — не число"},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        const auto Table = Run(Case.Header + "\r\n" + Case.Line + "\r\n");
        // A refused line must leave the current empty, so that no figure stands beside the error.
        EXPECT_EQ(Field(Table, 1, "Ток расчётный, А"), Case.Current);
        const std::string Error = Field(Table, 1, "Ошибка");
        // The line number is put in front only when an error is expected; otherwise a passing case
        // would be compared with a bare «Строка 2: ».
        const std::string Expected = Case.Error.empty() ? "" : "Строка 2: " + Case.Error;
        EXPECT_EQ(Error.substr(0, Expected.size()), Expected) << Error;
        EXPECT_EQ(Error.empty(), Expected.empty()) << Error;
    }
}

// «Защита» and «Тип защиты» are read together: what one leaves open the other may supply, and what
// both tell must agree. The result's rating is the number taken from «Защита».
TEST_F(TDesignerJournalTest, ADeviceAsDesignersWriteItSetsTheProtection)
{
    struct TCase
    {
        const char* Name;
        std::string Device; // «Защита»
        std::string Type;   // «Тип защиты»
        std::string Rating; // the result's «Защита, А»
        std::string Error;
    };
    // «16» with «автомат D» takes the rating from one cell and the characteristic from the other.
    // «C16» with «автомат С» agrees although one letter is Latin and the other Cyrillic. «C16»
    // with «предохранитель» differs in kind, with «автомат D» in characteristic, and both are
    // refused.
    const TCase Cases[] = {
        {"a breaker by its characteristic", "C16", "", "16", ""},
        {"a breaker by its model", "ВА47-29 C16", "", "16", ""},
        {"a breaker with its unit", "АЕ2046 25 А", "", "25", ""},
        {"a fuse", "gG 20", "", "20", ""},
        {"a fuse by its model", "ПН2-100/80", "", "80", ""},
        {"the type agrees", "gG 20", "предохранитель", "20", ""},
        {"the type disagrees", "C16", "предохранитель", "",
         "«Защита» = «C16» — не сходится с «Тип защиты» = «предохранитель»"},
        {"a model without a rating", "ВА47-29", "", "", "«Защита» = «ВА47-29» — ожидается ток"},
        {"the type's characteristic with a rating", "16", "автомат D", "16", ""},
        {"the type's characteristic agrees", "C16", "автомат С", "16", ""},
        {"the type's characteristic disagrees", "C16", "автомат D", "",
         "«Защита» = «C16» — не сходится с «Тип защиты» = «автомат D»"},
        {"a characteristic of the other kind", "16", "автомат gG", "",
         "«Тип защиты» = «автомат gG» — ожидается"},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        const auto Table = Run("Ток, А;Длина, м;Защита;Тип защиты\r\n10;20;" + Case.Device + ";" +
                               Case.Type + "\r\n");
        const std::string Error = Field(Table, 1, "Ошибка");
        EXPECT_NE(Error.find(Case.Error), std::string::npos) << Error;
        EXPECT_EQ(Error.empty(), Case.Error.empty()) << Error;
        // Rating is left blank in the refused cases and is not compared there.
        if (Case.Error.empty())
        {
            EXPECT_EQ(Field(Table, 1, "Ток аппарата защиты, А"), Case.Rating);
        }
    }
}

// The characteristic «Тип защиты» names is the one the far-end fault is held to: 10 A on
// PVC, 6 mm² over 250 m from 1 kA gives 0.14 kA at the far end (the sensitivity tests'
// line), enough for B16's 5·In, short of D16's 20·In.
TEST_F(TDesignerJournalTest, TheTypesCharacteristicIsTheOneTheFarEndFaultIsHeldTo)
{
    struct TCase
    {
        const char* Name;
        std::string Type;
        std::string Error;
    };
    // The limits are multiples of the 16 A rating: 20 · 16 = 320 A for D, 10 · 16 = 160 A when no
    // letter is given, which is then held to C, and 5 · 16 = 80 A for B. The 140 A at the far end
    // lies between the last two, so only B passes.
    const TCase Cases[] = {
        {"D", "автомат D",
         "автомат D16 не отключит КЗ в конце линии: 0,14 кА меньше 0,32 кА (20·In)"},
        {"B, Cyrillic", "Автомат В", ""},
        {"none: C", "автомат", "автомат 16 А не отключит КЗ в конце линии: 0,14 кА меньше 0,16 кА"},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        // The rating stands in its own column as a bare 16, so the characteristic can come only
        // from «Тип защиты».
        const auto Table = Run("Ток, А;Длина, м;Материал изоляции;Сечение, мм2;Ток КЗ, кА;Время "
                               "отключения, с;Защита, А;Тип защиты\r\n10;250;ПВХ;6;1;0,1;16;" +
                               Case.Type + "\r\n");
        const std::string Error = Field(Table, 1, "Ошибка");
        EXPECT_EQ(Error.empty(), Case.Error.empty()) << Error;
        EXPECT_NE(Error.find(Case.Error), std::string::npos) << Error;
    }
}

} // namespace

// A Windows-1251 journal's words are looked up by their first bytes first: cells that share
// them and their length, and differ only further on, must each read as written.
TEST_F(TDesignerJournalTest, CellsAlikeButForTheirLastLettersReadEachAsWritten)
{
    // The misspelt cell stands between two correct ones, so a mix-up shows in either direction:
    // row 2 taken for row 1, or row 3 for row 2. Rows 2 and 3 differ only in the last letter of
    // «Режим нагрузки», rows 1 and 3 only in cos ф.
    const std::string Journal = "Мощность, кВт;cos ф;Режим нагрузки;Длина, м\r\n"
                                "15;0,85;длительная;25\r\n"
                                "15;0,58;длительнаю;25\r\n"
                                "15;0,58;длительная;25\r\n";
    // Does the steps of Run by hand, because the result here has to be converted before Rows can
    // split it.
    Options.Journal = Folder.Write("Journal.csv", Encoded(Journal, TEncoding::Cp1251));
    Output = RunOn(Options);
    // The result of a Windows-1251 journal is read back in that encoding; converted to UTF-8, its
    // headers match the names written in this test.
    const auto Table =
        Rows(ToUtf8(TJournalFolder::Read(DefaultResultPath(Options.Journal)), TEncoding::Cp1251));
    EXPECT_EQ(Field(Table, 1, "Ошибка"), "");
    EXPECT_EQ(Field(Table, 3, "Ошибка"), "");
    // The same power at cos ф 0,85 and 0,58 gives different currents, so equal values would mean
    // that row 3 got the answer of row 1.
    EXPECT_NE(Field(Table, 1, "Ток расчётный, А"), Field(Table, 3, "Ток расчётный, А"));
    const std::string Error = Field(Table, 2, "Ошибка");
    EXPECT_NE(Error.find("«Режим нагрузки» = «длительнаю» — ожидается"), std::string::npos)
        << Error;
}
