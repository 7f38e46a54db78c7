#pragma once

// The window «Проверка кабельного журнала»: native controls built from the journal's
// layout table, scaled to the monitor's DPI. It decides nothing itself: every user event
// goes to the journal's rules, and it carries out what they ask through the view.

#include "DialogFonts.h"
#include "Dpi.h"
#include "JournalAccelerators.h"
#include "JournalRules.h"
#include "JournalView.h"
#include "JournalWindowLayout.h"
#include "JournalWorker.h"
#include "TopWindow.h"
#include "Wnd.h"

#include <array>
#include <filesystem>
#include <memory>

class TJournalWindow final : public TJournalView
{
public:
    TJournalWindow();
    ~TJournalWindow() override;
    TJournalWindow(const TJournalWindow&) = delete;
    TJournalWindow& operator=(const TJournalWindow&) = delete;

    // Builds the window hidden, with its first texts.
    void Create();
    void Show(int ShowCommand);
    void Open(const std::filesystem::path& Journal) { FRules.Open(Journal); }
    HWND Hwnd() const { return FWindow.Hwnd(); }
    // A key before the dialog manager sees it (Alt with a letter); true when handled.
    bool HandleKey(const MSG& Message);

    void SetText(TJournalControl Control, std::string_view Text) override;
    void SetEnabled(TJournalControl Control, bool Enabled) override;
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
    void OnCommand(int Id);
    void OnDpiChanged(TDpi Dpi);
    void OnDestroy();
    void OnFilesDropped(const std::vector<std::filesystem::path>& Files);

    void CreateControls();
    void CreateControl(const TJournalControlInfo& Info);
    void Wire(const TJournalControlInfo& Info);
    HFONT Font();
    void Layout();

    // Keyboard (JournalKeyboard.cpp).
    void HandleAccelerator(const MSG& Message);
    void Carry(const TJournalAccelerator& Accelerator);
    void PressFocusedButton();

    TWnd* Wnd(TJournalControl Control) const
    {
        return FControls[static_cast<std::size_t>(Control)].get();
    }

    TDpi FDpi;
    TDialogFonts FFonts;
    std::array<std::unique_ptr<TWnd>, JournalControlCount> FControls;
    // Declared before the worker and the rules: the rules stop the worker when they go,
    // and the worker's last posts find the window's queue still there.
    TTopWindow FWindow;
    TThreadWorker FWorker;
    TJournalRules FRules;
};
