#pragma once

// The numbers of the marine and the river register, row for row and column for column
// as the registers print them. Currents in amperes and temperatures in degrees Celsius
// are 16-bit whole numbers; factors are single-precision and are used as stored.

#include "CalcTypes.h"

#include <array>
#include <cstdint>

// A load-regime factor row: [lrIntermittent..lrShortTerm60][Boolean]. lrContinuous has no
// entry (its factor is 1), so a regime r is read at [r - lrIntermittent].
using TRegimeFactors = std::array<std::array<float, 2>, LoadRegimeCount - 1>;

// ---------------------------------------------------------------- marine register

// Factor for the number of cores, indexed by TCoreCount.
inline constexpr std::array<float, CoreCountCount> MCorrFactor1Table = {1.0F, 0.85F, 0.7F};

// Conductor temperatures heading the columns of MTable1.
inline constexpr std::array<TTemperature, 5> MTable1Columns = {60, 75, 80, 85, 95};

// Permissible continuous current of one cable: [TSection][position in MTable1Columns].
// clang-format off
inline constexpr std::array<std::array<std::uint16_t, MTable1Columns.size()>, SectionCount> MTable1 = {{
    //  60   75   80   85   95 °C       mm²
    {{   8,  13,  15,  16,  20}}, //   1
    {{  12,  17,  19,  20,  24}}, //   1.5
    {{  17,  24,  26,  28,  32}}, //   2.5
    {{  22,  32,  35,  38,  42}}, //   4
    {{  29,  41,  45,  48,  55}}, //   6
    {{  40,  57,  63,  67,  75}}, //  10
    {{  54,  76,  84,  90, 100}}, //  16
    {{  71, 100, 110, 120, 135}}, //  25
    {{  87, 125, 140, 145, 165}}, //  35
    {{ 105, 150, 165, 180, 200}}, //  50
    {{ 135, 190, 215, 225, 255}}, //  70
    {{ 165, 230, 260, 275, 310}}, //  95
    {{ 190, 270, 300, 320, 360}}, // 120
    {{ 220, 310, 340, 365, 410}}, // 150
    {{ 250, 350, 390, 415, 470}}, // 185
    {{ 290, 415, 460, 490, 490}}, // 240
    {{ 335, 475, 530, 560, 560}}, // 300
}};
// clang-format on

// Load-regime factor: [TSection][regime - lrIntermittent][not metal sheath].
// clang-format off
inline constexpr std::array<TRegimeFactors, SectionCount> MTable4 = {{
    //  lrIntermittent      lrShortTerm30       lrShortTerm60            mm²
    //  [False] [True]      [False] [True]      [False] [True]
    {{{{1.24F, 1.09F}}, {{1.06F, 1.06F}}, {{1.06F, 1.06F}}}}, //   1
    {{{{1.26F, 1.09F}}, {{1.06F, 1.06F}}, {{1.06F, 1.06F}}}}, //   1.5
    {{{{1.27F, 1.1F }}, {{1.06F, 1.06F}}, {{1.06F, 1.06F}}}}, //   2.5
    {{{{1.3F,  1.14F}}, {{1.06F, 1.06F}}, {{1.06F, 1.06F}}}}, //   4
    {{{{1.33F, 1.17F}}, {{1.06F, 1.06F}}, {{1.06F, 1.06F}}}}, //   6
    {{{{1.36F, 1.21F}}, {{1.08F, 1.06F}}, {{1.06F, 1.06F}}}}, //  10
    {{{{1.4F,  1.26F}}, {{1.09F, 1.06F}}, {{1.06F, 1.06F}}}}, //  16
    {{{{1.42F, 1.3F }}, {{1.12F, 1.07F}}, {{1.06F, 1.06F}}}}, //  25
    {{{{1.44F, 1.33F}}, {{1.14F, 1.07F}}, {{1.07F, 1.06F}}}}, //  35
    {{{{1.46F, 1.37F}}, {{1.17F, 1.08F}}, {{1.08F, 1.06F}}}}, //  50
    {{{{1.47F, 1.4F }}, {{1.21F, 1.09F}}, {{1.09F, 1.06F}}}}, //  70
    {{{{1.49F, 1.42F}}, {{1.25F, 1.12F}}, {{1.11F, 1.07F}}}}, //  95
    {{{{1.5F,  1.44F}}, {{1.28F, 1.14F}}, {{1.12F, 1.07F}}}}, // 120
    {{{{1.51F, 1.45F}}, {{1.32F, 1.17F}}, {{1.14F, 1.08F}}}}, // 150
    {{{{1.51F, 1.45F}}, {{1.36F, 1.2F }}, {{1.16F, 1.09F}}}}, // 185
    {{{{1.51F, 1.45F}}, {{1.41F, 1.24F}}, {{1.18F, 1.1F }}}}, // 240
    {{{{1.51F, 1.45F}}, {{1.46F, 1.28F}}, {{1.2F,  1.12F}}}}, // 300
}};
// clang-format on

