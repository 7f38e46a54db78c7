#pragma once

// A folder of its own for each test's journal files, removed afterwards, and a run of the
// journal program on them with its messages kept.

#include "../TestFolder.h"
#include "JournalRun.h"
#include "TextEncoding.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

// Each test's journal files in a folder of their own.
using TJournalFolder = TTestFolder;

struct TJournalRunOutput
{
    int ExitCode = -1;
    std::string Out;
    std::string Err;
    TJournalSummary Summary;
};

inline TJournalRunOutput RunOn(const TJournalOptions& Options)
{
    std::ostringstream Out;
    std::ostringstream Err;
    TJournalRunOutput Output;
    Output.ExitCode = RunJournal(Options, Out, Err, {}, &Output.Summary);
    Output.Out = Out.str();
    Output.Err = Err.str();
    return Output;
}
