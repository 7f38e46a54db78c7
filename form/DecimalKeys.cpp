/*
 * Swaps a typed key for the regional decimal separator when both the field and the key are in the
 * fixed lists below, and returns nothing otherwise.
 */
#include "DecimalKeys.h"

#include "NumberText.h"

#include <algorithm>
#include <array>

namespace
{
constexpr std::array<TControl, 4> FilteredFields = {TControl::EdtPower, TControl::CmbBxVoltage,
                                                    TControl::EdtCurrent, TControl::CmbBxPF};
// Typed is compared whole and exactly, so the Cyrillic letters stand here in both cases.
constexpr std::array<std::string_view, 7> DecimalKeys = {",", ".", "/", "Б", "Ю", "б", "ю"};
} // namespace

std::optional<std::string> DecimalKeyReplacement(TControl Control, std::string_view Typed)
{
    if (std::find(FilteredFields.begin(), FilteredFields.end(), Control) == FilteredFields.end())
        return std::nullopt;
    if (std::find(DecimalKeys.begin(), DecimalKeys.end(), Typed) == DecimalKeys.end())
        return std::nullopt;
    return DecimalSeparator();
}
