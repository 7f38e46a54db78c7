#pragma once

// The journal window in a process of its own, started from the calculator: the two
// windows keep their own message loops and neither waits for the other.

#include <filesystem>

// Runs this program as "korvel.exe --journal FILE"; a failure to start is not reported.
void StartJournalWindow(const std::filesystem::path& Journal);
