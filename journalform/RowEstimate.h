#pragma once

// How many rows a journal has, told before it is checked so that the progress bar can
// show a share: the line ends of a CSV file; 0, not known, for a workbook, whose rows
// are known only once it is read (its check tells the part of its sheet read instead).

#include <cstddef>
#include <filesystem>
#include <stop_token>

std::size_t EstimatedRows(const std::filesystem::path& Journal, const std::stop_token& Stop);
