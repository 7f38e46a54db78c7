// The register tables against the printed registers: spot cells and the regularities
// that a mistyped number would break.

#include "CalcTypes.h"
#include "Tables.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{

TEST(TablesTest, SpotCellsAsPrinted)
{
    EXPECT_EQ(MTable1[15][4], 490);
    EXPECT_EQ(MTable1[16][3], 560);
    EXPECT_EQ(MTable1[0][0], 8);
    EXPECT_EQ(MTable4[0][lrIntermittent - lrIntermittent][false], 1.24F);
    EXPECT_EQ(MTable4[0][lrIntermittent - lrIntermittent][true], 1.09F);
    EXPECT_EQ(MTable4[16][lrShortTerm60 - lrIntermittent][true], 1.12F);
    EXPECT_EQ(MTable5[0][3], 0.82F);
    EXPECT_EQ(MTable5[7][10], 0.45F);
    EXPECT_EQ(RTable1[2][12][ccDouble][false], 240);
    EXPECT_EQ(RTable1[2][12][ccDouble][true], 240);
    EXPECT_EQ(RTable1[3][15][ccSingle][false], 655);
    EXPECT_EQ(RTable1[1][7][ccSingle][true], 107);
    EXPECT_EQ(RTable2[4][lrShortTerm30 - lrIntermittent][false], 1.07F);
    EXPECT_EQ(RTable3[0][2], 0.3F);
    EXPECT_EQ(RTable3[4][0], 0.9F);
    EXPECT_EQ(MCorrFactor1Table[ccThreeFour], 0.7F);
}

TEST(TablesTest, HeadingsAscend)
{
    EXPECT_TRUE(std::is_sorted(MTable1Columns.begin(), MTable1Columns.end()));
    EXPECT_TRUE(std::is_sorted(MTable5Rows.begin(), MTable5Rows.end()));
    EXPECT_TRUE(std::is_sorted(MTable5Columns.begin(), MTable5Columns.end()));
    EXPECT_TRUE(std::is_sorted(RTable1Numbers.begin(), RTable1Numbers.end()));
    EXPECT_TRUE(std::is_sorted(RTable3Rows.begin(), RTable3Rows.end()));
    EXPECT_TRUE(std::is_sorted(RTable3Columns.begin(), RTable3Columns.end()));
    for (std::size_t Index = 0; Index < MTable5Columns.size(); ++Index)
    {
        EXPECT_EQ(MTable5Columns[Index], 35 + 5 * Index);
    }
    for (std::size_t Index = 0; Index < MTable5Rows.size(); ++Index)
    {
        EXPECT_EQ(MTable5Rows[Index], 60 + 5 * Index);
    }
}

// A hotter conductor or a larger section never carries less, in the marine table.
TEST(TablesTest, MarineCurrentsGrowWithSectionAndTemperature)
{
    for (std::size_t Section = 0; Section < SectionCount; ++Section)
    {
        SCOPED_TRACE(Sections[Section]);
        EXPECT_TRUE(std::is_sorted(MTable1[Section].begin(), MTable1[Section].end()));
        if (Section > 0)
        {
            for (std::size_t Column = 0; Column < MTable1Columns.size(); ++Column)
            {
                EXPECT_GT(MTable1[Section][Column], MTable1[Section - 1][Column]);
            }
        }
    }
}

// Larger sections carry more, hotter conductors at least as much, fewer cores at least
// as much and light laying at least as much as heavy, in the river table. The one
// printed exception is the two-core 120 mm² in light laying of the 80 °C block, which
// carries less than 95 mm² and less than at 75 °C.
TEST(TablesTest, RiverCurrentsAreOrderedButForThePrintedException)
{
    for (std::size_t Block = 0; Block < RTable1Numbers.size(); ++Block)
        for (std::size_t Section = 0; Section < RiverSectionCount; ++Section)
            for (std::size_t Cores = 0; Cores < CoreCountCount; ++Cores)
                for (const bool Heavy : {false, true})
                {
                    SCOPED_TRACE(testing::Message() << "block " << Block << ", section " << Section
                                                    << ", cores " << Cores << ", heavy " << Heavy);
                    const auto& Row = RTable1[Block][Section];
                    const auto Current = Row[Cores][Heavy];
                    EXPECT_LE(Row[Cores][true], Row[Cores][false]);
                    if (Cores > 0)
                    {
                        EXPECT_LE(Current, Row[Cores - 1][Heavy]);
                    }
                    const bool Exception =
                        Block == 2 && Section == 12 && Cores == ccDouble && !Heavy;
                    if (Block > 0)
                    {
                        EXPECT_EQ(Current >= RTable1[Block - 1][Section][Cores][Heavy], !Exception);
                    }
                    if (Section > 0)
                    {
                        EXPECT_EQ(Current > RTable1[Block][Section - 1][Cores][Heavy], !Exception);
                    }
                }
}

