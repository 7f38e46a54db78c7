// Alt with a letter: which control it goes to from a given focus, with either keyboard
// layout active.

#include "FormAccelerators.h"
#include "FormLayout.h"
#include "KeyboardLayouts.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <set>
#include <string>

namespace
{
using enum TControl;

struct TCase
{
    const char* Name;
    std::string_view Typed;
    // With 0 the key's place is unknown and the typed letter alone is looked up: "g" then finds
    // nothing, while "g" with KeyG finds the control of "п".
    unsigned ScanCode;
    TFocusTarget Focus;
    // Empty when the letter goes nowhere: no caption has it, its one control is disabled, or
    // nothing was typed.
    std::optional<TAccelerator> Expected;
    // Rows that leave this out run with every control enabled.
    std::set<TControl> Disabled = {};
};

} // namespace

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stand in the namespace of
// TAccelerator. Inside the unnamed namespace it would be missed and failures would show raw bytes.
void PrintTo(const TAccelerator& Accelerator, std::ostream* Out)
{
    *Out << ControlName(Accelerator.Target.Control) << " item " << Accelerator.Target.Item
         << (Accelerator.Press ? ", pressed" : ", focused");
}

namespace
{
// Item -1 means the control as a whole; from 0 up it is one button of a radio group.
constexpr TAccelerator FocusOn(TControl Control, int Item = -1)
{
    return {{Control, Item}, false};
}

// As FocusOn, but the target is also activated: a radio item is checked, a check box is clicked.
constexpr TAccelerator Press(TControl Control, int Item = -1)
{
    return {{Control, Item}, true};
}

// Scan codes of the keys used below (PC set 1).
constexpr unsigned KeyO = 0x18, KeyG = 0x22, KeyN = 0x31, KeyC = 0x2E, KeyX = 0x2D, KeyQ = 0x10;
constexpr unsigned KeyRightBracket = 0x1B;
constexpr unsigned KeyComma = 0x33;
} // namespace

