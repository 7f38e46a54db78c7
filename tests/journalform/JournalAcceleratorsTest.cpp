#include "JournalAccelerators.h"

#include <gtest/gtest.h>

#include <optional>

namespace
{

using enum TJournalControl;

bool AllEnabled(TJournalControl /*Control*/)
{
    return true;
}

} // namespace

TEST(JournalAcceleratorsTest, EitherLayoutsLetterOfAKeyReachesTheSameControl)
{
    struct TCase
    {
        const char* Name;
        const char* Typed;
        unsigned ScanCode;
        std::optional<TJournalAccelerator> Expected;
    };
    const TCase Cases[] = {
        {"С typed, Russian layout", "с", 0x2E, {{SaveButton, true}}},
        {"capital Т, no scan code", "Т", 0, {{ReportButton, true}}},
        {"c on the key of с, English layout", "c", 0x2E, {{SaveButton, true}}},
        {"C with Shift on the key of с", "C", 0x2E, {{SaveButton, true}}},
        {"n on the key of т", "n", 0x31, {{ReportButton, true}}},
        {"j on the key of о", "j", 0x24, {{OpenButton, true}}},
        {"l on the key of д", "l", 0x26, {{CatalogueButton, true}}},
        {"v on the key of м", "v", 0x2F, {{CancelButton, true}}},
        {"p on the key of з", "p", 0x19, {{CloseButton, true}}},
        {"i on the key of ш: the list the caption names", "i", 0x17, {{Failures, false}}},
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
    const auto SaveDisabled = [](TJournalControl Control) { return Control != SaveButton; };
    EXPECT_EQ(JournalAcceleratorOfKey({"c", 0x2E}, SaveDisabled), std::nullopt);
    EXPECT_EQ(JournalAcceleratorOfKey({"n", 0x31}, SaveDisabled),
              (TJournalAccelerator{ReportButton, true}));
}