// A zero marks an ambient temperature of at least the conductor temperature less 5 °C;
// at 45 °C the factor is 1; otherwise factors fall as the ambient temperature rises.
TEST(TablesTest, MarineAmbientFactorsFollowTheirRule)
{
    for (std::size_t Row = 0; Row < MTable5Rows.size(); ++Row)
        for (std::size_t Column = 0; Column < MTable5Columns.size(); ++Column)
        {
            SCOPED_TRACE(testing::Message() << MTable5Rows[Row] << "/" << MTable5Columns[Column]);
            const float Factor = MTable5[Row][Column];
            EXPECT_EQ(Factor == 0.0F, MTable5Columns[Column] + 5 >= MTable5Rows[Row]);
            if (MTable5Columns[Column] == 45)
            {
                EXPECT_EQ(Factor, 1.0F);
            }
            if (Column > 0 && Factor != 0.0F)
            {
                EXPECT_LT(Factor, MTable5[Row][Column - 1]);
            }
        }
}

TEST(TablesTest, RiverAmbientFactorsFallWithHeatAndRiseWithConductorTemperature)
{
    for (std::size_t Row = 0; Row < RTable3Rows.size(); ++Row)
        for (std::size_t Column = 0; Column < RTable3Columns.size(); ++Column)
        {
            SCOPED_TRACE(testing::Message() << RTable3Rows[Row] << "/" << RTable3Columns[Column]);
            EXPECT_GT(RTable3[Row][Column], 0.0F);
            EXPECT_LT(RTable3[Row][Column], 1.0F);
            if (Column > 0)
            {
                EXPECT_LT(RTable3[Row][Column], RTable3[Row][Column - 1]);
            }
            if (Row > 0)
            {
                EXPECT_GE(RTable3[Row][Column], RTable3[Row - 1][Column]);
            }
        }
}

// The river regime table is the marine one but for five printed entries.
TEST(TablesTest, RiverRegimeFactorsDifferFromTheMarineOnesInFiveEntries)
{
    int Differences = 0;
    for (std::size_t Section = 0; Section < RiverSectionCount; ++Section)
        for (std::size_t Regime = 0; Regime < LoadRegimeCount - 1; ++Regime)
            for (const bool Entry : {false, true})
            {
                if (RTable2[Section][Regime][Entry] == MTable4[Section][Regime][Entry])
                    continue;
                ++Differences;
                SCOPED_TRACE(testing::Message() << "section " << Section << ", regime " << Regime);
                if (Section == 4)
                {
                    EXPECT_EQ(Regime, lrShortTerm30 - lrIntermittent);
                    EXPECT_FALSE(Entry);
                    EXPECT_EQ(RTable2[Section][Regime][Entry], 1.07F);
                }
                else
                {
                    EXPECT_TRUE(Section == 14 || Section == 15);
                    EXPECT_EQ(Regime, lrIntermittent - lrIntermittent);
                    EXPECT_EQ(RTable2[Section][Regime][Entry], 2.0F);
                }
            }
    EXPECT_EQ(Differences, 5);
}

// Every regime factor lies between 1 and 2, and a sheathless cable never gets more in
// intermittent duty than a sheathed one (marine entry [True] is the sheathless one).
TEST(TablesTest, MarineRegimeFactorsAreSensible)
{
    for (std::size_t Section = 0; Section < SectionCount; ++Section)
    {
        SCOPED_TRACE(Sections[Section]);
        for (const auto& Regime : MTable4[Section])
            for (const float Factor : Regime)
            {
                EXPECT_GE(Factor, 1.06F);
                EXPECT_LE(Factor, 1.51F);
            }
        EXPECT_LT(MTable4[Section][0][true], MTable4[Section][0][false]);
        if (Section > 0)
        {
            EXPECT_GE(MTable4[Section][0][false], MTable4[Section - 1][0][false]);
        }
    }
}

TEST(TablesTest, CataloguesAsPrinted)
{
    EXPECT_EQ(Sections[1], 1.5F);
    EXPECT_EQ(Sections[15], 240.0F);
    EXPECT_EQ(Sections[16], 300.0F);
    EXPECT_TRUE(std::is_sorted(Sections.begin(), Sections.end()));
    EXPECT_EQ(IsolMtrlMaxTemps[imNone], 0);
    EXPECT_EQ(IsolMtrlMaxTemps[imMineral], 95);
    EXPECT_EQ(IsolMtrlMaxTemps[imOrgSiliconeRbr], 85);
    EXPECT_EQ(IsolMtrlMaxTemps[imPolythene], 70);
    EXPECT_EQ(IsolMaterials[imRbr], "Резина");
    EXPECT_EQ(LoadRegimes[lrShortTerm30], "Кратковременная работа 30 мин");
}

} // namespace
