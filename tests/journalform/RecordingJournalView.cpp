/*
 * Records the setter calls in plain containers without a lock, while posted actions pass through a
 * queue under a mutex. A test waits with WaitForPost and then calls RunPosted, so the actions and
 * the setters they call run on the test's own thread. Dialog answers have to be queued before the
 * action that asks for them runs.
 */
#include "RecordingJournalView.h"

#include <utility>

bool TRecordingJournalView::IsEnabled(TJournalControl Control) const
{
    const auto Found = Enabled.find(Control);
    // A control that was never set counts as enabled.
    return Found == Enabled.end() || Found->second;
}

int TRecordingJournalView::RunPosted()
{
    int Ran = 0;
    for (;;)
    {
        std::function<void()> Action;
        {
            const std::scoped_lock Lock(FMutex);
            if (FQueue.empty())
            {
                return Ran;
            }
            Action = std::move(FQueue.front());
            FQueue.pop_front();
        }
        // Run with the mutex released, because an action may call Post, which locks it again. What
        // it posts is run and counted by this same call.
        Action();
        ++Ran;
    }
}

bool TRecordingJournalView::WaitForPost(std::chrono::milliseconds Timeout)
{
    std::unique_lock Lock(FMutex);
    // The queue itself is tested, so an action posted before the wait began is not missed.
    return FPosted.wait_for(Lock, Timeout, [this] { return !FQueue.empty(); });
}

void TRecordingJournalView::SetText(TJournalControl Control, std::string_view Text)
{
    Texts[Control] = Text;
    if (Control == TJournalControl::Status)
    {
        Statuses.emplace_back(Text);
    }
}

void TRecordingJournalView::SetEnabled(TJournalControl Control, bool IsEnabled)
{
    Enabled[Control] = IsEnabled;
}

void TRecordingJournalView::SetProgress(std::size_t Done, std::size_t Total)
{
    Progress.emplace_back(Done, Total);
}

void TRecordingJournalView::SetFailures(std::span<const TFailureRow> Rows)
{
    Failures.assign(Rows.begin(), Rows.end());
}

void TRecordingJournalView::ShowMessage(std::string_view Title, std::string_view Text,
                                        TMessageKind Kind)
{
    Messages.push_back({std::string(Title), std::string(Text), Kind});
}

std::optional<std::filesystem::path>
TRecordingJournalView::AskOpenFile(std::string_view /*Title*/, const TFileFilter& /*Filter*/)
{
    if (OpenAnswers.empty())
    {
        return std::nullopt;
    }
    auto Answer = OpenAnswers.front();
    OpenAnswers.pop_front();
    return Answer;
}

std::optional<std::filesystem::path>
TRecordingJournalView::AskSaveFile(std::string_view /*Title*/, const TFileFilter& /*Filter*/,
                                   const std::filesystem::path& Proposed)
{
    // Recorded before the answer is looked up, so a cancelled dialog leaves its proposal too.
    ProposedSaves.push_back(Proposed);
    if (SaveAnswers.empty())
    {
        return std::nullopt;
    }
    auto Answer = SaveAnswers.front();
    SaveAnswers.pop_front();
    return Answer;
}

void TRecordingJournalView::OpenFile(const std::filesystem::path& File)
{
    Opened.push_back(File);
}

void TRecordingJournalView::CloseWindow()
{
    ++CloseRequests;
}

void TRecordingJournalView::Post(std::function<void()> Action)
{
    {
        const std::scoped_lock Lock(FMutex);
        FQueue.push_back(std::move(Action));
    }
    FPosted.notify_all();
}