// Controls sharing a letter form a ring in the order of creation. A focus outside the ring starts
// at its first member, a focus inside moves to the next, and the last leads back to the first: "щ"
// goes from the voltage to EdtPower, then BtnHelp, then EdtPower again. Members of a ring are
// focused without being pressed, so that passing "з" does not close the window.
TEST(TFormAcceleratorsTest, LetterGoesToItsControlFromTheFocus)
{
    // With a scan code, the typed letter's controls come first and those of the same key in the
    // other layout follow. KeyC typed as Latin "c" visits CmbBxPF, CmbBxSection and CmbBxEnvTemp;
    // typed as Cyrillic "с" it starts at CmbBxSection and reaches CmbBxPF last. With EdtPower
    // disabled, "щ" has just BtnHelp left, yet still focuses it without pressing.
    const TCase Cases[] = {
        {"Мо&щность, shared with Помо&щь: the label was created first",
         "щ",
         0,
         {CmbBxVoltage},
         FocusOn(EdtPower)},
        {"capital letter", "Щ", 0, {CmbBxVoltage}, FocusOn(EdtPower)},
        {"again from the power field: on to Помощь, not pressed",
         "щ",
         0,
         {EdtPower},
         FocusOn(BtnHelp)},
        {"again from Помощь: back to the power field", "щ", 0, {BtnHelp}, FocusOn(EdtPower)},
        {"second & of &Рабочий &ток", "т", 0, {EdtPower}, FocusOn(EdtCurrent)},
        {"second & in capitals", "Т", 0, {EdtPower}, FocusOn(EdtCurrent)},
        {"first & of &Рабочий &ток", "р", 0, {EdtPower}, FocusOn(EdtCurrent)},
        {"р again: пе&ременный, focused only", "р", 0, {EdtCurrent}, FocusOn(RdGrpCurrentSort, 1)},
        {"р from пе&ременный: the &Регистр group",
         "р",
         0,
         {RdGrpCurrentSort, 1},
         FocusOn(RdGrpRegister)},
        {"р from any item of &Регистр: round to the current",
         "р",
         0,
         {RdGrpRegister, 0},
         FocusOn(EdtCurrent)},
        {"р from посто&янный, not a control of р",
         "р",
         0,
         {RdGrpCurrentSort, 0},
         FocusOn(EdtCurrent)},
        {"&Марка before те&мп. and &Морской", "М", 0, {EdtPower}, FocusOn(CmbBxCable)},
        {"м from the brands: the temperature", "м", 0, {CmbBxCable}, FocusOn(CmbBxMaxCoreTemp)},
        {"м from the temperature: &Морской, not checked",
         "м",
         0,
         {CmbBxMaxCoreTemp},
         FocusOn(RdGrpRegister, 1)},
        {"&знаков before &Закрыть", "з", 0, {EdtPower}, FocusOn(EdtDigits)},
        {"з from the digits: &Закрыть focused, not pressed",
         "з",
         0,
         {EdtDigits},
         FocusOn(BtnClose)},
        {"&Сечение before Темп. &среды", "с", 0, {EdtPower}, FocusOn(CmbBxSection)},
        {"Латинская &cos", "c", 0, {EdtPower}, FocusOn(CmbBxPF)},
        {"Н&агрузка: the group's first stop", "а", 0, {CmbBxSection}, FocusOn(EdtPower)},
        {"&Условия: the group's first stop is a radio group",
         "у",
         0,
         {EdtPower},
         FocusOn(RdGrpHeavyLaying)},
        {"Число &фаз: the radio group", "ф", 0, {EdtPower}, FocusOn(RdGrpPhaseCount)},
        {"a radio item of its own letter is checked",
         "1",
         0,
         {EdtPower},
         Press(RdGrpNumOfCores, 0)},
        {"&3 или 4", "3", 0, {EdtPower}, Press(RdGrpNumOfCores, 2)},
        {"тяж&елая", "е", 0, {EdtPower}, Press(RdGrpHeavyLaying, 1)},
        {"the check box is clicked", "о", 0, {EdtPower}, Press(ChckBxMtlCover)},
        {"Кабеле&й", "й", 0, {EdtPower}, FocusOn(EdtCableCount)},
        {"a disabled control's letter does nothing",
         "ф",
         0,
         {EdtPower},
         std::nullopt,
         {RdGrpPhaseCount}},
        {"a disabled control is skipped among those sharing a letter",
         "щ",
         0,
         {CmbBxVoltage},
         FocusOn(BtnHelp),
         {EdtPower}},
        {"no caption has it", "ъ", 0, {EdtPower}, std::nullopt},
        {"nothing typed", "", 0, {EdtPower}, std::nullopt},
        // The English layout: the key is found by its place.
        {"English layout: the key of щ gives o", "o", KeyO, {CmbBxVoltage}, FocusOn(EdtPower)},
        {"English layout: the key of п gives g", "g", KeyG, {EdtPower}, FocusOn(CmbBxVoltage)},
        {"English layout: the key of т gives n", "n", KeyN, {EdtPower}, FocusOn(EdtCurrent)},
        {"English layout: the key of ч gives x", "x", KeyX, {EdtPower}, Press(RdGrpRegister, 0)},
        {"English layout: the key of б gives a comma", ",", KeyComma, {EdtPower}, std::nullopt},
        {"English layout: the Latin c of &cos first", "c", KeyC, {EdtPower}, FocusOn(CmbBxPF)},
        {"English layout: then the key's &Сечение", "c", KeyC, {CmbBxPF}, FocusOn(CmbBxSection)},
        {"English layout: and Темп. &среды", "c", KeyC, {CmbBxSection}, FocusOn(CmbBxEnvTemp)},
        {"English layout: the key's other controls while &cos is disabled",
         "c",
         KeyC,
         {EdtPower},
         FocusOn(CmbBxSection),
         {CmbBxPF}},
        {"Russian layout: the same key gives с", "с", KeyC, {EdtPower}, FocusOn(CmbBxSection)},
        {"Russian layout: &cos after the Cyrillic letter's controls",
         "с",
         KeyC,
         {CmbBxEnvTemp},
         FocusOn(CmbBxPF)},
        {"Russian layout: the key of ч alone is pressed",
         "ч",
         KeyX,
         {EdtPower},
         Press(RdGrpRegister, 0)},
        {"English layout: the key of й gives q", "q", KeyQ, {EdtPower}, FocusOn(EdtCableCount)},
        {"a key of neither layout's captions", "]", KeyRightBracket, {EdtPower}, std::nullopt},
        {"no scan code known", "g", 0, {EdtPower}, std::nullopt},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        // The rules ask about each control through this predicate, so a row can disable controls
        // without a window.
        const auto Enabled = [&Case](TControl Control) { return !Case.Disabled.contains(Control); };
        EXPECT_EQ(AcceleratorOfKey({Case.Typed, Case.ScanCode}, Case.Focus, Enabled),
                  Case.Expected);
    }
}

