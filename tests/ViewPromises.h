#pragma once

// The promises of FormView.h as one table of cases, each a few program writes into a
// control and what the control must read back then. Every window runs the same table:
// the recording view of the form's tests, the Qt window offscreen and the Win32 window
// under Wine. A case also fails when a write changed any other control: a write
// reported back as the user's change would have made the rules recalculate.

#include "FormLayout.h"
#include "FormView.h"

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// The cases name only what they write and what they expect; GCC 12 warns of every member a
// designated initializer leaves to its default.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#endif

enum class TViewWrite : std::uint8_t
{
    Text,
    ItemIndex,
    Items,
    Checked,
};

struct TViewStep
{
    TViewWrite Write = TViewWrite::Text;
    TControl Control = TControl::None;
    std::string_view Text;               // Text
    int Index = -1;                      // ItemIndex; Checked when not 0
    std::vector<std::string> Items = {}; // Items
};

// What the last step's control reads back; an empty optional is not looked at.
struct TViewReadBack
{
    std::optional<std::string_view> Text;
    std::optional<int> ItemIndex;
    std::optional<bool> Checked;
};

struct TViewPromise
{
    std::string_view Name;
    std::vector<TViewStep> Steps;
    TViewReadBack Expected;
};

namespace ViewPromiseSteps
{
inline TViewStep Text(TControl Control, std::string_view Text)
{
    return {.Write = TViewWrite::Text, .Control = Control, .Text = Text};
}

inline TViewStep Index(TControl Control, int Index)
{
    return {.Write = TViewWrite::ItemIndex, .Control = Control, .Index = Index};
}

inline TViewStep Items(TControl Control, std::vector<std::string> Items)
{
    return {.Write = TViewWrite::Items, .Control = Control, .Items = std::move(Items)};
}

inline TViewStep Check(TControl Control, bool Checked)
{
    return {.Write = TViewWrite::Checked, .Control = Control, .Index = Checked ? 1 : 0};
}
} // namespace ViewPromiseSteps

inline const std::vector<TViewPromise>& ViewPromises()
{
    using namespace ViewPromiseSteps;
    using enum TControl;
    static const std::vector<TViewPromise> Cases = {
        {"an edit shows the text set", {Text(EdtPower, "12,5")}, {.Text = "12,5"}},
        {"an edit can be emptied", {Text(EdtPower, "7"), Text(EdtPower, "")}, {.Text = ""}},
        {"the digits' edit shows the text set", {Text(EdtDigits, "2")}, {.Text = "2"}},
        {"an editable combo box shows a text that no item has",
         {Text(CmbBxVoltage, "400")},
         {.Text = "400"}},
        {"an editable combo box shows an item's text",
         {Text(CmbBxVoltage, "220")},
         {.Text = "220"}},
        {"an editable combo box keeps its text when its list is refilled",
         {Text(CmbBxEnvTemp, "33"), Items(CmbBxEnvTemp, {"20", "30", "40"})},
         {.Text = "33", .ItemIndex = -1}},
        {"an editable combo box keeps an item's text when its list is refilled",
         {Text(CmbBxMaxCoreTemp, "75"), Items(CmbBxMaxCoreTemp, {"60", "75"})},
         {.Text = "75"}},
        {"setting a list's text selects the item with that text",
         {Items(CmbBxSection, {"1", "1,5", "2,5"}), Text(CmbBxSection, "1,5")},
         {.Text = "1,5", .ItemIndex = 1}},
        {"setting a list's text that no item has selects none",
         {Items(CmbBxSection, {"1", "1,5", "2,5"}), Text(CmbBxSection, "1,5"),
          Text(CmbBxSection, "7")},
         {.Text = "", .ItemIndex = -1}},
        {"setting a list's text tells letter case apart",
         {Items(CmbBxCable, {"кг", "КГ"}), Text(CmbBxCable, "КГ")},
         {.Text = "КГ", .ItemIndex = 1}},
        {"setting a list's index shows that item",
         {Items(CmbBxSection, {"1", "1,5", "2,5"}), Index(CmbBxSection, 2)},
         {.Text = "2,5", .ItemIndex = 2}},
        {"setting a list's index to -1 selects none",
         {Items(CmbBxSection, {"1", "1,5"}), Index(CmbBxSection, 1), Index(CmbBxSection, -1)},
         {.Text = "", .ItemIndex = -1}},
        {"refilling a list selects none",
         {Items(CmbBxLoadRegime, {"а", "б"}), Index(CmbBxLoadRegime, 1),
          Items(CmbBxLoadRegime, {"в", "г", "д"})},
         {.Text = "", .ItemIndex = -1}},
        {"a radio group checks the item set", {Index(RdGrpNumOfCores, 0)}, {.ItemIndex = 0}},
        {"a radio group checks another item",
         {Index(RdGrpRegister, 0), Index(RdGrpRegister, 1)},
         {.ItemIndex = 1}},
        {"a radio group can have no item checked",
         {Index(RdGrpHeavyLaying, -1)},
         {.ItemIndex = -1}},
        {"a check box is checked", {Check(ChckBxMtlCover, true)}, {.Checked = true}},
        {"a check box is cleared",
         {Check(ChckBxMtlCover, true), Check(ChckBxMtlCover, false)},
         {.Checked = false}},
    };
    return Cases;
}

