#pragma once

// The hints that follow the current sort and the phase count (UTF-8), indexed by
// TCurrentSort and TPhaseCount.

#include <array>
#include <string_view>

inline constexpr std::array<std::string_view, 2> PowerHints = {
    "Мощность нагрузки в килоВаттах", // csDC
    "Активная мощность в килоВаттах", // csAC
};

inline constexpr std::array<std::string_view, 2> CurrentHints = {
    "Величина тока в Амперах", // pcSingle
    "Фазный ток в Амперах",    // pcThree
};

inline constexpr std::array<std::string_view, 2> VoltageHints = {
    "Напряжение в Вольтах",          // pcSingle
    "Линейное напряжение в Вольтах", // pcThree
};
