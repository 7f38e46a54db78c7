#pragma once

// The columns of a cable journal: what each means, the Russian names its header may
// carry, and the columns of results that the journal program appends.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class TColumn
{
    Position,
    Designation, // the cable's own designation, as a cable journal numbers its cables
    Consumer,
    From,
    To,
    Power,
    Current,
    Voltage,
    CurrentSort,
    Phases,
    PowerFactor,
    Register,
    Brand,
    Material,
    CoreMaxTemp,
    EnvTemp,
    LoadRegime,
    Cores,
    CoreSizes, // «3×2,5»: cores and cross-section, and the cables in parallel
    Laying,
    MetalSheath,
    CableCount,
    Length,
    Section,
    DropLimit,
    // The cable on board, when it is laid otherwise than designed: a header's «проложен»
    // above «Марка», «Кол., число и сечение жил» and «Длина, м».
    LaidBrand,
    LaidCoreSizes,
    LaidLength,
    // The short-circuit and protection checks', made when a journal has any of these.
    ShortCircuitCurrent,
    ClearingTime,
    ProtectionRating,
    ProtectionType,
    KFactor,
    InstantaneousSetting, // I_i of a breaker's instantaneous release, A
};
inline constexpr std::size_t ColumnCount = 34;

// True for the columns of the short-circuit and protection checks.
bool IsFaultColumn(TColumn Column);

// The laid cable's column of a designed cable's one (brand, sizes, length), if it has one.
std::optional<TColumn> LaidColumnOf(TColumn Designed);

struct TColumnInfo
{
    TColumn Column;
    std::string_view Name; // the name the help shows and the sample journal uses
    std::vector<std::string_view> OtherNames;
    std::string_view Accepted;   // the values accepted, for the help and the messages
    std::string_view StartValue; // taken when the cell is empty; empty when none
};

const std::array<TColumnInfo, ColumnCount>& JournalColumns();
const TColumnInfo& ColumnInfo(TColumn Column);

// The column that a header text names, if any: letter case, blanks, full stops, the
// degree sign and Latin letters that look Cyrillic do not matter.
std::optional<TColumn> ColumnNamed(std::string_view HeaderUtf8);

// The result columns, in the order they are appended.
enum class TResultColumn
{
    Current,
    Power,
    HeatingSection,
    PermissibleCurrent,
    Load,
    DropPercent,
    DropVolts,
    FinalSection,
    Governing,
    Error,
    // Written only for a journal with a column of the short-circuit and protection checks.
    K,
    ShortCircuitSection,
    ProtectionRating,
    FinalPermissibleCurrent,
    ProtectionChoice, // the device given, or proposed where the journal gives none
    FarEndMinimum,    // the smallest fault at the line's far end, kA
    CarriedFault,     // the supply-end fault carried from the board's feeders, kA
    Notice,           // what does not fail the line but should be checked
};
inline constexpr std::size_t ResultColumnCount = 18;
// The results of a journal without the short-circuit and protection columns.
inline constexpr std::size_t BasicResultColumnCount = 10;

const std::array<std::string_view, ResultColumnCount>& ResultColumnNames();
// Over the result columns in a header of several rows, as a form names a group of columns.
inline constexpr std::string_view ResultGroupName = "Результат проверки";

// The results of the network, written after the others for a journal whose lines feed
// boards: the drop from the source, the path it was summed along, a feeder's board load.
inline constexpr std::size_t NetworkResultColumnCount = 3;
const std::array<std::string_view, NetworkResultColumnCount>& NetworkResultColumnNames();

// True when a header text is one of the result columns: a result file checked again
// gets fresh results instead of a second set beside the stale ones. No result carries an
// input column's name; an earlier version's «k» and «Защита, А» did, and are taken for
// results only after another result.
bool IsResultColumn(std::string_view HeaderUtf8);
