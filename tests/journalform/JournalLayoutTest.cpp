/*
 * Holds the journal window's fixed tables to their rules: the captions and titles as the user
 * reads them, a layout in which no control, starting cell or accelerator letter occurs twice, the
 * arguments that ask for the journal window, and the file names taken for a journal. The tests
 * call plain functions and constants, with no fixture and no window.
 */
#include "FileFilter.h"
#include "FormLayout.h"
#include "JournalArguments.h"
#include "JournalTexts.h"
#include "JournalWindowLayout.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

TEST(JournalWindowLayoutTest, CaptionsAreTheWindowsTexts)
{
    const std::vector<std::pair<TJournalControl, std::string>> Expected = {
        {TJournalControl::OpenButton, "Открыть журнал…"},
        {TJournalControl::CatalogueName, "Каталог марок: …"},
        {TJournalControl::CatalogueButton, "Другой каталог…"},
        {TJournalControl::LoadsButton, "Список нагрузок…"},
        {TJournalControl::CancelButton, "Отмена"},
        {TJournalControl::ReportButton, "Отчёт"},
        {TJournalControl::SaveButton, "Сохранить результат…"},
        {TJournalControl::CloseButton, "Закрыть"},
    };
    for (const auto& [Control, Text] : Expected)
    {
        SCOPED_TRACE(Text);
        EXPECT_EQ(CaptionText(JournalControlInfo(Control).Caption), Text);
    }
    EXPECT_EQ(JournalWindowTitle, "Проверка кабельного журнала");
    EXPECT_EQ(JournalFilter.Text, "Кабельные журналы (*.csv; *.xlsx)");
}

TEST(JournalWindowLayoutTest, EveryControlOnceAndEveryAcceleratorItsOwn)
{
    // insert gives false in second for a value already held, so a duplicate fails at the very
    // entry that brings it, and the trace names its caption.
    std::set<TJournalControl> Controls;
    std::set<std::string> Letters;
    std::set<std::pair<int, int>> Cells;
    for (const TJournalControlInfo& Info : JournalWindowLayout())
    {
        SCOPED_TRACE(std::string(Info.Caption));
        EXPECT_TRUE(Controls.insert(Info.Control).second);
        EXPECT_TRUE(Cells.insert({Info.Row, Info.Column}).second);
        // Columns count from zero here: a control in column 2 with a span of 2 ends at 4, so the
        // grid must have at least four columns.
        EXPECT_LE(Info.Column + Info.ColumnSpan, JournalGridColumns);
        for (const std::string& Letter : ::Accelerators(Info.Caption))
        {
            EXPECT_TRUE(Letters.insert(Letter).second) << Letter;
        }
        // A screen reader names every control that takes the focus.
        if (Info.Kind != TJournalControlKind::Label)
        {
            EXPECT_FALSE(Info.AccessibleName.empty());
        }
    }
    // Duplicates are ruled out above, so an equal count means that no control is left out of the
    // layout.
    EXPECT_EQ(Controls.size(), JournalControlCount);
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
        // Checked before the value is used: an unknown option alone gives no start at all, just as
        // no arguments do.
        ASSERT_EQ(Start.has_value(), Case.Journal);
        if (Start)
        {
            // u8string holds char8_t, which does not compare with std::string, so the bytes are
            // copied over. UTF-8 keeps the Cyrillic names independent of the system's code page.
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
    // The ending needs a name and a dot before it; its case does not matter, as the line with XLSX
    // shows.
    EXPECT_FALSE(IsJournalFileName("csv"));
}