// Ambient temperatures heading the columns of MTable5.
inline constexpr std::array<TTemperature, 11> MTable5Columns = {35, 40, 45, 50, 55, 60,
                                                                65, 70, 75, 80, 85};

// Conductor temperatures heading the rows of MTable5.
inline constexpr std::array<TTemperature, 8> MTable5Rows = {60, 65, 70, 75, 80, 85, 90, 95};

// Ambient-temperature factor: [position in MTable5Rows][position in MTable5Columns].
// 0 marks a combination that the register does not permit.
// clang-format off
inline constexpr std::array<std::array<float, MTable5Columns.size()>, MTable5Rows.size()> MTable5 = {{
    //  35     40     45    50     55     60     65     70     75     80     85 °C          °C
    {{1.29F, 1.15F, 1.0F, 0.82F, 0.0F,  0.0F,  0.0F,  0.0F,  0.0F,  0.0F,  0.0F }}, // 60
    {{1.22F, 1.12F, 1.0F, 0.87F, 0.71F, 0.0F,  0.0F,  0.0F,  0.0F,  0.0F,  0.0F }}, // 65
    {{1.18F, 1.1F,  1.0F, 0.89F, 0.77F, 0.63F, 0.0F,  0.0F,  0.0F,  0.0F,  0.0F }}, // 70
    {{1.15F, 1.08F, 1.0F, 0.91F, 0.82F, 0.71F, 0.58F, 0.0F,  0.0F,  0.0F,  0.0F }}, // 75
    {{1.13F, 1.07F, 1.0F, 0.93F, 0.85F, 0.76F, 0.65F, 0.53F, 0.0F,  0.0F,  0.0F }}, // 80
    {{1.12F, 1.06F, 1.0F, 0.94F, 0.87F, 0.79F, 0.71F, 0.61F, 0.5F,  0.0F,  0.0F }}, // 85
    {{1.1F,  1.05F, 1.0F, 0.94F, 0.88F, 0.82F, 0.74F, 0.67F, 0.58F, 0.47F, 0.0F }}, // 90
    {{1.1F,  1.05F, 1.0F, 0.95F, 0.89F, 0.84F, 0.77F, 0.71F, 0.63F, 0.55F, 0.45F}}, // 95
}};
// clang-format on

// ----------------------------------------------------------------- river register

// The river register has no 300 mm²: its tables stop at TSection 15 (240 mm²).
inline constexpr std::size_t RiverSectionCount = SectionCount - 1;

// Conductor temperatures naming the blocks of RTable1.
inline constexpr std::array<TTemperature, 4> RTable1Numbers = {60, 75, 80, 95};

// One row of RTable1: [TCoreCount][heavy laying].
using TRiverCurrents = std::array<std::array<std::uint16_t, 2>, CoreCountCount>;

