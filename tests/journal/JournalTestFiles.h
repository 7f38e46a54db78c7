#pragma once

// A folder of its own for each test's journal files, removed afterwards, and a run of the
// journal program on them with its messages kept.

#include "../TestFolder.h"
#include "JournalRun.h"
#include "TextEncoding.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string_view>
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

// A report's markup as a reader sees its text: the soft hyphens, shown only where a line
// breaks, left out, and the no-break spaces read as spaces.
inline std::string ReportAsRead(std::string Report)
{
    std::string Out;
    Out.reserve(Report.size());
    for (std::size_t Pos = 0; Pos < Report.size(); ++Pos)
    {
        const std::string_view Rest = std::string_view(Report).substr(Pos);
        if (Rest.starts_with("\u00AD"))
        {
            ++Pos;
        }
        else if (Rest.starts_with("\u00A0"))
        {
            Out += ' ';
            ++Pos;
        }
        else
        {
            Out += Report[Pos];
        }
    }
    return Out;
}
