#pragma once

// The journal window, «Проверка кабельного журнала», in Qt: it builds its controls from
// the layout table, tells the rules of every user event and carries out what they ask.
// Every decision belongs to the rules; this class only knows Qt.

#include "JournalAccelerators.h"
#include "JournalRules.h"
#include "JournalView.h"
#include "JournalWindowLayout.h"
#include "JournalWorker.h"

#include <array>
#include <filesystem>

#include <QWidget>

class QDragEnterEvent;
class QDropEvent;

class TJournalWindow final : public QWidget, private TJournalView
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TJournalWindow)

public:
    explicit TJournalWindow(QWidget* Parent = nullptr);
    ~TJournalWindow() override;

    // Opens a journal given on the command line or dropped on a window.
    void Open(const std::filesystem::path& Journal) { FRules.Open(Journal); }

    QWidget* Widget(TJournalControl Control) const
    {
        return FControls[static_cast<std::size_t>(Control)];
    }

protected:
    void closeEvent(QCloseEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void CreateControls();
    QWidget* CreateControl(const TJournalControlInfo& Info);
    void PlaceControls();
    void ConnectEvents();
    // Keyboard (JournalKeyboard.cpp).
    void ConnectKeyboard();
    void Carry(const TJournalAccelerator& Accelerator);

    // TJournalView.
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

    std::array<QWidget*, JournalControlCount> FControls{};
    TThreadWorker FWorker;
    TJournalRules FRules;
};
