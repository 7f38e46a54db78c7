// Every consumer of the sample journal put into the window as a user would put it, on
// the toolkit-free form rules: the window's current, power and cross-section must be the
// journal's, character for character.

#include "CsvReader.h"
#include "JournalColumns.h"
#include "JournalFormat.h"
#include "JournalLayout.h"
#include "JournalRun.h"
#include "LineParser.h"
#include "NumberText.h"

#include "../DecimalSeparatorGuard.h"
#include "../form/RecordingView.h"
#include "JournalTestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace
{

struct TJournalRow
{
    std::size_t Row = 0;
    TLineInput Line;
    std::vector<std::string> Texts; // the line's texts, which Line looks into
};

// The consumers of a journal, read with the journal's own reader and line parser.
std::vector<TJournalRow> ReadConsumers(const std::filesystem::path& Journal)
{
    std::ifstream Stream(Journal, std::ios::binary);
    TCsvReader Reader(Stream);
    const TJournalFormat Format = DetectJournalFormat(Reader);
    std::vector<TJournalRow> Rows;
    std::optional<TJournalLayout> Layout;
    std::optional<TLineParser> Parser;
    TCsvRecord Record;
    for (std::size_t Row = 1; Reader.Next(Record); ++Row)
    {
        if (Row == Format.HeaderRow)
        {
            Layout = ReadLayout(Record, Format.Dialect.Encoding);
            Parser.emplace(*Layout, Format.Dialect.Encoding);
            continue;
        }
        if (!Parser)
        {
            continue;
        }
        TJournalRow Consumer;
        std::string Error;
        if (Parser->Parse(Record, Consumer.Line, Error) != TRowKind::Line)
        {
            continue;
        }
        Consumer.Row = Row;
        // The texts outlive the record: copy them and point the line at the copies.
        TLineInput& Line = Consumer.Line;
        Consumer.Texts.reserve(8);
        const auto Keep = [&Consumer](std::string_view Text)
        {
            Consumer.Texts.emplace_back(Text);
            return std::string_view(Consumer.Texts.back());
        };
        Line.LoadText = Keep(Line.LoadText);
        for (std::optional<std::string_view>* Text :
             {&Line.Voltage, &Line.PowerFactor, &Line.Brand, &Line.CoreMaxTemp, &Line.EnvTemp})
        {
            if (*Text)
            {
                *Text = Keep(**Text);
            }
        }
        Rows.push_back(std::move(Consumer));
    }
    return Rows;
}

// A result file's rows by their number, each as UTF-8 fields.
std::vector<std::vector<std::string>> ReadResult(const std::filesystem::path& Result)
{
    std::ifstream Stream(Result, std::ios::binary);
    TCsvReader Reader(Stream);
    const TJournalFormat Format = DetectJournalFormat(Reader);
    std::vector<std::vector<std::string>> Rows(1);
    TCsvRecord Record;
    while (Reader.Next(Record))
    {
        std::vector<std::string> Fields;
        for (const TCsvField& Field : Record.Fields)
        {
            Fields.push_back(ToUtf8(Field.Value, Format.Dialect.Encoding));
        }
        Rows.push_back(std::move(Fields));
    }
    return Rows;
}

class TWindow
{
public:
    explicit TWindow(const std::filesystem::path& Catalogue)
    {
        FView.Rules = &FRules;
        FRules.FormCreate(Catalogue);
        FView.Enter(TControl::EdtPower); // the first focus of the shown window
    }

    // The user fills the controls the line gives, in the order of the window's start-up,
    // enters the power or the current field and types the load.
    void Enter(const TLineInput& Line)
    {
        if (Line.MarRegister)
        {
            FView.ChooseIndex(TControl::RdGrpRegister, *Line.MarRegister ? 1 : 0);
        }
        Type(TControl::CmbBxEnvTemp, Line.EnvTemp);
        if (Line.HeavyLaying)
        {
            FView.ChooseIndex(TControl::RdGrpHeavyLaying, *Line.HeavyLaying ? 1 : 0);
        }
        Type(TControl::CmbBxCable, Line.Brand);
        if (Line.Material)
        {
            FView.ChooseIndex(TControl::CmbBxIsolMaterial, *Line.Material);
        }
        Type(TControl::CmbBxMaxCoreTemp, Line.CoreMaxTemp);
        if (Line.Cores)
        {
            FView.ChooseIndex(TControl::RdGrpNumOfCores, *Line.Cores);
        }
        if (Line.LoadRegime)
        {
            FView.ChooseIndex(TControl::CmbBxLoadRegime, *Line.LoadRegime);
        }
        if (Line.MetalSheath)
        {
            FView.Check(TControl::ChckBxMtlCover, *Line.MetalSheath);
        }
        Type(TControl::CmbBxVoltage, Line.Voltage);
        Type(TControl::CmbBxPF, Line.PowerFactor);
        if (Line.CurrentSort)
        {
            FView.ChooseIndex(TControl::RdGrpCurrentSort, *Line.CurrentSort);
        }
        if (Line.Phases)
        {
            FView.ChooseIndex(TControl::RdGrpPhaseCount, *Line.Phases);
        }
        if (Line.CableCount)
        {
            FView.Type(TControl::EdtCableCount, std::to_string(*Line.CableCount));
        }
        const TControl Load = Line.LoadIsPower ? TControl::EdtPower : TControl::EdtCurrent;
        FView.Enter(Load);
        FView.Type(Load, std::string(Line.LoadText));
    }

    // The user enters the cross-section list and picks one: the window gives the load that
    // the cross-section carries.
    void ChooseSection(const std::string& Section)
    {
        FView.Enter(TControl::CmbBxSection);
        FView.Choose(TControl::CmbBxSection, Section);
    }

    std::string Shown(TControl Control) const { return FView.Shown(Control); }
    const TCalcCableSection& Calculator() const { return *FRules.Calculator(); }
    const std::string& Status() const { return FView.Status; }

private:
    void Type(TControl Control, const std::optional<std::string_view>& Text)
    {
        if (!Text)
        {
            return;
        }
        if (LayoutRow(Control).Kind == TControlKind::ComboBox)
        {
            FView.Type(Control, std::string(*Text));
        }
        else
        {
            FView.Choose(Control, std::string(*Text));
        }
    }

    TRecordingView FView;
    TFormRules FRules{FView};
};

std::size_t ResultIndex(TResultColumn Column, std::size_t InputFields)
{
    return InputFields + static_cast<std::size_t>(Column);
}

TEST(WindowEquality, EachLineOfTheSampleJournalIsWhatTheWindowShows)
{
    const TDecimalSeparatorGuard Separator(",");
    const TJournalFolder Folder;
    TJournalOptions Options;
    Options.Journal = KORVEL_SAMPLE_JOURNAL;
    Options.Catalogue = KORVEL_SAMPLE_CATALOGUE;
    Options.Result = Folder / "Journal.result.csv";
    ASSERT_NE(RunOn(Options).ExitCode, JournalUnusable);

    const std::vector<TJournalRow> Consumers = ReadConsumers(Options.Journal);
    const std::vector<std::vector<std::string>> Result = ReadResult(Options.Result);
    ASSERT_EQ(Consumers.size(), 49U);
    const std::vector<std::string>& Header = Result.at(1);
    const std::size_t InputFields = static_cast<std::size_t>(
        std::find(Header.begin(), Header.end(), ResultColumnNames().front()) - Header.begin());
    ASSERT_LT(InputFields, Header.size());
    std::size_t FinalSections = 0;
    for (const TJournalRow& Consumer : Consumers)
    {
        const std::vector<std::string>& Row = Result.at(Consumer.Row);
        SCOPED_TRACE("row " + std::to_string(Consumer.Row) + ", " + Row.at(1));
        TWindow Window(Options.Catalogue);
        Window.Enter(Consumer.Line);
        EXPECT_EQ(Window.Status(), "");
        const std::string& Current = Row.at(ResultIndex(TResultColumn::Current, InputFields));
        const std::string& Power = Row.at(ResultIndex(TResultColumn::Power, InputFields));
        // The field the user typed in keeps the typed text; the window's calculator holds
        // its value, which its getter writes as the journal does.
        if (Consumer.Line.LoadIsPower)
        {
            EXPECT_EQ(Window.Shown(TControl::EdtCurrent), Current);
            EXPECT_EQ(Window.Shown(TControl::EdtPower), Consumer.Line.LoadText);
            EXPECT_EQ(Window.Calculator().GetPower(), Power);
        }
        else
        {
            EXPECT_EQ(Window.Shown(TControl::EdtPower), Power);
            EXPECT_EQ(Window.Shown(TControl::EdtCurrent), Consumer.Line.LoadText);
            EXPECT_EQ(Window.Calculator().GetCurrent(), Current);
        }
        EXPECT_EQ(Window.Shown(TControl::CmbBxSection),
                  Row.at(ResultIndex(TResultColumn::HeatingSection, InputFields)));
        // The permissible current at the final cross-section is the load the window gives
        // for that cross-section.
        const std::string& Final = Row.at(ResultIndex(TResultColumn::FinalSection, InputFields));
        if (!Final.empty())
        {
            ++FinalSections;
            Window.ChooseSection(Final);
            EXPECT_EQ(NumberToText(Window.Calculator().GetCurrentValue(), 2),
                      Row.at(ResultIndex(TResultColumn::FinalPermissibleCurrent, InputFields)));
        }
    }
    EXPECT_EQ(FinalSections, Consumers.size());
}

} // namespace
