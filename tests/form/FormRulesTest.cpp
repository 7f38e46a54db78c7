// The window's rules without a toolkit, against a recording view.

#include "FormFixture.h"
#include "../TestFolder.h"

#include "CableCatalogue.h"
#include "FormLinks.h"

#include <algorithm>
#include <functional>

namespace
{
using enum TControl;

// The position of the first log entry that starts with Prefix; the log's size if none.
std::size_t FirstCall(const std::vector<std::string>& Log, std::string_view Prefix)
{
    // The match is on leading text, not on whole words: "SetText" alone finds a write to any
    // control, so a caller names the control as well when it matters.
    const auto Found =
        std::find_if(Log.begin(), Log.end(),
                     [Prefix](const std::string& Entry) { return Entry.starts_with(Prefix); });
    return static_cast<std::size_t>(Found - Log.begin());
}

// Relies on FirstCall giving the log's size for a miss, so an empty log answers false (0 < 0).
bool Wrote(const std::vector<std::string>& Log, std::string_view Prefix)
{
    return FirstCall(Log, Prefix) < Log.size();
}
} // namespace

// ---- Start-up ----------------------------------------------------------------------

using TStartupTest = TFormFixture;

TEST_F(TStartupTest, FirstScreenShowsTheStartupValues)
{
    // The commas come from the fixture's separator, and the three decimals of the zero loads from
    // the 3 in EdtDigits.
    const std::pair<TControl, std::string> Texts[] = {
        {EdtPower, "0,000"},
        {EdtCurrent, "0,000"},
        {CmbBxVoltage, "380"},
        {CmbBxPF, "1,00"},
        {EdtDigits, "3"},
        {CmbBxEnvTemp, "45"},
        {CmbBxCable, ""},
        {CmbBxSection, "1"},
        {CmbBxIsolMaterial, ""},
        {CmbBxMaxCoreTemp, "60"},
        {CmbBxLoadRegime, "Длительная нагрузка"},
        {EdtCableCount, "1"},
    };
    for (const auto& [Control, Text] : Texts)
    {
        SCOPED_TRACE(std::string(ControlName(Control)));
        EXPECT_EQ(Shown(Control), Text);
    }
    const std::pair<TControl, int> Indices[] = {
        {RdGrpCurrentSort, csAC},
        {RdGrpPhaseCount, pcThree},
        {RdGrpRegister, 1},
        {RdGrpHeavyLaying, 0},
        {RdGrpNumOfCores, ccThreeFour},
        {CmbBxCable, -1},
        {CmbBxIsolMaterial, -1},
        {CmbBxSection, 0},
    };
    for (const auto& [Control, Index] : Indices)
    {
        SCOPED_TRACE(std::string(ControlName(Control)));
        EXPECT_EQ((*View)[Control].ItemIndex, Index);
    }
    EXPECT_FALSE((*View)[ChckBxMtlCover].Checked);
    EXPECT_EQ(View->Status, "");
    // Register 1 offers the sections up to 300 mm²; the river register, index 0, has 16.
    EXPECT_EQ((*View)[CmbBxSection].Items.size(), 17u);
    EXPECT_EQ((*View)[CmbBxEnvTemp].Items,
              (std::vector<std::string>{"35", "40", "45", "50", "55", "60", "65", "70", "75", "80",
                                        "85"}));
    EXPECT_EQ((*View)[CmbBxMaxCoreTemp].Items,
              (std::vector<std::string>{"60", "75", "80", "85", "95"}));
    EXPECT_EQ((*View)[CmbBxCable].Items,
              (std::vector<std::string>{"ПВ-3", "КНР", "КГ", "НРШМ", "МГ"}));
    EXPECT_EQ((*View)[CmbBxIsolMaterial].Items.size(), 15u);
    EXPECT_EQ((*View)[CmbBxLoadRegime].Items.size(), 4u);
    EXPECT_EQ((*View)[EdtPower].Hint, "Активная мощность в килоВаттах");
    EXPECT_EQ((*View)[EdtCurrent].Hint, "Фазный ток в Амперах");
    EXPECT_EQ((*View)[CmbBxVoltage].Hint, "Линейное напряжение в Вольтах");
    EXPECT_FALSE(Calc().GetPowerCalc()); // the first focus chose the mode
    // Lines count from 0, so this is the third line of the test catalogue, КГ with 75 °C.
    EXPECT_EQ(Calc().GetCableTemperatures(2), TTemperature{75});
}

