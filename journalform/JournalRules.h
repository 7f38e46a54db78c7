#pragma once

// The journal window's behaviour, with no toolkit: what each button does, what the
// window shows while a journal is checked and after, and which controls can be used.
// The long work runs on the worker; its progress and its end come back through the
// view's Post, and those of a job that was replaced are dropped.

#include "JournalCheck.h"
#include "JournalView.h"
#include "JournalWorker.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class TJournalRules
{
public:
    // Where the catalogue is looked for, given the journal (which may be empty).
    using TCatalogueSearch =
        std::function<std::vector<std::filesystem::path>(const std::filesystem::path& Journal)>;

    TJournalRules(TJournalView& View, TJournalWorker& Worker, TCatalogueSearch Search);
    ~TJournalRules();
    TJournalRules(const TJournalRules&) = delete;
    TJournalRules& operator=(const TJournalRules&) = delete;

    // Sets the window's first texts and states; once, after its controls exist.
    void Start();

    // A journal given on the command line or dropped on the window. One being checked
    // is stopped first.
    void Open(const std::filesystem::path& Journal);

    // The user's part.
    void OpenClicked();
    void CatalogueClicked();
    // The consumer list the lines take their loads from: a CSV file or a workbook, the
    // journal's own meaning its sheet that is not the journal.
    void LoadsClicked();
    void CancelClicked();
    void ReportClicked();
    void DiagramClicked();
    void SaveClicked();
    void CloseClicked();                   // the button, Escape and the window's own close box
    void FailureChosen(std::size_t Index); // Enter or a double-click on a row of the list
    // The cutting allowance as the user has typed it so far; empty is none.
    void AllowanceChanged(std::string_view Text);

    // The window is closing: stops the work and waits for it.
    void Closing();

    bool Busy() const { return FTask != TTask::None; }
    const std::filesystem::path& Journal() const { return FJournal; }

private:
    enum class TTask
    {
        None,
        Checking,
        Saving,
        Reporting,
        Drawing,
    };

    TJournalOptions Options() const;
    std::filesystem::path CatalogueInUse() const;
    void ShowCatalogue();
    void ShowLoads();
    void ShowState();
    void Begin(TTask Task, std::string_view Status);
    TRowsProgress ProgressPoster(std::size_t Generation, std::size_t Total);
    void Finish(std::size_t Generation, const std::function<void()>& Then);
    void Checked(TJournalCheck Check);
    void ShowWritten(const TJournalWrite& Write);
    void Saved(const TJournalWrite& Write, const std::filesystem::path& Result);
    void Reported(const TJournalWrite& Write, const std::filesystem::path& Report);
    void Drawn(const TJournalWrite& Write, const std::filesystem::path& Diagram, bool Drawn);
    void ShowError(const std::string& Message);
    void ShowSummary();
    bool AllowanceUsable();

    TJournalView& FView;
    TJournalWorker& FWorker;
    TCatalogueSearch FSearch;
    std::filesystem::path FJournal;
    std::filesystem::path FChosenCatalogue; // chosen by the user; empty: looked for
    std::filesystem::path FLoads;           // the consumer list chosen; empty: none
    std::optional<TJournalCheck> FCheck;    // of FJournal, once checked to its end
    std::optional<double> FAllowance = 0.0; // none while the text typed is no allowance
    TTask FTask = TTask::None;
    std::size_t FGeneration = 0; // of the latest job; results of earlier ones are dropped
};
