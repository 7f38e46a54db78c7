#pragma once

// What a whole journal came to: how many lines were checked and failed, and what governed
// the cross-sections.

#include "CalcTypes.h"
#include "JournalLine.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct TJournalSummary
{
    std::size_t Lines = 0; // consumers checked
    std::size_t Failed = 0;
    std::size_t ByHeating = 0;
    std::size_t ByVoltageDrop = 0;
    // Counted for a journal with the short-circuit and protection columns.
    bool FaultChecks = false;
    std::size_t ByShortCircuit = 0;
    std::size_t ByProtection = 0;
    std::size_t BySensitivity = 0;
    std::size_t SensitivityFailed = 0; // lines whose device would not clear the far-end fault
    std::size_t Given = 0;             // given cross-sections that passed the check
    // Counted for a journal whose lines feed boards.
    bool Network = false;
    std::size_t BySourceDrop = 0;
    std::size_t SelectivityNotices = 0; // lines whose selectivity with the feeder is not shown
    // How each input column was read, the columns left unread and the warnings on them,
    // as the console, the window and the report list them (UTF-8).
    std::vector<std::string> Columns;
    // Of those, what is more than a column read: columns left unread, warnings, where the
    // loads come from.
    std::vector<std::string> ColumnNotes;
    // The lines whose laid cable differs from the design and passes: «Строка 12: проложен
    // НРШМ 3×10 вместо НРШМ 3×6 по проекту» (one that fails says so in its failure).
    std::vector<std::string> Laid;

    // A line that failed; its result still tells whether its device failed the far-end fault.
    void AddFailed(const TLineResult& Result);
    void Add(const TLineResult& Result);
};

// One labelled count of the summary, as the report and the result workbook show it.
struct TSummaryRow
{
    std::string_view Label;
    std::size_t Value = 0;
    bool Failures = false; // the count of lines that failed, shown apart when not zero
};

// The summary's rows in the order they are shown; the short-circuit and protection counts
// only where they set a cross-section.
std::vector<TSummaryRow> SummaryRows(const TJournalSummary& Summary);

// The summary in one line, as the console prints it and the journal window shows it:
// "Проверено строк: 46, не прошли проверку: 2 (сечение определил нагрев: …)", then, when
// there are any, the lines whose device would not clear the far-end fault and the notices
// of selectivity: "…; защита не отключит КЗ в конце линии: 1, селективность с фидером не
// доказана: 3."
std::string SummaryLine(const TJournalSummary& Summary);
