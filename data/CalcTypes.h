#pragma once

// Vocabulary of the cable calculation: cross-sections, insulation materials,
// load regimes and core-count classes, with their constant catalogues.

#include <array>
#include <cstdint>
#include <string_view>

// Index of a standard cross-section in Sections: 0..16 (the river register stops at 15).
using TSection = std::uint8_t;
inline constexpr TSection SectionCount = 17;

enum TIsolMaterial : std::uint8_t
{
    imNone,
    imPVC,
    imRbr,
    imHeatResPVC,
    imHeatResRbr,
    imButylRbr,
    imLacquarClth,
    imAsbestosClth,
    imLacquarGls,
    imEthlnPrplnRbr,
    imPolytheneOfNStr,
    imMineral,
    imSiliconeRbr,
    imOrgSiliconeRbr,
    imPolythene,
};
inline constexpr std::size_t IsolMaterialCount = 15;

// A set of materials, bit n for material n.
using TIsolMaterials = std::uint32_t;

enum TLoadRegime : std::uint8_t
{
    lrContinuous,
    lrIntermittent,
    lrShortTerm30,
    lrShortTerm60,
};
inline constexpr std::size_t LoadRegimeCount = 4;

enum TCoreCount : std::uint8_t
{
    ccSingle,
    ccDouble,
    ccThreeFour,
};
inline constexpr std::size_t CoreCountCount = 3;

// Whole degrees Celsius.
using TTemperature = std::uint16_t;
using TMtlCover = bool;
using THeavyLaying = bool;

// Square millimetres, indexed by TSection.
inline constexpr std::array<float, SectionCount> Sections = {
    1.0F,  1.5F,  2.5F,  4.0F,   6.0F,   10.0F,  16.0F,  25.0F, 35.0F,
    50.0F, 70.0F, 95.0F, 120.0F, 150.0F, 185.0F, 240.0F, 300.0F};

// UTF-8 names, indexed by TIsolMaterial.
inline constexpr std::array<std::string_view, IsolMaterialCount> IsolMaterials = {
    "Неопределенный",
    "Поливинилхлорид",
    "Резина",
    "Поливинилхлорид теплостойкий",
    "Резина теплостойкая",
    "Бутиловая резина",
    "Лакоткань",
    "Асбестоткань",
    "Лакостекло",
    "Этиленпропиленовая резина",
    "Полиэтилен сетчатой структуры",
    "Минеральная изоляция",
    "Силиконовая резина",
    "Кремнийорганическая резина",
    "Полиэтиленовая изоляция",
};

// Maximal permissible conductor temperature of each material, °C.
inline constexpr std::array<TTemperature, IsolMaterialCount> IsolMtrlMaxTemps = {
    0, 60, 60, 75, 75, 80, 80, 85, 85, 85, 85, 95, 95, 85, 70};

// UTF-8 names, indexed by TLoadRegime.
inline constexpr std::array<std::string_view, LoadRegimeCount> LoadRegimes = {
    "Длительная нагрузка",
    "Повторно-кратковременный ПВ40%",
    "Кратковременная работа 30 мин",
    "Кратковременная работа 60 мин",
};
