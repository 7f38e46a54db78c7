#pragma once

// Which window the program's arguments ask for. None: the calculator, as always.
// "--journal": the journal window; "--journal FILE", or a file alone (as Windows passes
// a file dropped on the program's icon): the journal window with that journal open.

#include <filesystem>
#include <optional>
#include <span>
#include <string>

struct TJournalStart
{
    std::filesystem::path Journal; // empty: the window starts with no journal open
};

// Arguments without the program's name, UTF-8. Nothing when the calculator is asked for.
std::optional<TJournalStart> JournalStartOf(std::span<const std::string> Arguments);

// A file the journal window opens when it is dropped on a window: .csv or .xlsx.
bool IsJournalFileName(const std::filesystem::path& File);
