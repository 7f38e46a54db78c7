#pragma once

// The test driver's commands for the journal window (JournalProbe.cpp).

// Argument 1 is the command ("journal-…"); returns the exit code.
int RunJournalProbe(int Count, char* Arguments[]);