// Permissible continuous current of one cable:
// [position in RTable1Numbers][TSection][TCoreCount][heavy laying].
// clang-format off
inline constexpr std::array<std::array<TRiverCurrents, RiverSectionCount>, RTable1Numbers.size()> RTable1 = {{
    // Block 0: conductor temperature 60 °C.
    {{  // ccSingle      ccDouble     ccThreeFour         mm²
        // [F]  [T]      [F]  [T]     [F]  [T]
        {{{{ 11,   8}}, {{  9,   7}}, {{  7,   6}}}}, //   1
        {{{{ 14,  12}}, {{ 12,  10}}, {{ 10,   8}}}}, //   1.5
        {{{{ 20,  17}}, {{ 17,  15}}, {{ 14,  12}}}}, //   2.5
        {{{{ 26,  23}}, {{ 22,  20}}, {{ 18,  16}}}}, //   4
        {{{{ 35,  29}}, {{ 29,  25}}, {{ 24,  20}}}}, //   6
        {{{{ 47,  40}}, {{ 40,  34}}, {{ 33,  28}}}}, //  10
        {{{{ 62,  53}}, {{ 53,  45}}, {{ 44,  37}}}}, //  16
        {{{{ 82,  70}}, {{ 70,  60}}, {{ 57,  49}}}}, //  25
        {{{{100,  85}}, {{ 85,  70}}, {{ 70,  60}}}}, //  35
        {{{{125, 105}}, {{105,  90}}, {{ 85,  75}}}}, //  50
        {{{{150, 130}}, {{130, 110}}, {{105,  90}}}}, //  70
        {{{{185, 155}}, {{160, 130}}, {{130, 110}}}}, //  95
        {{{{215, 180}}, {{180, 155}}, {{150, 125}}}}, // 120
        {{{{240, 205}}, {{205, 175}}, {{170, 145}}}}, // 150
        {{{{275, 235}}, {{235, 200}}, {{195, 165}}}}, // 185
        {{{{330, 280}}, {{275, 235}}, {{225, 190}}}}, // 240
    }},
    // Block 1: conductor temperature 75 °C.
    {{
        {{{{ 16,  14}}, {{ 14,  12}}, {{ 11,  10}}}}, //   1
        {{{{ 21,  17}}, {{ 18,  14}}, {{ 15,  12}}}}, //   1.5
        {{{{ 29,  24}}, {{ 25,  20}}, {{ 20,  17}}}}, //   2.5
        {{{{ 39,  33}}, {{ 33,  28}}, {{ 27,  23}}}}, //   4
        {{{{ 50,  43}}, {{ 43,  37}}, {{ 35,  30}}}}, //   6
        {{{{ 67,  58}}, {{ 57,  49}}, {{ 47,  41}}}}, //  10
        {{{{ 90,  76}}, {{ 76,  65}}, {{ 63,  53}}}}, //  16
        {{{{120, 107}}, {{100,  87}}, {{ 84,  71}}}}, //  25
        {{{{145, 120}}, {{125, 100}}, {{100,  85}}}}, //  35
        {{{{180, 150}}, {{155, 125}}, {{125, 105}}}}, //  50
        {{{{220, 185}}, {{185, 155}}, {{155, 130}}}}, //  70
        {{{{270, 230}}, {{230, 195}}, {{190, 160}}}}, //  95
        {{{{310, 265}}, {{265, 225}}, {{220, 185}}}}, // 120
        {{{{355, 305}}, {{300, 260}}, {{250, 215}}}}, // 150
        {{{{405, 345}}, {{345, 295}}, {{280, 240}}}}, // 185
        {{{{485, 415}}, {{410, 350}}, {{340, 290}}}}, // 240
    }},
    // Block 2: conductor temperature 80 °C.
    {{
        {{{{ 17,  15}}, {{ 15,  13}}, {{ 12,  11}}}}, //   1
        {{{{ 22,  18}}, {{ 19,  15}}, {{ 15,  13}}}}, //   1.5
        {{{{ 30,  25}}, {{ 25,  21}}, {{ 21,  18}}}}, //   2.5
        {{{{ 41,  36}}, {{ 35,  31}}, {{ 29,  25}}}}, //   4
        {{{{ 54,  46}}, {{ 46,  39}}, {{ 38,  32}}}}, //   6
        {{{{ 73,  62}}, {{ 62,  53}}, {{ 51,  43}}}}, //  10
        {{{{ 96,  82}}, {{ 82,  70}}, {{ 67,  57}}}}, //  16
        {{{{125, 110}}, {{105,  95}}, {{ 88,  77}}}}, //  25
        {{{{155, 130}}, {{130, 110}}, {{110,  90}}}}, //  35
        {{{{190, 160}}, {{160, 135}}, {{130, 110}}}}, //  50
        {{{{235, 200}}, {{200, 170}}, {{165, 140}}}}, //  70
        {{{{290, 240}}, {{245, 205}}, {{200, 170}}}}, //  95
        {{{{335, 285}}, {{240, 240}}, {{235, 200}}}}, // 120
        {{{{380, 325}}, {{320, 275}}, {{265, 225}}}}, // 150
        {{{{435, 375}}, {{370, 315}}, {{305, 260}}}}, // 185
        {{{{510, 430}}, {{430, 365}}, {{355, 300}}}}, // 240
    }},
    // Block 3: conductor temperature 95 °C.
    {{
        {{{{ 23,  20}}, {{ 20,  17}}, {{ 16,  14}}}}, //   1
        {{{{ 29,  24}}, {{ 25,  20}}, {{ 21,  17}}}}, //   1.5
        {{{{ 37,  31}}, {{ 31,  26}}, {{ 26,  22}}}}, //   2.5
        {{{{ 48,  41}}, {{ 41,  35}}, {{ 34,  29}}}}, //   4
        {{{{ 62,  53}}, {{ 53,  45}}, {{ 44,  37}}}}, //   6
        {{{{ 84,  71}}, {{ 71,  60}}, {{ 59,  50}}}}, //  10
        {{{{110,  95}}, {{ 95,  81}}, {{ 77,  66}}}}, //  16
        {{{{152, 125}}, {{130, 105}}, {{105,  88}}}}, //  25
        {{{{190, 160}}, {{160, 135}}, {{135, 110}}}}, //  35
        {{{{240, 210}}, {{205, 180}}, {{170, 145}}}}, //  50
        {{{{290, 240}}, {{240, 205}}, {{200, 170}}}}, //  70
        {{{{355, 305}}, {{300, 260}}, {{250, 210}}}}, //  95
        {{{{415, 355}}, {{350, 300}}, {{290, 250}}}}, // 120
        {{{{485, 415}}, {{410, 350}}, {{340, 290}}}}, // 150
        {{{{550, 470}}, {{470, 400}}, {{385, 330}}}}, // 185
        {{{{655, 560}}, {{555, 475}}, {{460, 390}}}}, // 240
    }},
}};
// clang-format on

