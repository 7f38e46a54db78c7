#pragma once

// A filter of a file dialog: the text it shows and the name patterns it lets through.

#include <array>
#include <span>
#include <string_view>

struct TFileFilter
{
    std::string_view Text; // "Кабельные журналы (*.csv; *.xlsx)"
    std::span<const std::string_view> Patterns; // "*.csv", "*.xlsx"
};

inline constexpr std::array<std::string_view, 2> JournalPatterns = {"*.csv", "*.xlsx"};
inline constexpr std::array<std::string_view, 1> CataloguePatterns = {"*.csv"};

inline constexpr TFileFilter JournalFilter = {"Кабельные журналы (*.csv; *.xlsx)", JournalPatterns};
inline constexpr TFileFilter ResultFilter = {"Результат проверки (*.csv; *.xlsx)", JournalPatterns};
inline constexpr TFileFilter LoadsFilter = {"Списки нагрузок (*.csv; *.xlsx)", JournalPatterns};
inline constexpr TFileFilter CatalogueFilter = {"Каталоги марок (*.csv)", CataloguePatterns};
