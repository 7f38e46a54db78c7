/*
 * Turns a key into the control it reaches by searching the captions of the window's layout table.
 * The key's letters are tried in the order LettersOfKey gives them, each against the rows from the
 * top, and the row found is resolved to a button to press or a control to focus. Only then is the
 * caller asked whether the target is enabled.
 */
#include "JournalAccelerators.h"

#include "FormLayout.h"
#include "JournalWindowLayout.h"
#include "TextCase.h"

#include <algorithm>
#include <string>

namespace
{

bool HasLetter(std::string_view Caption, std::string_view Letter)
{
    const std::vector<std::string> Letters = Accelerators(Caption);
    return std::any_of(Letters.begin(), Letters.end(),
                       [Letter](const std::string& Own)
                       { return SameTextIgnoringCase(Own, Letter); });
}

// A label names the control that follows it in the table.
std::optional<TJournalAccelerator> AcceleratorOfRow(std::size_t Row)
{
    const auto& Layout = JournalWindowLayout();
    if (Layout[Row].Kind == TJournalControlKind::Button)
        return TJournalAccelerator{Layout[Row].Control, true};
    // The search starts below the row and passes over further labels, so two labels in a row both
    // lead to the control after them; a label with nothing but labels below it has no target.
    const auto Named = std::find_if(
        Layout.begin() + static_cast<std::ptrdiff_t>(Row) + 1, Layout.end(),
        [](const TJournalControlInfo& Info) { return Info.Kind != TJournalControlKind::Label; });
    if (Named == Layout.end())
        return std::nullopt;
    return TJournalAccelerator{Named->Control, false};
}

std::optional<TJournalAccelerator> AcceleratorOfLetter(std::string_view Letter)
{
    const auto& Layout = JournalWindowLayout();
    // The first row marked with the letter decides, so the table's order settles a letter used
    // twice.
    for (std::size_t Row = 0; Row < Layout.size(); ++Row)
        if (HasLetter(Layout[Row].Caption, Letter))
            return AcceleratorOfRow(Row);
    return std::nullopt;
}

} // namespace

std::optional<TJournalAccelerator> JournalAcceleratorOfKey(const TAcceleratorKey& Key,
                                                           const TJournalEnabledQuery& Enabled)
{
    // The first letter that has a target ends the search even when that target is disabled; the
    // key's other letters are not tried in its place.
    for (const std::string_view Letter : LettersOfKey(Key))
        if (const auto Found = AcceleratorOfLetter(Letter))
            return Enabled(Found->Target) ? Found : std::nullopt;
    return std::nullopt;
}