// However the letters are shared, pressing one repeatedly reaches every control that has
// it: no accelerator of the layout is out of reach.
TEST(TFormAcceleratorsTest, EveryAcceleratorIsReachable)
{
    const auto AllEnabled = [](TControl) { return true; };
    for (const TLayoutRow& Row : FormLayout)
    {
        // The row's letters, each with the item it belongs to: -1 for the caption, the index for a
        // radio item. The same letter in a caption and in an item is thus looked for separately.
        std::vector<std::pair<std::string, int>> Own;
        for (const std::string& Letter : Accelerators(Row.Caption))
            Own.emplace_back(Letter, -1);
        for (std::size_t Item = 0; Item < Row.Items.size(); ++Item)
            for (const std::string& Letter : Accelerators(Row.Items[Item]))
                Own.emplace_back(Letter, static_cast<int>(Item));
        for (const auto& [Letter, Item] : Own)
        {
            SCOPED_TRACE(std::string(Row.ObjectName) + " " + Letter);
            // Each letter starts again from the power field, so its result does not depend on
            // where the previous letter ended.
            TFocusTarget Focus{TControl::EdtPower};
            bool Reached = false;
            // The bound ends the walk when a ring comes round without meeting the control. The
            // ring of "р" needs three presses: the current, an item of the current sort, the
            // register.
            for (int Press = 0; Press < 5 && !Reached; ++Press)
            {
                const auto Found = AcceleratorOfLetter(Letter, Focus, AllEnabled);
                // Without a target there is no next focus to go on from, so the test stops here.
                ASSERT_TRUE(Found.has_value());
                // The next press continues from the control just reached; without this the search
                // would find the ring's first member again and again.
                Focus = Found->Target;
                // A label cannot hold the focus, so its letter belongs to the control it is
                // associated with.
                const TControl Expected =
                    Row.Kind == TControlKind::Label ? Row.Associate : Row.Name;
                // A group box hands the focus to a control inside it, as "а" of Н&агрузка does to
                // EdtPower. Any direct child therefore counts, while other kinds must match in
                // both control and item.
                Reached = Row.Kind == TControlKind::GroupBox
                              ? LayoutRow(Focus.Control).Parent == Row.Name
                              : Focus.Control == Expected && Focus.Item == Item;
            }
            EXPECT_TRUE(Reached);
        }
    }
}

// The lookup depends on the place of the key alone, not on the active layout. Keys that carry no
// Russian letter, and the unknown key 0, give an empty text.
TEST(TFormAcceleratorsTest, LettersOfEachKeyInBothLayouts)
{
    const std::pair<unsigned, std::string_view> Cases[] = {
        {0x10, "й"}, {0x1B, "ъ"}, {0x1E, "ф"}, {0x28, "э"}, {0x2C, "я"}, {0x33, "б"}, {0x34, "ю"},
        {0x29, "ё"}, {0x18, "щ"}, {0x1C, ""},  {0x35, ""},  {0x02, ""},  {0, ""},
    };
    for (const auto& [ScanCode, Letter] : Cases)
    {
        SCOPED_TRACE(ScanCode);
        EXPECT_EQ(RussianLetterOfKey(ScanCode), Letter);
    }
}

// In a field that takes typing a plain letter must stay text, so Alt is required there. With no
// control focused the answer is also no.
TEST(TFormAcceleratorsTest, PlainLettersSelectOnlyWhereNoTextIsTyped)
{
    EXPECT_TRUE(LetterWithoutAltIsAccelerator(BtnHelp));
    EXPECT_TRUE(LetterWithoutAltIsAccelerator(ChckBxMtlCover));
    EXPECT_TRUE(LetterWithoutAltIsAccelerator(RdGrpRegister));
    EXPECT_FALSE(LetterWithoutAltIsAccelerator(EdtPower));
    EXPECT_FALSE(LetterWithoutAltIsAccelerator(CmbBxVoltage));
    EXPECT_FALSE(LetterWithoutAltIsAccelerator(CmbBxSection));
    EXPECT_FALSE(LetterWithoutAltIsAccelerator(None));
}
