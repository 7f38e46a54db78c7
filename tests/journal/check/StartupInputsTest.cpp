// The journal's column help says what an empty cell takes; the window's start-up table says
// what the window starts with. Each «если пусто» text, read as the journal reads a cell,
// must give that table's value, so that neither can change alone.

#include "StartupInputs.h"

#include "JournalColumns.h"
#include "JournalLine.h"
#include "JournalValues.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{

TEST(StartupInputs, TheColumnHelpSaysWhatAnEmptyCellTakes)
{
    const TStartupInputs& Start = StartupInputs;
    struct TCase
    {
        TColumn Column;
        std::function<bool(std::string_view)> MeansTheStartValue;
    };
    const auto Same = [](std::string_view Expected)
    { return [Expected](std::string_view Text) { return Text == Expected; }; };
    const auto Word = []<typename TValue>(bool (*Read)(std::string_view, TValue&), TValue Expected)
    {
        return [Read, Expected](std::string_view Text)
        {
            TValue Value{};
            return Read(Text, Value) && Value == Expected;
        };
    };
    const std::vector<TCase> Cases = {
        {TColumn::Voltage, Same(Start.Voltage)},
        {TColumn::CurrentSort, Word(ReadCurrentSort, Start.CurrentSort)},
        {TColumn::Phases, Word(ReadPhaseCount, Start.Phases)},
        {TColumn::PowerFactor, Same(Start.PowerFactor)},
        {TColumn::Register, Word(ReadMarineRegister, Start.MarRegister)},
        {TColumn::CoreMaxTemp, Same(Start.CoreMaxTemp)},
        {TColumn::EnvTemp, Same(Start.EnvTemp)},
        {TColumn::LoadRegime, Word(ReadLoadRegime, Start.LoadRegime)},
        {TColumn::Cores, Word(ReadCoreCount, Start.Cores)},
        {TColumn::Laying, Word(ReadHeavyLaying, Start.HeavyLaying)},
        {TColumn::MetalSheath, Word(ReadYesNo, Start.MtlCover)},
        {TColumn::CableCount, Word(ReadCableCount, Start.CableCount)},
    };
    for (const TCase& Case : Cases)
    {
        const TColumnInfo& Info = ColumnInfo(Case.Column);
        SCOPED_TRACE(std::string(Info.Name));
        EXPECT_TRUE(Case.MeansTheStartValue(Info.StartValue)) << Info.StartValue;
    }
}

// The numbers of a line that leaves the voltage or cos φ empty are the window's too.
TEST(StartupInputs, ALineStartsWithTheWindowsNumbers)
{
    double Voltage = 0.0;
    double PowerFactor = 0.0;
    ASSERT_TRUE(ReadNumber(StartupInputs.Voltage, Voltage));
    ASSERT_TRUE(ReadNumber(StartupInputs.PowerFactor, PowerFactor));
    const TLineInput Line;
    EXPECT_EQ(Line.VoltageValue, Voltage);
    EXPECT_EQ(Line.PowerFactorValue, PowerFactor);
}

} // namespace
