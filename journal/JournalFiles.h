#pragma once

// The files a run reads besides the journal's lines: whether a file is a workbook, and the
// consumer list of --loads; and the error that makes a file unusable for the run.

#include "JournalRun.h"
#include "LoadTable.h"
#include "TextEncoding.h"

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// A file that the journal program cannot use at all; what() names it.
class TUnusableFile : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// «Файл «…»: Cause.»
std::string FileMessage(const std::filesystem::path& File, std::string_view Cause);

// A workbook by its name, or by the zip signature at its start whatever its name.
bool IsWorkbookFile(const std::filesystem::path& File);

// The consumer list the options name, read whole; TUnusableFile when it cannot be.
std::optional<TLoadTable> OpenLoadTable(const TJournalOptions& Options, TEncoding JournalEncoding);
