#include "FileFilter.h"
#include "JournalArguments.h"
#include "JournalTexts.h"
#include "JournalWindowLayout.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace
{

// The letter after «&», lower case, as the keyboard gives it; empty when none.
std::string Accelerator(std::string_view Caption)
{
    const std::size_t Mark = Caption.find('&');
    if (Mark == std::string_view::npos)
    {
        return {};
    }
    // A Cyrillic letter is two bytes in UTF-8; the small ones are those the table uses.
    const std::size_t Length = static_cast<unsigned char>(Caption[Mark + 1]) >= 0xC0 ? 2 : 1;
    return std::string(Caption.substr(Mark + 1, Length));
}

} // namespace

TEST(JournalWindowLayoutTest, CaptionsAreTheWindowsTexts)
{
    const std::vector<std::pair<TJournalControl, std::string>> Expected = {
        {TJournalControl::OpenButton, "Открыть журнал…"},
        {TJournalControl::CatalogueName, "Каталог марок: …"},
        {TJournalControl::CatalogueButton, "Другой каталог…"},
        {TJournalControl::CancelButton, "Отмена"},
        {TJournalControl::ReportButton, "Отчёт"},
        {TJournalControl::SaveButton, "Сохранить результат…"},
        {TJournalControl::CloseButton, "Закрыть"},
    };
    for (const auto& [Control, Text] : Expected)
    {
        SCOPED_TRACE(Text);
        EXPECT_EQ(JournalCaptionText(JournalControlInfo(Control).Caption), Text);
    }
    EXPECT_EQ(JournalWindowTitle, "Проверка кабельного журнала");
    EXPECT_EQ(JournalFilter.Text, "Кабельные журналы (*.csv; *.xlsx)");
}

TEST(JournalWindowLayoutTest, EveryControlOnceAndEveryAcceleratorItsOwn)
{
    std::set<TJournalControl> Controls;
    std::set<std::string> Accelerators;
    std::set<std::pair<int, int>> Cells;
    for (const TJournalControlInfo& Info : JournalWindowLayout())
    {
        SCOPED_TRACE(std::string(Info.Caption));
        EXPECT_TRUE(Controls.insert(Info.Control).second);
        EXPECT_TRUE(Cells.insert({Info.Row, Info.Column}).second);
        EXPECT_LE(Info.Column + Info.ColumnSpan, JournalGridColumns);
        if (const std::string Letter = Accelerator(Info.Caption); !Letter.empty())
        {
            EXPECT_TRUE(Accelerators.insert(Letter).second) << Letter;
        }
        // A screen reader names every control that takes the focus.
        if (Info.Kind != TJournalControlKind::Label)
        {
            EXPECT_FALSE(Info.AccessibleName.empty());
        }
    }
    EXPECT_EQ(Controls.size(), JournalControlCount);
}

TEST(JournalWindowLayoutTest, CaptionTextDropsTheAcceleratorMark)
{
    EXPECT_EQ(JournalCaptionText("&Закрыть"), "Закрыть");
    EXPECT_EQ(JournalCaptionText("От&мена"), "Отмена");
    EXPECT_EQ(JournalCaptionText("A && B"), "A & B");
    EXPECT_EQ(JournalCaptionText("end&"), "end&");
}

TEST(JournalArgumentsTest, ArgumentsChooseTheWindow)
{
    struct TCase
    {
        const char* Name;
        std::vector<std::string> Arguments;
        bool Journal;
        std::string File;
    };
    const TCase Cases[] = {
        {"none: the calculator", {}, false, ""},
        {"--journal", {"--journal"}, true, ""},
        {"--journal FILE", {"--journal", "Журнал.csv"}, true, "Журнал.csv"},
        {"a file alone", {"C:\\Проект\\Журнал.xlsx"}, true, "C:\\Проект\\Журнал.xlsx"},
        {"an option alone", {"--other"}, false, ""},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        const auto Start = JournalStartOf(Case.Arguments);
        ASSERT_EQ(Start.has_value(), Case.Journal);
        if (Start)
        {
            const std::u8string File = Start->Journal.u8string();
            EXPECT_EQ(std::string(File.begin(), File.end()), Case.File);
        }
    }
}

TEST(JournalArgumentsTest, JournalFilesByTheirNames)
{
    EXPECT_TRUE(IsJournalFileName("Журнал.csv"));
    EXPECT_TRUE(IsJournalFileName("JOURNAL.XLSX"));
    EXPECT_FALSE(IsJournalFileName("Журнал.txt"));
    EXPECT_FALSE(IsJournalFileName("csv"));
}
