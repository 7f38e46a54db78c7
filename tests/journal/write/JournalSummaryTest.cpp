// The summary in one line, as the console prints it and the journal windows show it.

#include "JournalSummary.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

// A journal with both fault checks and a network, whose counts add up: 5 + 1 + 1 + 1 lines decided
// by a criterion and 2 failed make the 10. Counts that are not set here stay at zero, and the
// cases below rely on that.
TJournalSummary FaultJournal()
{
    TJournalSummary Summary;
    Summary.Lines = 10;
    Summary.Failed = 2;
    Summary.ByHeating = 5;
    Summary.ByVoltageDrop = 1;
    Summary.FaultChecks = true;
    Summary.ByShortCircuit = 1;
    Summary.ByProtection = 1;
    Summary.Network = true;
    return Summary;
}

TEST(SummaryLineTest, CountsTheProtectionFindingsOnlyWhenThereAreAny)
{
    // Stops inside the open bracket, and Tail closes it, so a case can put the sensitivity count
    // between the two.
    const std::string Counts = "Проверено строк: 10, не прошли проверку: 2 (сечение определил "
                               "нагрев: 5, падение напряжения: 1, ток КЗ: 1, защита: 1";
    // These two counts are printed even at zero, unlike the three that the cases vary.
    const std::string Tail = "падение от источника: 0, заданное сечение подходит: 0)";
    struct TCase
    {
        const char* Name;
        std::size_t SensitivityFailed;
        std::size_t SelectivityNotices;
        std::size_t BySensitivity;
        std::string Expected;
    };
    // Findings follow the closing bracket after a semicolon, joined by a comma when there are
    // both, and the full stop comes last. Cross-sections raised for sensitivity are instead one
    // more criterion inside the bracket.
    const TCase Cases[] = {
        {"none: the line as before", 0, 0, 0, Counts + ", " + Tail + "."},
        {"a device that would not clear the far-end fault", 1, 0, 0,
         Counts + ", " + Tail + "; защита не отключит КЗ в конце линии: 1."},
        {"notices of selectivity", 0, 3, 0,
         Counts + ", " + Tail + "; селективность с фидером не доказана: 3."},
        {"both", 2, 4, 0,
         Counts + ", " + Tail +
             "; защита не отключит КЗ в конце линии: 2, селективность с фидером не доказана: 4."},
        {"cross-sections the sensitivity raised", 0, 0, 2,
         Counts + ", чувствительность защиты: 2, " + Tail + "."},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        // A fresh summary for each case, so no count is carried over from the one before.
        TJournalSummary Summary = FaultJournal();
        Summary.SensitivityFailed = Case.SensitivityFailed;
        Summary.SelectivityNotices = Case.SelectivityNotices;
        Summary.BySensitivity = Case.BySensitivity;
        EXPECT_EQ(SummaryLine(Summary), Case.Expected);
    }
}

// Leaves FaultChecks and Network at their defaults: the short-circuit, protection and source-drop
// counts then vanish from the line, while a zero voltage-drop count is still printed.
TEST(SummaryLineTest, AJournalWithoutFaultColumnsKeepsItsLine)
{
    TJournalSummary Summary;
    Summary.Lines = 3;
    Summary.ByHeating = 3;
    EXPECT_EQ(SummaryLine(Summary),
              "Проверено строк: 3, не прошли проверку: 0 (сечение определил "
              "нагрев: 3, падение напряжения: 0, заданное сечение подходит: 0).");
}

} // namespace
