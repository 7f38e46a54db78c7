#pragma once

// The count of lines read, shown on the error stream while a long journal is checked,
// and only when that stream is a terminal: a redirected log gets no carriage returns.
// For a workbook the line also shows the part of its sheet read and the time left.
// A call with Done clears the count's line; a later count shows it again.

#include "JournalRun.h"

#include <chrono>
#include <cstddef>
#include <cstdio>
#include <ostream>
#include <string>

class TTerminalProgress
{
public:
    TTerminalProgress(std::ostream& Stream, std::FILE* Terminal);

    // The callback for RunJournal; empty when the stream is no terminal.
    TJournalProgress Callback();

private:
    void Show(const TJournalProgressStep& Step);

    std::ostream& FStream;
    bool FTerminal;
    std::chrono::steady_clock::time_point FStart;
    std::chrono::steady_clock::time_point FShown;
    std::size_t FShownLength = 0; // characters of the line shown, 0 when none is
};

// The terminal line for a step, Elapsed into the run: "Прочитано строк журнала: 51200",
// and for a workbook ", 45 % листа, осталось около 3 с" after it (SheetReadText).
std::string TerminalProgressText(const TJournalProgressStep& Step,
                                 std::chrono::milliseconds Elapsed);
