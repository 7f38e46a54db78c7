#pragma once

// The count of lines read, shown on the error stream while a long journal is checked,
// and only when that stream is a terminal: a redirected log gets no carriage returns.
// A call with Done clears the count's line; a later count shows it again.

#include "JournalRun.h"

#include <chrono>
#include <cstdio>
#include <ostream>

class TTerminalProgress
{
public:
    TTerminalProgress(std::ostream& Stream, std::FILE* Terminal);

    // The callback for RunJournal; empty when the stream is no terminal.
    TJournalProgress Callback();

private:
    void Show(std::size_t Records, bool Done);

    std::ostream& FStream;
    bool FTerminal;
    std::chrono::steady_clock::time_point FStart;
    std::chrono::steady_clock::time_point FShown;
    bool FAnyShown = false;
};
