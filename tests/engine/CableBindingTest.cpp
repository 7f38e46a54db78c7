// The section calculator's conditions, its catalogue binding and its list texts.

#include "CalcObj.h"
#include "EStrConst.h"
#include "EngineFixture.h"
#include "NumberText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace
{

// Sets conditions on the calculator and checks the values it then returns and the events it
// raised. TCableBindingTest fills the calculator from the Catalogue table before each of its
// tests; tests on TSectionCalcTest begin without a catalogue. A typical test brings the calculator
// into a known state, clears Events, makes the call in question and compares both. Conditions
// affect each other: a brand brings its material and temperature, while choosing a material,
// typing a temperature or raising the core count can drop the brand. Refused input shows as an
// error event and leaves the state alone.
struct TCatalogueLine
{
    const char* Brand;
    const char* Material;
    TTemperature Temperature;
};

// A row's position is its catalogue index. КНР stands at 0 and again at 4 with other data, to show
// which one binds. The materials "резина", "Резина " and "РЕЗИНА" differ from the list's "Резина"
// by case or a space and therefore bind as imNone. ПВ-1 is the single-core wire, and Ё and Ї test
// case folding on letters that lie outside the unbroken run from А to Я.
const TCatalogueLine Catalogue[] = {
    {"КНР", "Резина", 65},
    {"ПВ-1", "Поливинилхлорид", 70},
    {"Nexans-X", "резина", 80},
    {"Ёлка-Ї", "Резина ", 75},
    {"КНР", "Лакоткань", 85},
    {"КГ", "РЕЗИНА", 90},
    {"Cable", "Полиэтиленовая изоляция", 95},
    {"П", "Минеральная изоляция", 95},
};

class TCableBindingTest : public TSectionCalcTest
{
protected:
    // GoogleTest builds a new fixture for each test, so no test sees catalogue lines or settings
    // left by another.
    TCableBindingTest()
    {
        // Counting from 0 is right only while the calculator has no entries yet.
        std::int32_t Index = 0;
        for (const TCatalogueLine& Line : Catalogue)
        {
            Calc.AppendCatalogueEntry(Line.Brand, Line.Material);
            // The temperature is stored by a call of its own and belongs to the entry only through
            // the index, so both calls must advance together.
            Calc.SetCableTemperatures(Index++, Line.Temperature);
        }
    }

    // The conditions that a failed or harmless call must leave alone.
    struct TState
    {
        // The brand as the user gave it, which may differ in letter case from the catalogue.
        std::string Cable;
        TIsolMaterial Material;
        // The material as the catalogue writes it; it can hold a text even where Material is
        // imNone.
        std::string CurrentMaterial;
        std::string CoreMaxTemp;
        std::string EnvTemp;
        TCoreCount Cores;
        // Lets a whole state be compared at once, so a test that expects no change need not list
        // the conditions.
        bool operator==(const TState&) const = default;
    };

    TState State() const
    {
        // The values must stand in the order of the members: five of the six come from getters
        // that are easily mistaken for each other, and several are texts.
        return {Calc.GetCable(),       Calc.GetIsolMaterial(), Calc.GetCurrentMaterial(),
                Calc.GetCoreMaxTemp(), Calc.GetEnvTemp(),      Calc.GetCableCores()};
    }
};

// Uses the fixture without catalogue entries, so the lists of brands and materials are empty and
// no brand is bound.
TEST_F(TSectionCalcTest, StartsWithTheDocumentedDefaults)
{
    EXPECT_TRUE(Calc.GetSectionCalc());
    EXPECT_TRUE(Calc.GetMarRegister());
    EXPECT_EQ(Calc.GetEnvTemp(), "45");
    EXPECT_FALSE(Calc.GetHeavyLaying());
    EXPECT_EQ(Calc.GetCable(), "");
    EXPECT_TRUE(Calc.GetCables().empty());
    EXPECT_TRUE(Calc.GetCableMaterials().empty());
    EXPECT_EQ(Calc.GetCurrentMaterial(), "");
    EXPECT_EQ(Calc.GetCableCount(), 1);
    // An index into the section list, not square millimetres: 0 is the section whose text is "1".
    EXPECT_EQ(Calc.GetSection(), 0);
    EXPECT_EQ(Calc.GetIsolMaterial(), imNone);
    EXPECT_EQ(Calc.GetCoreMaxTemp(), "60");
    EXPECT_EQ(Calc.GetCableCores(), ccThreeFour);
    EXPECT_EQ(Calc.GetLoadRegime(), lrContinuous);
    EXPECT_FALSE(Calc.GetMtlCover());
    EXPECT_TRUE(std::all_of(Calc.GetRealCurrents().begin(), Calc.GetRealCurrents().end(),
                            [](double Current) { return Current == 0.0; }));
    // The load part: 380 V, alternating current, three phases, three digits.
    EXPECT_EQ(Calc.GetVoltage(), "380");
    EXPECT_EQ(Calc.GetCurrentSort(), csAC);
    EXPECT_EQ(Calc.GetPhaseCount(), pcThree);
    EXPECT_EQ(Calc.GetDigits(), 3);
    EXPECT_TRUE(Calc.GetPowerCalc());
    // Three decimals because GetDigits is 3, with a comma as the decimal separator.
    EXPECT_EQ(Calc.GetPower(), "0,000");
    EXPECT_EQ(Calc.GetPowerFactor(), "1,00");
    EXPECT_FALSE(Calc.GetCalculated());
}

TEST_F(TCableBindingTest, BindsTheBrandToItsMaterialAndCatalogueTemperature)
{
    Calc.SetCable("КНР");
    // The brand itself is not announced, since the caller has just set it, and neither is the core
    // count, which did not change. The order of the two events is part of what is checked.
    EXPECT_EQ(Events, (TEvents{"cvIsolMaterial", "cvCoreMaxTemp"}));
    EXPECT_EQ(Calc.GetIsolMaterial(), imRbr);
    EXPECT_EQ(Calc.GetCurrentMaterial(), "Резина");
    // The catalogue's 65, not the 60 of the material.
    EXPECT_EQ(Calc.GetCoreMaxTemp(), "65");
    EXPECT_EQ(Calc.GetCable(), "КНР");
    EXPECT_EQ(Calc.GetCableCores(), ccThreeFour);
}

TEST_F(TCableBindingTest, HandlersSeeTheFieldsAsWrittenSoFar)
{
    // Binds another brand first, so that old and new values can be told apart inside the handler.
    Calc.SetCable("Cable");
    TEvents Seen;
    // Reads the calculator from within the event, as a form would when it refreshes a control.
    Calc.OnSecCalculate = [&](TSecValue Value)
    {
        Seen.push_back(EventName(Value) + ": " + Calc.GetCable() + " " + Calc.GetCoreMaxTemp() +
                       " " + Calc.GetCurrentMaterial());
    };
    Calc.SetCable("ПВ-1");
    // Each value is written just before its own event: the new material is in place at the first,
    // the temperature changes from 95 to 70 by the second, and the new brand can be read only at
    // the third. A handler that asks for the brand earlier still gets "Cable".
    EXPECT_EQ(Seen, (TEvents{"cvIsolMaterial: Cable 95 Поливинилхлорид",
                             "cvCoreMaxTemp: Cable 70 Поливинилхлорид",
                             "cvNumOfCores: ПВ-1 70 Поливинилхлорид"}));
}

// One brand as typed and what it must bind. The catalogue line is found whatever the letter case,
// but only ПВ in capitals makes the wire single-core: "пв-1" and "Пв-1" bind the same line and
// leave the core count alone.
struct TBrandCase
{
    const char* Name;
    const char* Typed;
    // Found by the exact text of the material, so a catalogue line in other letters or with a
    // trailing space gives imNone while its text is kept.
    TIsolMaterial Material;
    const char* CurrentMaterial;
    const char* CoreMaxTemp;
    TCoreCount Cores; // from ccThreeFour; ccSingle is announced
};

// clang-format off
const TBrandCase BrandCases[] = {
    {"Cyrillic in small letters", "кнр", imRbr, "Резина", "65", ccThreeFour},
    {"Cyrillic in mixed letters", "кНр", imRbr, "Резина", "65", ccThreeFour},
    {"single-core wire", "ПВ-1", imPVC, "Поливинилхлорид", "70", ccSingle},
    {"single-core wire in small letters", "пв-1", imPVC, "Поливинилхлорид", "70", ccThreeFour},
    {"single-core wire, one capital", "Пв-1", imPVC, "Поливинилхлорид", "70", ccThreeFour},
    {"Latin in other letters", "NEXANS-x", imNone, "резина", "80", ccThreeFour},
    {"Ё and Ї folded", "ёЛКА-ї", imNone, "Резина ", "75", ccThreeFour},
    {"material in Cyrillic capitals", "кг", imNone, "РЕЗИНА", "90", ccThreeFour},
    {"last material of the list", "CABLE", imPolythene, "Полиэтиленовая изоляция", "95", ccThreeFour},
    {"one-letter brand", "п", imMineral, "Минеральная изоляция", "95", ccThreeFour},
};
// clang-format on

TEST_F(TCableBindingTest, FindsTheBrandIgnoringLetterCaseAndKeepsItAsTyped)
{
    for (const TBrandCase& Case : BrandCases)
    {
        SCOPED_TRACE(Case.Name);
        // A single-core row leaves ccSingle behind; without this reset a later row would start
        // from the wrong count, and another single-core row would have no change to announce.
        Calc.SetCableCores(ccThreeFour);
        // A typed temperature also drops the brand and material of the row before, so each row
        // binds from an unbound state.
        Calc.SetCoreMaxTemp("60");
        // The resets above raise events of their own, which must not be counted.
        Events.clear();
        // Runs after Events was cleared, so the comparison further down also proves that looking
        // up a brand raises nothing.
        EXPECT_TRUE(Calc.FindCable(Case.Typed));
        Calc.SetCable(Case.Typed);
        TEvents Expected = {"cvIsolMaterial", "cvCoreMaxTemp"};
        if (Case.Cores == ccSingle)
            Expected.push_back("cvNumOfCores");
        EXPECT_EQ(Events, Expected);
        EXPECT_EQ(Calc.GetCable(), Case.Typed);
        EXPECT_EQ(Calc.GetIsolMaterial(), Case.Material);
        EXPECT_EQ(Calc.GetCurrentMaterial(), Case.CurrentMaterial);
        EXPECT_EQ(Calc.GetCoreMaxTemp(), Case.CoreMaxTemp);
        EXPECT_EQ(Calc.GetCableCores(), Case.Cores);
    }
}

// A caller that has found the brand's line sets it by its place: the same as by its name.
TEST_F(TCableBindingTest, ABrandSetByItsPlaceBindsAsByItsName)
{
    const std::vector<std::string> Brands = Calc.GetCables();
    for (std::size_t Index = 0; Index < Brands.size(); ++Index)
    {
        // CableIndex gives the first line of a brand. For the second КНР, at 4, it returns 0, and
        // setting that line by name and by place would rightly differ.
        if (Calc.CableIndex(Brands[Index]) != Index)
        {
            continue; // a later line of a brand: its name binds the first
        }
        SCOPED_TRACE(Brands[Index]);
        Calc.SetCableCores(ccThreeFour);
        Events.clear();
        Calc.SetCable(Brands[Index]);
        const TState ByName = State();
        const TEvents NameEvents = Events;
        // Moves the calculator to another brand, so that for the other brands the state compared
        // below has to come from SetCableAt and not from the call by name.
        Calc.SetCable("КГ");
        // Comes after the change of brand: raising the core count while ПВ-1 is still bound would
        // raise an event and drop the brand.
        Calc.SetCableCores(ccThreeFour);
        Events.clear();
        Calc.SetCableAt(Index);
        EXPECT_EQ(State(), ByName);
        EXPECT_EQ(Events, NameEvents);
    }
    const TState Before = State();
    Events.clear();
    // One past the last line, the smallest place that does not exist: reported once as a brand not
    // found, with nothing changed.
    Calc.SetCableAt(Brands.size());
    EXPECT_EQ(Events, Repeated(ErrorEvent(KVECableNotFound), 1));
    EXPECT_EQ(State(), Before);
}

TEST_F(TCableBindingTest, DuplicateBrandsBindTheFirstLine)
{
    Calc.SetCable("КНР");
    // The later КНР line has Лакоткань and 85, so either check would fail if the last line won.
    EXPECT_EQ(Calc.GetIsolMaterial(), imRbr);
    EXPECT_EQ(Calc.GetCoreMaxTemp(), "65");
}

// Lines that differ in letter case only are one brand: whichever spelling is typed, the
// first of them binds, even a spelling that a later line writes exactly.
TEST_F(TCableBindingTest, LinesDifferingInLetterCaseOnlyBindTheFirst)
{
    // The first line has a material and temperature of its own, and the three after it share
    // theirs, so the result tells whether the first one was taken.
    const TCatalogueLine SameBrand[] = {
        {"КГ-Р", "Кремнийорганическая резина", 125},
        {"кг-р", "Этиленпропиленовая резина", 85},
        {"Кг-Р", "Этиленпропиленовая резина", 85},
        {"кг-р", "Этиленпропиленовая резина", 85},
    };
    // Continues after the fixture's eight lines, so the temperatures go to the new entries.
    auto Index = static_cast<std::int32_t>(std::size(Catalogue));
    for (const TCatalogueLine& Line : SameBrand)
    {
        Calc.AppendCatalogueEntry(Line.Brand, Line.Material);
        Calc.SetCableTemperatures(Index++, Line.Temperature);
    }
    for (const char* Typed : {"кг-р", "Кг-Р", "КГ-Р", "кГ-р"})
    {
        SCOPED_TRACE(Typed);
        // Puts the temperature away from 125 and drops the brand, so a binding that did nothing
        // could not pass on the values of the spelling before.
        Calc.SetCoreMaxTemp("60");
        Calc.SetCable(Typed);
        EXPECT_EQ(Calc.GetIsolMaterial(), imOrgSiliconeRbr);
        EXPECT_EQ(Calc.GetCoreMaxTemp(), "125");
        EXPECT_EQ(Calc.GetCable(), Typed);
        // The first new line has index 8. This holds for "кГ-р" too, a spelling that no line
        // writes exactly.
        EXPECT_EQ(Calc.CableIndex(Typed), std::size(Catalogue));
    }
}

TEST_F(TCableBindingTest, UnknownBrandsAreReportedAndChangeNothing)
{
    // Binds a brand first, so that a failed call has something to lose.
    Calc.SetCable("КНР");
    const TState Before = State();
    // The last two: a Cyrillic С for the Latin C, and a broken UTF-8 sequence.
    for (const char* Brand : {"", "XYZ", "КНР ", "КН", "\u0421able", "\xD0"})
    {
        SCOPED_TRACE(Brand);
        Events.clear();
        // Looking up an unknown brand only answers false; the single error expected below comes
        // from SetCable. The text is compared whole: "КНР " with a space and the beginning "КН"
        // are not found.
        EXPECT_FALSE(Calc.FindCable(Brand));
        Calc.SetCable(Brand);
        EXPECT_EQ(Events, TEvents{ErrorEvent(KVECableNotFound)});
        EXPECT_EQ(State(), Before);
    }
}

TEST_F(TSectionCalcTest, AnEmptyCatalogueHoldsNoBrand)
{
    Calc.SetCable("КНР");
    Calc.SetCable("");
    // The empty text is a brand not found like any other, and not a way to clear the brand.
    EXPECT_EQ(Events, Repeated(ErrorEvent(KVECableNotFound), 2));
}

TEST_F(TSectionCalcTest, ABrandWithoutATemperatureGetsZero)
{
    // No temperature is set for this entry. Binding it must then store 0 in place of the default
    // 60, so that the gap in the catalogue can be noticed.
    Calc.AppendCatalogueEntry("КНР", "Резина");
    Calc.SetCable("КНР");
    EXPECT_EQ(Calc.GetCoreMaxTemp(), "0");
}

TEST_F(TCableBindingTest, MoreCoresUnbindASingleCoreWire)
{
    // Binding this wire also sets the cores to ccSingle, from which the rest of the test starts.
    Calc.SetCable("ПВ-1");
    Events.clear();
    Calc.SetCableCores(ccSingle);
    // Setting the count the wire already has changes nothing and raises nothing.
    EXPECT_TRUE(Events.empty());
    EXPECT_EQ(Calc.GetCable(), "ПВ-1");

    TEvents Seen;
    // Replies with the core count at the moment of the event, to pin down which of the two is
    // written first.
    Calc.OnSecCalculate = [&](TSecValue Value)
    { Seen.push_back(EventName(Value) + " with cores " + std::to_string(Calc.GetCableCores())); };
    Calc.SetCableCores(ccDouble);
    // 0 is ccSingle: the brand is dropped and announced before the new count is stored, so a
    // handler still reads the old one.
    EXPECT_EQ(Seen, TEvents{"cvCable with cores 0"});
    EXPECT_EQ(Calc.GetCable(), "");
    EXPECT_EQ(Calc.GetCableCores(), ccDouble);
    // Only the brand goes; the material and temperature it brought remain as conditions.
    EXPECT_EQ(Calc.GetIsolMaterial(), imPVC);
    EXPECT_EQ(Calc.GetCoreMaxTemp(), "70");
}

// A brand is dropped only when it is a single-core wire. "пв-1" in small letters is not taken for
// one, although it binds the same catalogue line as ПВ-1.
TEST_F(TCableBindingTest, MoreCoresKeepOtherBrands)
{
    for (const char* Brand : {"КНР", "пв-1"})
    {
        SCOPED_TRACE(Brand);
        Calc.SetCable(Brand);
        Events.clear();
        Calc.SetCableCores(ccDouble);
        EXPECT_TRUE(Events.empty());
        EXPECT_EQ(Calc.GetCable(), Brand);
        EXPECT_EQ(Calc.GetCableCores(), ccDouble);
    }
}

TEST_F(TCableBindingTest, ChoosingAMaterialSetsItsTemperatureAndUnbindsTheBrand)
{
    Calc.SetCable("КНР");
    Events.clear();
    // Choosing no material is stored but has no consequences: the brand and its 65 degrees stay as
    // they were.
    Calc.SetIsolMaterial(imNone);
    EXPECT_TRUE(Events.empty());
    EXPECT_EQ(Calc.GetIsolMaterial(), imNone);
    EXPECT_EQ(Calc.GetCable(), "КНР");
    EXPECT_EQ(Calc.GetCoreMaxTemp(), "65");

    Calc.SetIsolMaterial(imPolythene);
    // The temperature is announced before the brand, and the material not at all, as the caller
    // set it.
    EXPECT_EQ(Events, (TEvents{"cvCoreMaxTemp", "cvCable"}));
    EXPECT_EQ(Calc.GetIsolMaterial(), imPolythene);
    // The material's own 70 and not the 95 that the catalogue gives for the brand Cable of the
    // same material.
    EXPECT_EQ(Calc.GetCoreMaxTemp(), "70");
    EXPECT_EQ(Calc.GetCable(), "");
}

TEST_F(TCableBindingTest, ATypedConductorTemperatureUnbindsBrandAndMaterial)
{
    Calc.SetCable("КНР");
    Events.clear();
    // The fraction is cut off and not rounded: 72,8 is kept as 72.
    Calc.SetCoreMaxTemp("72,8");
    // Both links are cut, since the catalogue and the material list no longer explain the
    // temperature. The temperature itself is not announced.
    EXPECT_EQ(Events, (TEvents{"cvCable", "cvIsolMaterial"}));
    EXPECT_EQ(Calc.GetCoreMaxTemp(), "72");
    EXPECT_EQ(Calc.GetCable(), "");
    EXPECT_EQ(Calc.GetIsolMaterial(), imNone);
    // A typed temperature belongs to no material: nothing to show.
    EXPECT_EQ(Calc.GetCurrentMaterial(), "");
}

// A typed temperature and the text read back. The whole part is taken first and then its low 16
// bits: 70000 - 65536 = 4464, and 4294967297 is 2^32 + 1, which leaves 1. 9223372036854774784 is
// 2^63 - 1024, a value a double holds exactly, and leaves 65536 - 1024 = 64512.
struct TTemperatureCase
{
    const char* Text;
    const char* Stored;
};

// Truncated toward zero and kept in the low 16 bits.
const TTemperatureCase TemperatureCases[] = {
    {"72,8", "72"},
    {"-0,9", "0"},
    {"-5", "65531"},
    {"65535", "65535"},
    {"65536", "0"},
    {"70000", "4464"},
    {" 1e2 ", "100"},
    {"4294967297", "1"},
    {"9,2e18", "0"},
    {"-9,2e18", "0"},
    {"9223372036854774784", "64512"},
};

TEST_F(TSectionCalcTest, TemperatureTextsKeepTheLowBitsOfTheirWholePart)
{
    for (const TTemperatureCase& Case : TemperatureCases)
    {
        SCOPED_TRACE(Case.Text);
        // Both temperatures go back to their defaults so that each row starts alike; this call
        // raises events, hence the clearing after it.
        Calc.SetCoreMaxTemp("60");
        Calc.SetEnvTemp("45");
        Events.clear();
        Calc.SetEnvTemp(Case.Text);
        // The room temperature has no link to brand or material and changes in silence.
        EXPECT_TRUE(Events.empty());
        EXPECT_EQ(Calc.GetEnvTemp(), Case.Stored);
        Calc.SetCoreMaxTemp(Case.Text);
        // The two events come even though no brand or material is bound here, so a listener must
        // bear being told of an unchanged value.
        EXPECT_EQ(Events, (TEvents{"cvCable", "cvIsolMaterial"}));
        EXPECT_EQ(Calc.GetCoreMaxTemp(), Case.Stored);
    }
}

// Not a number, beyond a double, or a whole part outside the signed 64-bit range:
// refused as not a number, and nothing changes.
// A caller that has read the number itself gets what the text would have given.
TEST_F(TSectionCalcTest, RoomTemperatureNumbersAreStoredAsTheirTexts)
{
    for (const TTemperatureCase& Case : TemperatureCases)
    {
        SCOPED_TRACE(Case.Text);
        double Number = 0.0;
        // TextToNumber returns 0 when it has read the text. Without a number the rest of the row
        // would test nothing, so the test stops here.
        ASSERT_EQ(TextToNumber(Case.Text, Number), 0);
        Calc.SetEnvTemp("45");
        Events.clear();
        Calc.SetEnvTempNumber(Number);
        EXPECT_TRUE(Events.empty());
        EXPECT_EQ(Calc.GetEnvTemp(), Case.Stored);
    }
    Calc.SetEnvTemp("47");
    Events.clear();
    // 1e19 is above 2^63, about 9,22e18, so its whole part does not fit and the number is refused
    // like a text that is none.
    Calc.SetEnvTempNumber(1e19);
    EXPECT_EQ(Events, Repeated(ErrorEvent(KVEConvert), 1));
    EXPECT_EQ(Calc.GetEnvTemp(), "47");
}

// The limits are tried from just outside: 9223372036854775808 is 2^63, one more than the largest
// signed 64-bit value, and -9223372036854777856 is the next double below -2^63. 1e400 is already
// too large for a double.
TEST_F(TCableBindingTest, UnusableTemperatureTextsAreReportedAndChangeNothing)
{
    Calc.SetCable("КНР");
    // 47 is not the default, so a call that fell back to 45 would be noticed; the brand's 65 does
    // the same for the conductor temperature.
    Calc.SetEnvTemp("47");
    const TState Before = State();
    for (const char* Text : {"abc", "", "7,5,1", "1e400", "9223372036854775808", "1e19",
                             "-9223372036854777856", "-1e300"})
    {
        SCOPED_TRACE(Text);
        Events.clear();
        Calc.SetCoreMaxTemp(Text);
        Calc.SetEnvTemp(Text);
        // One error from each of the two setters.
        EXPECT_EQ(Events, Repeated(ErrorEvent(KVEConvert), 2));
        EXPECT_EQ(State(), Before);
    }
}

TEST_F(TSectionCalcTest, TheLowestSigned64BitWholePartIsAccepted)
{
    // A double has no room for a fraction at this size, so the text reads as exactly -2^63. That
    // value is still allowed, and its low 16 bits are 0.
    Calc.SetEnvTemp("-9223372036854775808,7");
    EXPECT_TRUE(Events.empty());
    EXPECT_EQ(Calc.GetEnvTemp(), "0");
}

TEST_F(TSectionCalcTest, SimpleConditionsAreStoredWithoutNotification)
{
    Calc.SetCableCount(0);
    // At least one cable is laid, so 0 is raised to 1 without an error.
    EXPECT_EQ(Calc.GetCableCount(), 1);
    Calc.SetCableCount(255);
    EXPECT_EQ(Calc.GetCableCount(), 255);
    Calc.SetMarRegister(false);
    EXPECT_FALSE(Calc.GetMarRegister());
    Calc.SetHeavyLaying(true);
    EXPECT_TRUE(Calc.GetHeavyLaying());
    Calc.SetSection(16);
    EXPECT_EQ(Calc.GetSection(), 16);
    Calc.SetLoadRegime(lrShortTerm60);
    EXPECT_EQ(Calc.GetLoadRegime(), lrShortTerm60);
    Calc.SetMtlCover(true);
    EXPECT_TRUE(Calc.GetMtlCover());
    // Checked once at the end for all the setters above: none of them announces anything.
    EXPECT_TRUE(Events.empty());
}

TEST_F(TSectionCalcTest, ReverseModeAlsoComputesThePower)
{
    // Turned off first, so that the calculator has to turn it on by itself further down.
    Calc.SetPowerCalc(false);
    Calc.SetSectionCalc(true);
    EXPECT_FALSE(Calc.GetPowerCalc());
    Calc.SetSectionCalc(false);
    EXPECT_FALSE(Calc.GetSectionCalc());
    // Leaving the section calculation turns the power calculation on, as the power is then what is
    // sought.
    EXPECT_TRUE(Calc.GetPowerCalc());
    Calc.SetPowerCalc(false);
    Calc.SetSectionCalc(true);
    EXPECT_TRUE(Calc.GetSectionCalc());
    // Going back does not turn it on again: the caller's last choice stays.
    EXPECT_FALSE(Calc.GetPowerCalc());
    EXPECT_TRUE(Events.empty());
}

TEST_F(TSectionCalcTest, CatalogueTemperaturesGrowWithTheirIndex)
{
    // Writing at 2 in an empty array makes room for 0 and 1 as well, and these read as 0.
    Calc.SetCableTemperatures(2, 70);
    EXPECT_EQ(Calc.GetCableTemperatures(0), 0);
    EXPECT_EQ(Calc.GetCableTemperatures(1), 0);
    EXPECT_EQ(Calc.GetCableTemperatures(2), 70);
    Calc.SetCableTemperatures(0, 65);
    EXPECT_EQ(Calc.GetCableTemperatures(0), 65);
    // Filling a gap later leaves the entries after it untouched.
    EXPECT_EQ(Calc.GetCableTemperatures(2), 70);
    // Outside the array: nothing stored, 0 read.
    Calc.SetCableTemperatures(-1, 80);
    EXPECT_EQ(Calc.GetCableTemperatures(-1), 0);
    // One past the end, which also shows that the write at -1 did not make the array longer.
    EXPECT_EQ(Calc.GetCableTemperatures(3), 0);
    EXPECT_EQ(Calc.GetCableTemperatures(INT32_MAX), 0);
}

// -------------------------------------------------------------------- list texts

struct TListCase
{
    // The texts that the three lists must offer under one register, in the order shown to the
    // user.
    const char* Name;
    bool MarRegister;
    std::vector<std::string> Sections;
    std::vector<std::string> EnvTemps;
    std::vector<std::string> CoreTemps;
};

// Seventeen texts with indexes 0 to 16, written with a decimal comma.
const std::vector<std::string> AllSections = {"1",   "1,5", "2,5", "4",   "6",  "10",
                                              "16",  "25",  "35",  "50",  "70", "95",
                                              "120", "150", "185", "240", "300"};

TEST_F(TSectionCalcTest, ListTextsFollowTheRegister)
{
    // The river register ends its sections at 240, offers four room temperatures where the marine
    // one has eleven, and has no 85 for the conductor.
    const TListCase Cases[] = {
        {"marine",
         true,
         AllSections,
         {"35", "40", "45", "50", "55", "60", "65", "70", "75", "80", "85"},
         {"60", "75", "80", "85", "95"}},
        {"river",
         false,
         std::vector<std::string>(AllSections.begin(), AllSections.end() - 1),
         {"40", "45", "50", "55"},
         {"60", "75", "80", "95"}},
    };
    for (const TListCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        Calc.SetMarRegister(Case.MarRegister);
        std::vector<std::string> Sections;
        // The high index is the last valid one, so the loop includes it.
        for (TSection Index = 0; Index <= Calc.SectionHighIndex(); ++Index)
            Sections.push_back(Calc.SectionStrings(Index));
        EXPECT_EQ(Sections, Case.Sections);
        std::vector<std::string> EnvTemps;
        for (std::size_t Index = 0; Index <= Calc.EnvTempsHighIndex(); ++Index)
            EnvTemps.push_back(Calc.EnvTempStrings(Index));
        EXPECT_EQ(EnvTemps, Case.EnvTemps);
        std::vector<std::string> CoreTemps;
        for (std::size_t Index = 0; Index <= Calc.MaxCoreTempHighIndex(); ++Index)
            CoreTemps.push_back(Calc.MaxCoreTempStrings(Index));
        EXPECT_EQ(CoreTemps, Case.CoreTemps);

        // Reading past the end gives an empty text; SIZE_MAX below would catch a bounds check that
        // adds 1 and wraps to 0.
        EXPECT_EQ(Calc.EnvTempStrings(Calc.EnvTempsHighIndex() + 1), "");
        EXPECT_EQ(Calc.MaxCoreTempStrings(Calc.MaxCoreTempHighIndex() + 1), "");
        EXPECT_EQ(Calc.EnvTempStrings(SIZE_MAX), "");
        EXPECT_EQ(Calc.MaxCoreTempStrings(SIZE_MAX), "");
        // The register's own lists end where it does; the section texts do not.
        EXPECT_EQ(Calc.SectionStrings(16), "300");
    }
}

TEST_F(TSectionCalcTest, SectionTextsUseThePointWhereItIsTheSeparator)
{
    // Must be a named object: an unnamed one would be destroyed at the end of this line, before
    // the texts are read.
    const TDecimalSeparatorGuard Point(".");
    EXPECT_EQ(Calc.SectionStrings(1), "1.5");
    // A section without a fraction looks the same under either separator.
    EXPECT_EQ(Calc.SectionStrings(5), "10");
}

TEST_F(TSectionCalcTest, FixedListsGiveTheCatalogueNames)
{
    // The list has a name for imNone too, whereas GetCurrentMaterial is empty after a typed
    // temperature.
    EXPECT_EQ(Calc.IsolMaterialStrings(imNone), "Неопределенный");
    EXPECT_EQ(Calc.IsolMaterialStrings(imHeatResPVC), "Поливинилхлорид теплостойкий");
    EXPECT_EQ(Calc.IsolMaterialStrings(imPolythene), "Полиэтиленовая изоляция");
    EXPECT_EQ(Calc.LoadRegimeStrings(lrContinuous), "Длительная нагрузка");
    EXPECT_EQ(Calc.LoadRegimeStrings(lrIntermittent), "Повторно-кратковременный ПВ40%");
    EXPECT_EQ(Calc.LoadRegimeStrings(lrShortTerm60), "Кратковременная работа 60 мин");
}

TEST_F(TSectionCalcTest, ListIndexesOutsideTheTablesGiveEmptyTexts)
{
    // The first index after each table: 17 sections, 15 materials with imNone among them, and 4
    // load regimes. The large values next to them check that no index is cut down into the valid
    // range.
    EXPECT_EQ(Calc.SectionStrings(17), "");
    EXPECT_EQ(Calc.SectionStrings(255), "");
    EXPECT_EQ(Calc.IsolMaterialStrings(15), "");
    EXPECT_EQ(Calc.IsolMaterialStrings(SIZE_MAX), "");
    EXPECT_EQ(Calc.LoadRegimeStrings(4), "");
    EXPECT_EQ(Calc.LoadRegimeStrings(SIZE_MAX), "");
}

} // namespace