// What a control reads back through the view: all of it, whatever its kind.
struct TControlReading
{
    std::string Text;
    int ItemIndex = -1;
    bool Checked = false;

    bool operator==(const TControlReading&) const = default;
};

inline TControlReading ReadControl(const TFormView& View, TControl Control)
{
    return {View.Text(Control), View.ItemIndex(Control), View.Checked(Control)};
}

inline void WriteStep(TFormView& View, const TViewStep& Step)
{
    switch (Step.Write)
    {
    case TViewWrite::Text:
        View.SetText(Step.Control, Step.Text);
        break;
    case TViewWrite::ItemIndex:
        View.SetItemIndex(Step.Control, Step.Index);
        break;
    case TViewWrite::Items:
        View.SetItems(Step.Control, Step.Items);
        break;
    case TViewWrite::Checked:
        View.SetChecked(Step.Control, Step.Index != 0);
        break;
    }
}

// Runs a case's writes in View and says every promise it finds broken; empty when the
// view kept them all. After is called after each write (a window lets its messages be
// handled there, as they would be before the user's next move).
template <class TAfterWrite>
std::vector<std::string> BrokenViewPromises(TFormView& View, const TViewPromise& Case,
                                            TAfterWrite After)
{
    std::set<TControl> Written;
    for (const TViewStep& Step : Case.Steps)
        Written.insert(Step.Control);
    std::vector<std::pair<TControl, TControlReading>> Others;
    for (const TLayoutRow& Row : FormLayout)
        if (!Written.contains(Row.Name))
            Others.emplace_back(Row.Name, ReadControl(View, Row.Name));

    for (const TViewStep& Step : Case.Steps)
    {
        WriteStep(View, Step);
        After();
    }

    std::vector<std::string> Broken;
    const TControl Control = Case.Steps.back().Control;
    const TControlReading Read = ReadControl(View, Control);
    const std::string Name(ControlName(Control));
    if (Case.Expected.Text && Read.Text != *Case.Expected.Text)
        Broken.push_back(Name + " reads \"" + Read.Text + "\", not \"" +
                         std::string(*Case.Expected.Text) + "\"");
    if (Case.Expected.ItemIndex && Read.ItemIndex != *Case.Expected.ItemIndex)
        Broken.push_back(Name + " has item " + std::to_string(Read.ItemIndex) + ", not " +
                         std::to_string(*Case.Expected.ItemIndex));
    if (Case.Expected.Checked && Read.Checked != *Case.Expected.Checked)
        Broken.push_back(Name + (Read.Checked ? " is checked" : " is not checked"));
    for (const auto& [Other, Before] : Others)
        if (ReadControl(View, Other) != Before)
            Broken.push_back(std::string(ControlName(Other)) + " changed too (\"" + Before.Text +
                             "\" → \"" + ReadControl(View, Other).Text + "\")");
    return Broken;
}

inline std::string JoinedLines(const std::vector<std::string>& Lines)
{
    std::string Joined;
    for (const std::string& Line : Lines)
        Joined += Line + "\n";
    return Joined;
}

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
