/*
 * Checks how a typed letter and the scan code of its key lead to a control of the journal window.
 * The first test takes its letters from the captions of the layout itself, so a new caption is
 * covered without a new case. The second holds a fixed table for both keyboard layouts, and the
 * third switches one control off. The lookup gets the enabled state as a function, so no window is
 * needed here.
 */
#include "FormLayout.h"
#include "JournalAccelerators.h"
#include "JournalWindowLayout.h"
#include "TextCase.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace
{

bool AllEnabled(TJournalControl /*Control*/)
{
    return true;
}

// The key that gives Letter in the Russian layout; 0 for none.
unsigned KeyOfRussianLetter(std::string_view Letter)
{
    // Codes 1 to 0x5F are tried in rising order and the first match wins. Code 0 stays out of the
    // search, which keeps it free to mean none.
    for (unsigned ScanCode = 1; ScanCode < 0x60; ++ScanCode)
        if (SameTextIgnoringCase(RussianLetterOfKey(ScanCode), Letter))
            return ScanCode;
    return 0;
}

} // namespace

// Every caption's letter, typed in the English layout on its key, reaches its control.
TEST(JournalAcceleratorsTest, EveryCaptionAnswersItsKeyInTheEnglishLayout)
{
    for (const TJournalControlInfo& Info : JournalWindowLayout())
        for (const std::string& Letter : Accelerators(Info.Caption))
        {
            SCOPED_TRACE(std::string(Info.Caption));
            const unsigned ScanCode = KeyOfRussianLetter(Letter);
            ASSERT_NE(ScanCode, 0u);
            const auto Found =
                JournalAcceleratorOfKey({EnglishLetterOfKey(ScanCode), ScanCode}, AllEnabled);
            ASSERT_TRUE(Found.has_value());
            // A button is pressed by its letter. For another kind of control only Press is
            // checked, which must be false; the table below has the control itself for ш, which
            // leads to Failures.
            if (Info.Kind == TJournalControlKind::Button)
                EXPECT_EQ(*Found, (TJournalAccelerator{Info.Control, true}));
            else
                EXPECT_FALSE(Found->Press);
        }
}

TEST(JournalAcceleratorsTest, EitherLayoutsLetterOfAKeyReachesTheSameControl)
{
    struct TCase
    {
        const char* Name;
        const char* Typed;
        unsigned ScanCode;
        std::optional<TJournalAccelerator> Expected;
    };
    // Latin c and Cyrillic с look alike but are different texts: c with code 0x2E reaches
    // SaveButton through its key, while c with code 0 has no key to go by and gives nothing.
    const TCase Cases[] = {
        {"С typed, Russian layout", "с", 0x2E, {{TJournalControl::SaveButton, true}}},
        {"capital Т, no scan code", "Т", 0, {{TJournalControl::ReportButton, true}}},
        {"c on the key of с, English layout", "c", 0x2E, {{TJournalControl::SaveButton, true}}},
        {"C with Shift on the key of с", "C", 0x2E, {{TJournalControl::SaveButton, true}}},
        {"n on the key of т", "n", 0x31, {{TJournalControl::ReportButton, true}}},
        {"j on the key of о", "j", 0x24, {{TJournalControl::OpenButton, true}}},
        {"l on the key of д", "l", 0x26, {{TJournalControl::CatalogueButton, true}}},
        {"y on the key of н", "y", 0x15, {{TJournalControl::LoadsButton, true}}},
        {"v on the key of м", "v", 0x2F, {{TJournalControl::CancelButton, true}}},
        {"p on the key of з", "p", 0x19, {{TJournalControl::CloseButton, true}}},
        {"i on the key of ш: the list the caption names",
         "i",
         0x17,
         {{TJournalControl::Failures, false}}},
        {"a letter no caption has", "q", 0x10, std::nullopt},
        {"a Latin letter whose key is not known", "c", 0, std::nullopt},
        {"a digit", "1", 0x02, std::nullopt},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        EXPECT_EQ(JournalAcceleratorOfKey({Case.Typed, Case.ScanCode}, AllEnabled), Case.Expected);
    }
}

TEST(JournalAcceleratorsTest, ADisabledControlTakesNothing)
{
    // Only SaveButton is off, so the same function must refuse the key of с and still let the key
    // of т through to ReportButton.
    const auto SaveDisabled = [](TJournalControl Control)
    { return Control != TJournalControl::SaveButton; };
    EXPECT_EQ(JournalAcceleratorOfKey({"c", 0x2E}, SaveDisabled), std::nullopt);
    EXPECT_EQ(JournalAcceleratorOfKey({"n", 0x31}, SaveDisabled),
              (TJournalAccelerator{TJournalControl::ReportButton, true}));
}
