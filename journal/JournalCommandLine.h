#pragma once

// The command line of korvel-journal. Kept apart from the rest, so that every build of
// the program parses it with the same code.

#include "JournalRun.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

// Arguments are UTF-8, the program's name first. Gives the options to run with, or
// nothing when the program should end at once with ExitCode: after the help (0) or a
// mistake in the command line (JournalUnusable), either written to Out or Err.
std::optional<TJournalOptions> ParseJournalCommandLine(const std::vector<std::string>& Arguments,
                                                       std::ostream& Out, std::ostream& Err,
                                                       int& ExitCode);

// The help's text about the journal's columns, also used to check the README.
std::string JournalColumnsHelp();
