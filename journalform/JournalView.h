#pragma once

// What the journal window's rules ask of a window: only what every toolkit can do. A
// front end builds its controls from the layout table and implements this over them.
// Every call but Post comes on the window's own thread.

#include "FileFilter.h"
#include "JournalControl.h"

#include <array>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// One row of the list of failed lines, by its columns: row, position, consumer, message.
using TFailureRow = std::array<std::string, 4>;

enum class TMessageKind
{
    Information,
    Error,
};

class TJournalView
{
public:
    virtual ~TJournalView() = default;

    // A label's or a button's text, UTF-8.
    virtual void SetText(TJournalControl Control, std::string_view Text) = 0;
    virtual void SetEnabled(TJournalControl Control, bool Enabled) = 0;
    // The progress bar: Done of Total rows; Total 0 when the total is not known, which
    // a progress bar shows as busy.
    virtual void SetProgress(std::size_t Done, std::size_t Total) = 0;
    // Replaces the rows of the list of failed lines; none is chosen.
    virtual void SetFailures(std::span<const TFailureRow> Rows) = 0;

    // A message box with one OK button, waited for.
    virtual void ShowMessage(std::string_view Title, std::string_view Text, TMessageKind Kind) = 0;
    // The system's file dialogs; nothing when the user cancels.
    virtual std::optional<std::filesystem::path> AskOpenFile(std::string_view Title,
                                                             const TFileFilter& Filter) = 0;
    virtual std::optional<std::filesystem::path>
    AskSaveFile(std::string_view Title, const TFileFilter& Filter,
                const std::filesystem::path& Proposed) = 0;

    // Opens a file in the program the system gives its kind (a report in the browser).
    virtual void OpenFile(const std::filesystem::path& File) = 0;
    // Closes the window.
    virtual void CloseWindow() = 0;

    // Runs Action on the window's thread, later; may be called from any thread. A window
    // that is gone by then drops it.
    virtual void Post(std::function<void()> Action) = 0;
};
