#pragma once

// The system's dialogs that ask for a file to open or a name to save under.

#include <windows.h>

#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

struct TFileDialogArgs
{
    HWND Owner = nullptr;
    std::string_view Title;      // UTF-8
    std::string_view FilterText; // "Кабельные журналы (*.csv; *.xlsx)"
    std::span<const std::string_view> Patterns; // "*.csv", "*.xlsx"
    std::filesystem::path Proposed;             // the name and folder offered; may be empty
};

// Nothing when the user cancels.
std::optional<std::filesystem::path> AskOpenFileName(const TFileDialogArgs& Args);
// Asks before a file is replaced.
std::optional<std::filesystem::path> AskSaveFileName(const TFileDialogArgs& Args);
