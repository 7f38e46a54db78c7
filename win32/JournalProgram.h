#pragma once

// The program as the journal window: the window, a journal opened at once if one was
// given, and its message loop.

#include "JournalArguments.h"

// Returns the program's exit code.
int RunJournalWindow(const TJournalStart& Start, int ShowCommand);