TEST_F(TStartupTest, ListsAreFilledBeforeValuesAreShownAndTheFirstResultComesLast)
{
    const auto& Log = View->Log;
    const std::size_t Materials = FirstCall(Log, "SetItems CmbBxIsolMaterial");
    const std::size_t Regimes = FirstCall(Log, "SetItems CmbBxLoadRegime");
    const std::size_t Cables = FirstCall(Log, "SetItems CmbBxCable");
    const std::size_t FirstValue = FirstCall(Log, "SetText EdtPower");
    const std::size_t Sections = FirstCall(Log, "SetItems CmbBxSection");
    EXPECT_LT(Materials, Regimes);
    EXPECT_LT(Regimes, Cables);
    EXPECT_LT(Cables, FirstValue);
    EXPECT_LT(FirstValue, Sections); // the register is shown after the load values
    // FirstCall gives the log's size for a missing call. This last check rules that out for
    // Sections, and the chain of less-thans then rules it out for the four before it.
    EXPECT_LT(Sections, Log.size());
}

TEST_F(TStartupTest, EveryControlStartsWithItsFixedHintSetByTheRules)
{
    for (const TLayoutRow& Row : FormLayout)
    {
        SCOPED_TRACE(std::string(Row.ObjectName));
        const std::string Hint = InitialHint(Row);
        if (!Hint.empty())
        {
            // Searches the log and not the current hint, because a hint can be replaced later, as
            // the current sort and phase count do for the load fields.
            EXPECT_TRUE(Wrote(View->Log, "SetHint " + std::string(Row.ObjectName) + " " + Hint));
        }
    }
    EXPECT_EQ((*View)[LblWeb].Hint, "Перейти по адресу " + std::string(WebAddress));
    EXPECT_EQ((*View)[CmbBxSection].Hint, "Сечение жилы"); // kept, though never shown
}

// An empty Status would not prove this, since a message written and cleared again ends empty too;
// the log still shows the write.
TEST_F(TStartupTest, TheEmptyBrandOfTheStartupSettersReportsNothing)
{
    // SetCable("") reports a brand missing from the catalogue before the events are
    // connected: no status text may ever have been written.
    EXPECT_FALSE(Wrote(View->Log, "SetStatusText"));
}

// Uses a view and rules of its own, because SetUp has already started the fixture's pair on the
// good catalogue.
TEST_F(TStartupTest, AMissingCatalogueFailsTheStartBeforeAnyValueIsShown)
{
    TRecordingView Other;
    TFormRules OtherRules(Other);
    Other.Rules = &OtherRules;
    EXPECT_THROW(OtherRules.FormCreate(Catalogue.Path().string() + ".missing"), TCatalogueError);
    EXPECT_FALSE(Wrote(Other.Log, "SetText"));
}

// A catalogue without lines is valid: FormCreate does not throw and leaves no message, in contrast
// to a missing file.
TEST_F(TStartupTest, AnEmptyCatalogueGivesAnEmptyBrandList)
{
    const TTempCatalogueFile Empty("");
    TRecordingView Other;
    TFormRules OtherRules(Other);
    Other.Rules = &OtherRules;
    OtherRules.FormCreate(Empty.Path());
    EXPECT_TRUE(Other[CmbBxCable].Items.empty());
    EXPECT_EQ(Other.Status, "");
}

// ---- The three focus modes ------------------------------------------------------------

struct TRoad
{
    const char* Name;
    // Act plays the user on a freshly started form with the focus in the power field; Shows then
    // lists only the controls worth reading.
    std::function<void(TRecordingView&)> Act;
    std::vector<std::pair<TControl, std::string>> Shows;
    // GoogleTest finds this by argument-dependent lookup and prints the name instead of the
    // object's bytes.
    friend void PrintTo(const TRoad& Road, std::ostream* Out) { *Out << Road.Name; }
};

class TRoadTest : public TFormFixture, public ::testing::WithParamInterface<TRoad>
{
};

TEST_P(TRoadTest, ShowsWhatTheModeComputes)
{
    GetParam().Act(*View);
    for (const auto& [Control, Text] : GetParam().Shows)
    {
        SCOPED_TRACE(std::string(ControlName(Control)));
        EXPECT_EQ(Shown(Control), Text);
    }
    EXPECT_EQ(View->Status, "");
}

