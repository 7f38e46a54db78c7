#pragma once

// A journal window with no toolkit: it keeps what the rules write into each control,
// answers the file dialogs as a test tells it, and holds what is posted to the window's
// thread until the test runs it. Post may come from another thread.

#include "JournalView.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

struct TShownMessage
{
    std::string Title;
    std::string Text;
    TMessageKind Kind = TMessageKind::Information;
};

class TRecordingJournalView final : public TJournalView
{
public:
    std::map<TJournalControl, std::string> Texts;
    std::map<TJournalControl, bool> Enabled;
    std::vector<std::pair<std::size_t, std::size_t>> Progress; // every value set, in order
    std::vector<std::string> Statuses;                         // every status set, in order
    std::vector<TFailureRow> Failures;
    std::vector<TShownMessage> Messages;
    std::vector<std::filesystem::path> Opened;
    int CloseRequests = 0;

    // The answers of the next dialogs, in order; a dialog with none left is cancelled.
    std::deque<std::optional<std::filesystem::path>> OpenAnswers;
    std::deque<std::optional<std::filesystem::path>> SaveAnswers;
    std::vector<std::filesystem::path> ProposedSaves;

    bool IsEnabled(TJournalControl Control) const;

    // Runs what was posted, in order, until nothing is left; returns how many ran.
    int RunPosted();
    // Waits up to Timeout until something was posted; false when nothing came.
    bool WaitForPost(std::chrono::milliseconds Timeout);

    void SetText(TJournalControl Control, std::string_view Text) override;
    void SetEnabled(TJournalControl Control, bool IsEnabled) override;
    void SetProgress(std::size_t Done, std::size_t Total) override;
    void SetFailures(std::span<const TFailureRow> Rows) override;
    void ShowMessage(std::string_view Title, std::string_view Text, TMessageKind Kind) override;
    std::optional<std::filesystem::path> AskOpenFile(std::string_view Title,
                                                     const TFileFilter& Filter) override;
    std::optional<std::filesystem::path>
    AskSaveFile(std::string_view Title, const TFileFilter& Filter,
                const std::filesystem::path& Proposed) override;
    void OpenFile(const std::filesystem::path& File) override;
    void CloseWindow() override;
    void Post(std::function<void()> Action) override;

private:
    std::mutex FMutex;
    std::condition_variable FPosted;
    std::deque<std::function<void()>> FQueue;
};