// Load-regime factor: [TSection][regime - lrIntermittent][metal sheath].
// clang-format off
inline constexpr std::array<TRegimeFactors, RiverSectionCount> RTable2 = {{
    //  lrIntermittent      lrShortTerm30       lrShortTerm60            mm²
    //  [False] [True]      [False] [True]      [False] [True]
    {{{{1.24F, 1.09F}}, {{1.06F, 1.06F}}, {{1.06F, 1.06F}}}}, //   1
    {{{{1.26F, 1.09F}}, {{1.06F, 1.06F}}, {{1.06F, 1.06F}}}}, //   1.5
    {{{{1.27F, 1.1F }}, {{1.06F, 1.06F}}, {{1.06F, 1.06F}}}}, //   2.5
    {{{{1.3F,  1.14F}}, {{1.06F, 1.06F}}, {{1.06F, 1.06F}}}}, //   4
    {{{{1.33F, 1.17F}}, {{1.07F, 1.06F}}, {{1.06F, 1.06F}}}}, //   6
    {{{{1.36F, 1.21F}}, {{1.08F, 1.06F}}, {{1.06F, 1.06F}}}}, //  10
    {{{{1.4F,  1.26F}}, {{1.09F, 1.06F}}, {{1.06F, 1.06F}}}}, //  16
    {{{{1.42F, 1.3F }}, {{1.12F, 1.07F}}, {{1.06F, 1.06F}}}}, //  25
    {{{{1.44F, 1.33F}}, {{1.14F, 1.07F}}, {{1.07F, 1.06F}}}}, //  35
    {{{{1.46F, 1.37F}}, {{1.17F, 1.08F}}, {{1.08F, 1.06F}}}}, //  50
    {{{{1.47F, 1.4F }}, {{1.21F, 1.09F}}, {{1.09F, 1.06F}}}}, //  70
    {{{{1.49F, 1.42F}}, {{1.25F, 1.12F}}, {{1.11F, 1.07F}}}}, //  95
    {{{{1.5F,  1.44F}}, {{1.28F, 1.14F}}, {{1.12F, 1.07F}}}}, // 120
    {{{{1.51F, 1.45F}}, {{1.32F, 1.17F}}, {{1.14F, 1.08F}}}}, // 150
    {{{{2.0F,  2.0F }}, {{1.36F, 1.2F }}, {{1.16F, 1.09F}}}}, // 185
    {{{{2.0F,  2.0F }}, {{1.41F, 1.24F}}, {{1.18F, 1.1F }}}}, // 240
}};
// clang-format on

// Ambient temperatures heading the columns of RTable3. The register numbers these
// columns 1 to 3; column p is stored at [p - RTable3FirstColumn]. Up to 40 °C no
// correction applies, so there is no column 0.
inline constexpr std::size_t RTable3FirstColumn = 1;
inline constexpr std::array<TTemperature, 3> RTable3Columns = {45, 50, 55};

// Conductor temperatures heading the rows of RTable3.
inline constexpr std::array<TTemperature, 5> RTable3Rows = {60, 75, 80, 85, 95};

// Ambient-temperature factor: [position in RTable3Rows][column - RTable3FirstColumn].
// clang-format off
inline constexpr std::array<std::array<float, RTable3Columns.size()>, RTable3Rows.size()> RTable3 = {{
    //  [1] 45  [2] 50  [3] 55 °C       °C
    {{0.86F, 0.71F, 0.3F }}, // 60
    {{0.87F, 0.78F, 0.72F}}, // 75
    {{0.88F, 0.82F, 0.75F}}, // 80
    {{0.88F, 0.83F, 0.77F}}, // 85
    {{0.9F,  0.86F, 0.8F }}, // 95
}};
// clang-format on