// Powers and currents follow P = √3 × U × I × cos φ with the start values: 5000 / (1.73205 × 380 ×
// 1) = 7.597 A. The section shown is the smallest that carries it, here 1,5 mm² with 8,4 A. The
// generator's names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    FocusModes, TRoadTest,
    ::testing::Values(TRoad{"PowerGiven",
                            [](TRecordingView& V) { V.Type(EdtPower, "5"); },
                            {{EdtPower, "5"}, {EdtCurrent, "7,597"}, {CmbBxSection, "1,5"}}},
                      TRoad{"CurrentGiven",
                            [](TRecordingView& V)
                            {
                                // Now the current is given: 10 × 1.73205 × 380 gives 6582 W. The
                                // 8,4 A of 1,5 mm² is too little, so 2,5 mm² with 11,9 A is shown.
                                V.Type(EdtPower, "5");
                                V.Enter(EdtCurrent);
                                V.Type(EdtCurrent, "10");
                            },
                            {{EdtCurrent, "10"}, {EdtPower, "6,582"}, {CmbBxSection, "2,5"}}},
                      TRoad{"EnteringTheCurrentChangesNothing",
                            [](TRecordingView& V)
                            {
                                // The focus alone switches the mode. The power still reads "5" and
                                // not "5,000", so nothing was rewritten.
                                V.Type(EdtPower, "5");
                                V.Enter(EdtCurrent);
                            },
                            {{EdtPower, "5"}, {EdtCurrent, "7,597"}}},
                      TRoad{"SectionEnteredComputesTheLoadItCarries",
                            [](TRecordingView& V)
                            {
                                // The section becomes the given value: 1,5 mm² carries 8,4 A,
                                // which makes 5529 W and replaces the typed 5.
                                V.Type(EdtPower, "5");
                                V.Enter(CmbBxSection);
                            },
                            {{EdtCurrent, "8,400"}, {EdtPower, "5,529"}, {CmbBxSection, "1,5"}}},
                      TRoad{"SectionChosen",
                            [](TRecordingView& V)
                            {
                                V.Type(EdtPower, "5");
                                V.Enter(CmbBxSection);
                                V.Choose(CmbBxSection, "2,5");
                            },
                            {{EdtCurrent, "11,900"}, {EdtPower, "7,832"}}},
                      TRoad{"BackInThePowerFieldTheSectionFollowsTheLoad",
                            [](TRecordingView& V)
                            {
                                // The chosen 2,5 mm² does not hold once the power is given again:
                                // 7,597 A needs 1,5 mm² only.
                                V.Enter(CmbBxSection);
                                V.Choose(CmbBxSection, "2,5");
                                V.Enter(EdtPower);
                                V.Type(EdtPower, "5");
                            },
                            {{CmbBxSection, "1,5"}, {EdtCurrent, "7,597"}}},
                      TRoad{"TheModeHoldsWhileOtherControlsAreVisited",
                            [](TRecordingView& V)
                            {
                                // The voltage and brand fields do not choose a mode, so the
                                // current stays given and the power follows the new voltage: 10 ×
                                // 1.73205 × 220 = 3811 W.
                                V.Enter(EdtCurrent);
                                V.Type(EdtCurrent, "10");
                                V.Enter(CmbBxVoltage);
                                V.Type(CmbBxVoltage, "220");
                                V.Enter(CmbBxCable);
                            },
                            {{EdtCurrent, "10"}, {EdtPower, "3,811"}}},
                      TRoad{"DirectCurrent",
                            [](TRecordingView& V)
                            {
                                // Direct current has no √3: 5000 / 380 = 13.158 A.
                                V.Type(EdtPower, "5");
                                V.ChooseIndex(RdGrpCurrentSort, csDC);
                            },
                            {{EdtCurrent, "13,158"}}},
                      TRoad{"SinglePhase",
                            [](TRecordingView& V)
                            {
                                V.Type(EdtPower, "5");
                                V.ChooseIndex(RdGrpPhaseCount, pcSingle);
                            },
                            {{EdtCurrent, "13,158"}}},
                      TRoad{"TwoCablesInTheFeeder",
                            [](TRecordingView& V)
                            {
                                // The cables share the load, about 3,8 A each, and 1 mm² carries 8
                                // × 0.7 = 5.6 A with three or four cores.
                                V.Type(EdtPower, "5");
                                V.Type(EdtCableCount, "2");
                            },
                            {{CmbBxSection, "1"}}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(TFormFixture, TheTypedFieldIsNeverRewrittenInItsOwnMode)
{
    View->Log.clear();
    // A rewrite would show up as "5,000", the form that three decimals give.
    View->Type(EdtPower, "5,0");
    EXPECT_FALSE(Wrote(View->Log, "SetText EdtPower"));
    View->Enter(EdtCurrent);
    View->Log.clear();
    View->Type(EdtCurrent, "10,00");
    EXPECT_FALSE(Wrote(View->Log, "SetText EdtCurrent"));
    EXPECT_EQ(Shown(EdtCurrent), "10,00");
}

TEST_F(TFormFixture, ReenteringTheActiveControlDoesNothing)
{
    // The window reactivated gives the focus back to the control that had it.
    View->Enter(CmbBxSection);
    // The first entry computes the load and writes it, so only what the second one does may count.
    View->Log.clear();
    View->Enter(CmbBxSection);
    EXPECT_TRUE(View->Log.empty());
    View->Enter(EdtCurrent);
    View->Enter(EdtCurrent);
    // With the current given, both the power and the section are results; a repeated entry must
    // not upset that.
    EXPECT_TRUE(Calc().GetPowerCalc());
    EXPECT_TRUE(Calc().GetSectionCalc());
}

// ---- Errors ----------------------------------------------------------------------------

struct TErrorCase
{
    const char* Name;
    TControl Field;
    const char* Wrong;
    const char* Right;
    const char* Status;
    friend void PrintTo(const TErrorCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class TErrorTest : public TFormFixture, public ::testing::WithParamInterface<TErrorCase>
{
};

TEST_P(TErrorTest, ShowsUntilTheNextCorrectEdit)
{
    const TErrorCase& Case = GetParam();
    View->Type(Case.Field, Case.Wrong);
    EXPECT_EQ(View->Status, Case.Status);
    EXPECT_EQ(Shown(Case.Field), Case.Wrong); // the control keeps the rejected text
    View->Type(Case.Field, Case.Right);
    EXPECT_EQ(View->Status, "");
}

// 59 and 60 lie on the two sides of the lower conductor limit, and 90 lies above the last ambient
// heading, 85. "5x" is refused whole and not read as 5.
INSTANTIATE_TEST_SUITE_P(
    Errors, TErrorTest,
    ::testing::Values(TErrorCase{"VoltageNotANumber", CmbBxVoltage, "abc", "220",
                                 "Ошибка: Введенное значение не является числом"},
                      TErrorCase{"AmbientTooHot", CmbBxEnvTemp, "90", "45",
                                 "Ошибка: Слишком высокая температура окружающей среды"},
                      TErrorCase{"ConductorTooCold", CmbBxMaxCoreTemp, "59", "60",
                                 "Ошибка: Недопустимо маленькая максимальная температура жилы"},
                      TErrorCase{"PowerNotANumber", EdtPower, "5x", "5",
                                 "Ошибка: Введенное значение не является числом"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(TFormFixture, ALoadTooBigForEveryCrossSectionClearsTheSelectionOnly)
{
    // 90 kW first moves the section off its start value (about 136,7 A), so that keeping it can be
    // told from a reset.
    View->Type(EdtPower, "90");
    const TSection Before = Calc().GetSection();
    View->Type(EdtPower, "900");
    EXPECT_EQ(Shown(EdtCurrent), "1367,409");
    EXPECT_EQ((*View)[CmbBxSection].ItemIndex, -1);
    EXPECT_EQ(View->Status, TooBigLoad);
    EXPECT_EQ(Calc().GetSection(), Before); // the calculator keeps its own
    View->Type(EdtPower, "5");
    EXPECT_EQ(Shown(CmbBxSection), "1,5");
    EXPECT_EQ(View->Status, "");
}

// The refused voltage leaves 1,5 mm² chosen; entering the list then computes its 8,4 A without an
// error and must still not clear the message.
TEST_F(TFormFixture, EnteringTheSectionListKeepsAnEarlierError)
{
    View->Type(EdtPower, "5");
    View->Type(CmbBxVoltage, "x");
    View->Enter(CmbBxSection);
    EXPECT_EQ(Shown(EdtCurrent), "8,400");
    EXPECT_EQ(View->Status, NotANumber);
}

TEST_F(TFormFixture, TheLastErrorOfAPassStaysVisible)
{
    // The power of 5 is valid by itself, but the zero still stands as the voltage, so the message
    // about it must be there after the second edit too.
    View->Type(CmbBxVoltage, "0");
    View->Type(EdtPower, "5");
    EXPECT_EQ(View->Status, "Ошибка: Это значение не может быть равным нулю");
}

// ---- The register switch ---------------------------------------------------------------

TEST_F(TFormFixture, TheRiverRegisterRefillsTheListsAndMoves300To240)
{
    // Entering the list makes the section the given value, so the load does not choose another one
    // in place of 300.
    View->Enter(CmbBxSection);
    View->Choose(CmbBxSection, "300");
    View->ChooseIndex(RdGrpRegister, 0);
    EXPECT_EQ((*View)[CmbBxSection].Items.size(), 16u);
    EXPECT_EQ(Shown(CmbBxSection), "240");
    EXPECT_EQ(Calc().GetSection(), TSection{15});
    EXPECT_EQ((*View)[CmbBxEnvTemp].Items, (std::vector<std::string>{"40", "45", "50", "55"}));
    EXPECT_EQ((*View)[CmbBxMaxCoreTemp].Items, (std::vector<std::string>{"60", "75", "80", "95"}));
    // The temperatures stay as they were, in the calculator and on the screen.
    EXPECT_EQ(Shown(CmbBxEnvTemp), "45");
    EXPECT_EQ(Shown(CmbBxMaxCoreTemp), "60");
    EXPECT_EQ(Calc().GetEnvTemp(), "45");

    // Going back refills the long lists but does not bring 300 back; the section stays at 240.
    View->ChooseIndex(RdGrpRegister, 1);
    EXPECT_EQ((*View)[CmbBxSection].Items.size(), 17u);
    EXPECT_EQ((*View)[CmbBxEnvTemp].Items.size(), 11u);
    EXPECT_EQ((*View)[CmbBxMaxCoreTemp].Items.size(), 5u);
    EXPECT_EQ(Shown(CmbBxSection), "240");
}

// ---- Enabling and hints ------------------------------------------------------------------

TEST_F(TFormFixture, DirectCurrentDisablesThePhasesAndShowsTheSinglePhaseHints)
{
    View->ChooseIndex(RdGrpCurrentSort, csDC);
    EXPECT_FALSE((*View)[RdGrpPhaseCount].Enabled);
    EXPECT_FALSE((*View)[CmbBxPF].Enabled);
    // Only the list of power factors is switched off; its label stays enabled.
    EXPECT_TRUE((*View)[LblCos].Enabled);
    EXPECT_EQ((*View)[RdGrpPhaseCount].ItemIndex, pcThree); // the selection is kept
    EXPECT_EQ((*View)[EdtPower].Hint, "Мощность нагрузки в килоВаттах");
    EXPECT_EQ((*View)[EdtCurrent].Hint, "Величина тока в Амперах");
    EXPECT_EQ((*View)[CmbBxVoltage].Hint, "Напряжение в Вольтах");

    View->ChooseIndex(RdGrpCurrentSort, csAC);
    EXPECT_TRUE((*View)[RdGrpPhaseCount].Enabled);
    EXPECT_TRUE((*View)[CmbBxPF].Enabled);
    EXPECT_EQ((*View)[EdtPower].Hint, "Активная мощность в килоВаттах");
    EXPECT_EQ((*View)[EdtCurrent].Hint, "Фазный ток в Амперах");

    View->ChooseIndex(RdGrpPhaseCount, pcSingle);
    EXPECT_EQ((*View)[EdtCurrent].Hint, "Величина тока в Амперах");
    EXPECT_EQ((*View)[CmbBxVoltage].Hint, "Напряжение в Вольтах");
}

// ---- Cable fields ------------------------------------------------------------------------

TEST_F(TFormFixture, IndexNotZeroMeansTrueForTheSheathLayingAndRegime)
{
    View->Check(ChckBxMtlCover, true);
    EXPECT_TRUE(Calc().GetMtlCover());
    View->ChooseIndex(RdGrpHeavyLaying, 1);
    EXPECT_TRUE(Calc().GetHeavyLaying());
    // The position in the list serves as the regime's value, so the items must stand in the order
    // of the enumeration.
    View->ChooseIndex(CmbBxLoadRegime, lrShortTerm30);
    EXPECT_EQ(Calc().GetLoadRegime(), lrShortTerm30);
    View->Check(ChckBxMtlCover, false);
    View->ChooseIndex(RdGrpHeavyLaying, 0);
    EXPECT_FALSE(Calc().GetMtlCover());
    EXPECT_FALSE(Calc().GetHeavyLaying());
}

TEST_F(TFormFixture, AWireBrandBindsItsMaterialTemperatureAndOneCore)
{
    // The catalogue line gives the material and 70 °C, a temperature outside the list's 60, 75,
    // 80, 85 and 95, so it is shown as text. The single core comes from the brand being a wire,
    // not from the line, which has no such field.
    View->Choose(CmbBxCable, "ПВ-3");
    EXPECT_EQ(Shown(CmbBxCable), "ПВ-3");
    EXPECT_EQ(Shown(CmbBxIsolMaterial), "Поливинилхлорид");
    EXPECT_EQ(Shown(CmbBxMaxCoreTemp), "70");
    EXPECT_EQ((*View)[RdGrpNumOfCores].ItemIndex, ccSingle);
    EXPECT_EQ(View->Status, "");

    // More than one core does not suit a wire: the brand goes, with no error.
    View->ChooseIndex(RdGrpNumOfCores, ccDouble);
    EXPECT_EQ((*View)[CmbBxCable].ItemIndex, -1);
    EXPECT_EQ(View->Status, "");
}

// Both lines of a brand written twice in other letters stand in the list, and either binds
// the first line's material and temperature.
TEST_F(TFormFixture, EitherSpellingOfABrandBindsItsFirstLine)
{
    const TTempCatalogueFile Cased{Cp1251("КГ-Р;Кремнийорганическая резина;125\r\n"
                                          "кг-р;Этиленпропиленовая резина;85\r\n")};
    StartWith(Cased.Path());
    EXPECT_EQ((*View)[CmbBxCable].Items, (std::vector<std::string>{"КГ-Р", "кг-р"}));
    // The second spelling is tried first, so the first line's values cannot be left over from
    // choosing the first item.
    for (const int Item : {1, 0})
    {
        SCOPED_TRACE(Item);
        View->ChooseIndex(CmbBxCable, Item);
        EXPECT_EQ(Shown(CmbBxIsolMaterial), "Кремнийорганическая резина");
        EXPECT_EQ(Shown(CmbBxMaxCoreTemp), "125");
        // The selection stays on the spelling that was picked and does not jump to the first one.
        EXPECT_EQ((*View)[CmbBxCable].ItemIndex, Item);
    }
}

TEST_F(TFormFixture, AMaterialClearsTheBrandButTheUndefinedOneKeepsIt)
{
    View->Choose(CmbBxCable, "КНР");
    View->ChooseIndex(CmbBxIsolMaterial, imNone);
    EXPECT_EQ(Shown(CmbBxCable), "КНР");
    EXPECT_EQ(Calc().GetCable(), "КНР");
    EXPECT_EQ(Shown(CmbBxMaxCoreTemp), "65");

    // A real material takes over the temperature and drops the brand. МГ has the same material and
    // 80 °C in the catalogue, yet it is not selected in its place.
    View->Choose(CmbBxIsolMaterial, "Бутиловая резина");
    EXPECT_EQ((*View)[CmbBxCable].ItemIndex, -1);
    EXPECT_EQ(Shown(CmbBxMaxCoreTemp), "80");
    EXPECT_EQ(View->Status, "");
}

TEST_F(TFormFixture, ANonStandardMaterialShowsNoListEntry)
{
    // The catalogue writes "резина" for this brand, while the standard name is "Резина". The case
    // of the Cyrillic letter counts, so no entry is selected, but the brand and its 65 °C hold.
    View->Choose(CmbBxCable, "НРШМ");
    EXPECT_EQ(Shown(CmbBxCable), "НРШМ");
    EXPECT_EQ((*View)[CmbBxIsolMaterial].ItemIndex, -1);
    EXPECT_EQ(Shown(CmbBxMaxCoreTemp), "65");
}

// ---- Echo suppression --------------------------------------------------------------------

// A toolkit that reports the rules' own writes as changes must see the same screen as
// one that does not: the rules drop those echoes.
TEST(TEchoTest, ProgramWritesNeverComeBackAsChanges)
{
    // Each scenario makes the rules write to controls the user did not touch: a brand sets the
    // material and temperature, a material clears the brand, a load too big clears the section, a
    // spinner writes its edit, a register refills lists.
    const std::function<void(TRecordingView&)> Scenarios[] = {
        [](TRecordingView& V) { V.Choose(CmbBxCable, "КГ"); },
        [](TRecordingView& V)
        {
            V.Choose(CmbBxCable, "КНР");
            V.Choose(CmbBxIsolMaterial, "Бутиловая резина");
        },
        [](TRecordingView& V)
        {
            V.Type(EdtPower, "900");
            V.Enter(CmbBxSection);
        },
        [](TRecordingView& V)
        {
            V.Type(EdtPower, "5");
            V.Rules->Stepped(UpDwnDigits, +1);
            V.ChooseIndex(RdGrpRegister, 0);
        },
    };
    for (std::size_t Index = 0; Index < std::size(Scenarios); ++Index)
    {
        SCOPED_TRACE(Index);
        std::map<TControl, TControlState> Screens[2];
        std::string Statuses[2];
        for (const bool Echo : {false, true})
        {
            struct TRun : TFormFixture
            {
                // TestBody is pure virtual in testing::Test, so a fixture made by hand must define
                // it.
                void TestBody() override {}
            } Run;
            // GoogleTest does not call SetUp for this object, so the form is started here.
            Run.Start(Echo);
            Scenarios[Index](*Run.View);
            // Copied out, because Run and its view end with this turn of the loop.
            Screens[Echo] = Run.View->Controls;
            Statuses[Echo] = Run.View->Status;
        }
        for (const auto& [Control, State] : Screens[false])
        {
            SCOPED_TRACE(std::string(ControlName(Control)));
            const TControlState& Echoed = Screens[true].at(Control);
            EXPECT_EQ(State.Text, Echoed.Text);
            EXPECT_EQ(State.ItemIndex, Echoed.ItemIndex);
            EXPECT_EQ(State.Checked, Echoed.Checked);
        }
        EXPECT_EQ(Statuses[false], Statuses[true]);
    }
}

// ---- Spinners ----------------------------------------------------------------------------

struct TSpinnerCase
{
    const char* Name;
    TControl Edit;
    const char* Typed;
    int Passed;
    friend void PrintTo(const TSpinnerCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class TSpinnerTest : public TFormFixture, public ::testing::WithParamInterface<TSpinnerCase>
{
};

TEST_P(TSpinnerTest, PassesThePositionClampedAndNeverRewritesTheEdit)
{
    const TSpinnerCase& Case = GetParam();
    // Sets a known value first, so that a text that is no number can be seen to leave 2 in place.
    View->Type(Case.Edit, "2");
    View->Log.clear();
    View->Type(Case.Edit, Case.Typed);
    const int Passed = Case.Edit == EdtDigits ? Calc().GetDigits() : Calc().GetCableCount();
    EXPECT_EQ(Passed, Case.Passed);
    EXPECT_EQ(Shown(Case.Edit), Case.Typed);
    EXPECT_FALSE(Wrote(View->Log, "SetText " + std::string(ControlName(Case.Edit))));
}

// The count is held to 1 to 100, even for a number too long for an integer type; letters and an
// empty text leave the earlier 2. Digits end at 5.
INSTANTIATE_TEST_SUITE_P(
    Spinners, TSpinnerTest,
    ::testing::Values(TSpinnerCase{"CountZero", EdtCableCount, "0", 1},
                      TSpinnerCase{"CountAboveTheRange", EdtCableCount, "250", 100},
                      TSpinnerCase{"CountLetters", EdtCableCount, "abc", 2},
                      TSpinnerCase{"CountEmpty", EdtCableCount, "", 2},
                      TSpinnerCase{"CountHuge", EdtCableCount, "99999999999999999999", 100},
                      TSpinnerCase{"DigitsAboveTheRange", EdtDigits, "9", 5},
                      TSpinnerCase{"DigitsNegative", EdtDigits, "-1", 2}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(TFormFixture, SteppingASpinnerWritesItsEditOnceAndRecalculates)
{
    View->Type(EdtPower, "5");
    View->Log.clear();
    Rules->Stepped(UpDwnDigits, +1);
    // Counts whole entries, so a second write of the same text fails the test too.
    EXPECT_EQ(std::count(View->Log.begin(), View->Log.end(), "SetText EdtDigits 4"), 1);
    EXPECT_EQ(Shown(EdtDigits), "4");
    EXPECT_EQ(Shown(EdtCurrent), "7,5967");
    // 4 + 3 would be 7, but the position stops at 5.
    for (int Step = 0; Step < 3; ++Step)
        Rules->Stepped(UpDwnDigits, +1);
    EXPECT_EQ(Shown(EdtDigits), "5");
    EXPECT_EQ(Calc().GetDigits(), 5);

    // Steps below 1 are lost and not saved up, so a single step up afterwards gives 2.
    for (int Step = 0; Step < 5; ++Step)
        Rules->Stepped(UpDwnCableCount, -1);
    EXPECT_EQ(Shown(EdtCableCount), "1");
    Rules->Stepped(UpDwnCableCount, +1);
    EXPECT_EQ(Shown(EdtCableCount), "2");
    EXPECT_EQ(Calc().GetCableCount(), 2);
}

TEST_F(TFormFixture, AStepStartsFromWhatTheUserTyped)
{
    // Typing moves the spinner's position too; without that the step would go from 1 to 2.
    View->Type(EdtCableCount, "7");
    Rules->Stepped(UpDwnCableCount, +1);
    EXPECT_EQ(Shown(EdtCableCount), "8");
}

// ---- The decimal key filter --------------------------------------------------------------

struct TKeyCase
{
    TControl Field;
    const char* Typed;
    bool Replaced;
};

TEST(TDecimalKeyTest, TheDecimalKeysTypeTheSeparatorInTheLoadFieldsOnly)
{
    // On a Russian layout б and ю sit on the comma and period keys. The letter ж and the backslash
    // are not replaced, and nothing is replaced in the digit, count and temperature fields.
    const TKeyCase Cases[] = {
        {EdtPower, "б", true},      {EdtPower, "ю", true},          {EdtPower, "Б", true},
        {EdtPower, "Ю", true},      {EdtPower, "/", true},          {EdtPower, ".", true},
        {EdtPower, ",", true},      {EdtCurrent, "ю", true},        {CmbBxVoltage, "б", true},
        {CmbBxPF, "ю", true},       {EdtPower, "5", false},         {EdtPower, "ж", false},
        {EdtPower, "\\", false},    {EdtDigits, "ю", false},        {EdtCableCount, ",", false},
        {CmbBxEnvTemp, "ю", false}, {CmbBxMaxCoreTemp, ".", false},
    };
    for (const char* Separator : {",", "."})
    {
        const TDecimalSeparatorGuard Guard(Separator);
        TRecordingView View;
        const TFormRules Rules(View);
        for (const TKeyCase& Case : Cases)
        {
            SCOPED_TRACE(std::string(ControlName(Case.Field)) + " " + Case.Typed);
            const auto Replacement = Rules.KeyTyped(Case.Field, Case.Typed);
            EXPECT_EQ(Replacement.has_value(), Case.Replaced);
            // The separator is returned even if it equals the typed key, as for a comma when the
            // separator is a comma.
            if (Replacement)
            {
                EXPECT_EQ(*Replacement, Separator);
            }
        }
    }
}

TEST(TDecimalKeyTest, ThePowerFactorItemFollowsTheSeparator)
{
    for (const auto& [Separator, Status] :
         {std::pair<const char*, std::string>{",", ""}, {".", NotANumber}})
    {
        SCOPED_TRACE(Separator);
        struct TRun : TFormFixture
        {
            void TestBody() override {}
        } Run;
        // Run's own member has already set the separator to a comma, so this guard must come after
        // Run, and Start after the guard.
        const TDecimalSeparatorGuard Guard(Separator);
        Run.Start();
        // The item text is "0,8" in both turns; with a period as separator it is no number.
        Run.View->Choose(CmbBxPF, "0,8");
        EXPECT_EQ(Run.View->Status, Status);
    }
}

// ---- Help, links, copy, close -----------------------------------------------------------

TEST_F(TFormFixture, LinksOpenOnClickAndTheMenuCopiesTheLabelItWasOpenedOn)
{
    Rules->Clicked(miCopy); // no label yet: nothing
    EXPECT_EQ(View->Clipboard, "");

    Rules->Clicked(LblWeb);
    Rules->Clicked(LblEMail);
    Rules->Clicked(BtnHelp);
    // The mail label gets "mailto:" in front, and the help path is built from the view's program
    // folder.
    EXPECT_EQ(View->Opened, (std::vector<std::string>{std::string(WebAddress),
                                                      "mailto:" + std::string(EMailAddress),
                                                      "/opt/korvel/korvel.hlp"}));

    Rules->MouseDown(LblWeb, TMouseButton::Middle);
    Rules->MouseDown(LblWeb, TMouseButton::Left);
    EXPECT_EQ(View->PopupsShown, 0);
    Rules->MouseDown(LblWeb, TMouseButton::Right);
    EXPECT_EQ(View->PopupsShown, 1);
    Rules->Clicked(miCopy);
    EXPECT_EQ(View->Clipboard, WebAddress);
    // The newer right click replaces the label that the menu copies from.
    Rules->MouseDown(LblEMail, TMouseButton::Right);
    Rules->Clicked(miCopy);
    EXPECT_EQ(View->Clipboard, EMailAddress); // without "mailto:"
    EXPECT_EQ(View->Opened.size(), 3u);       // a right click opens nothing
}

TEST_F(TFormFixture, HelpThatDoesNotOpenSaysSoWithTheHelpFilesPath)
{
    const TTestFolder Folder("help");
    // Points the help path at a folder of the test's own, where the cases can add and remove the
    // file.
    View->ProgramFolder = Folder.Path();
    // u8string gives UTF-8 on any platform, but as char8_t in C++20, so the bytes are copied into
    // a std::string to be compared.
    const std::u8string Path = (Folder / "korvel.hlp").u8string();
    const std::string Help(Path.begin(), Path.end());
    struct TCase
    {
        const char* Name;
        bool FilePresent;
        bool PagesOpen;
        std::string Error; // after the title and a line end; empty: none
    };
    const TCase Cases[] = {
        {"no browser", true, false,
         "Справка не открылась: в системе не задана программа для просмотра страниц HTML "
         "(браузер).\nФайл справки — страница HTML, её можно открыть в браузере:\n" +
             Help},
        {"no help file", false, false, "Справка не открылась: нет файла справки\n" + Help},
        {"opened", true, true, ""},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        // The folder is shared by the cases, so each one writes or removes the file itself; remove
        // does not mind a missing one.
        if (Case.FilePresent)
            Folder.Write("korvel.hlp", "<html></html>");
        else
            std::filesystem::remove(Folder / "korvel.hlp");
        View->PagesOpen = Case.PagesOpen;
        View->Errors.clear();
        View->Opened.clear();
        Rules->Clicked(BtnHelp);
        // One attempt to open is made in each case, also when the file is missing.
        EXPECT_EQ(View->Opened.size(), 1u);
        if (Case.Error.empty())
            EXPECT_TRUE(View->Errors.empty());
        else
            EXPECT_EQ(View->Errors,
                      std::vector<std::string>{std::string(ApplicationTitle) + "\n" + Case.Error});
    }
}

TEST_F(TFormFixture, AfterCloseNothingReachesTheCalculator)
{
    // The button only asks the view to close; the calculator goes when FormClose is called.
    Rules->Clicked(BtnClose);
    EXPECT_EQ(View->CloseRequests, 1);
    Rules->FormClose();
    EXPECT_EQ(Rules->Calculator(), nullptr);
    // From here on Calc() must not be used, as it would dereference null.
    View->Log.clear();
    View->Type(EdtPower, "5");
    View->Enter(CmbBxSection);
    Rules->Stepped(UpDwnDigits, +1);
    Rules->FormClose();
    EXPECT_TRUE(View->Log.empty());
}
