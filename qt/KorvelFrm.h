#pragma once

// The one window of the program, in Qt: it builds its controls from the layout table,
// tells the form's rules of every user event and carries out what they ask. Every
// decision (what a change computes, what an error shows, what a link opens) belongs to
// the rules; this class only knows Qt.

#include "FormAccelerators.h"
#include "FormLayout.h"
#include "FormRules.h"
#include "FormView.h"

#include <array>
#include <optional>

#include <QWidget>

class QKeyEvent;

class TFrm final : public QWidget, private TFormView
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TFrm)

public:
    // Builds the controls and runs FormCreate; throws when the cable catalogue
    // cannot be loaded, and then no window exists.
    explicit TFrm(QWidget* Parent = nullptr);
    ~TFrm() override;

    // The calculator while the window is open; null after FormClose.
    const TCalcCableSection* Calculator() const { return FRules.Calculator(); }
    // The window as the rules see it, for the tests of the view's promises.
    TFormView& View() { return *this; }

signals:
    // Raised once, when FormClose has destroyed the calculator.
    void CalculatorDestroyed();

protected:
    void closeEvent(QCloseEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;

private:
    // Layout (KorvelFrmLayout.cpp).
    void CreateLayout();
    QWidget* CreateControl(const TLayoutRow& Row);
    void FollowText(const TLayoutRow& Row);
    void CreatePopupMenu();
    void SetBuddies(TControl Created);
    void SetTabSequence();
    void SetShowHints();

    // User events to the rules.
    void ConnectEvents();
    void ConnectControl(const TLayoutRow& Row);
    void FocusChanged(QWidget* Now);
    TControl ControlOf(const QWidget* Widget) const;

    // Keyboard (FrmKeyboard.cpp).
    void ConnectKeyboard();
    bool EdtKeyPress(TControl Control, QObject* Sender, const QKeyEvent& Key);
    bool PopupMenuKeyPress(const QKeyEvent& Key);
    bool AcceleratorKeyPress(const QKeyEvent& Key);
    std::optional<TAccelerator> AcceleratorOf(const QKeyEvent& Key) const;
    TFocusTarget FocusTarget() const;
    void Carry(const TAccelerator& Accelerator);

    QWidget* Widget(TControl Control) const { return FControls[static_cast<std::size_t>(Control)]; }
    template <class TWidget> TWidget* As(TControl Control) const
    {
        return qobject_cast<TWidget*>(Widget(Control));
    }

    // TFormView.
    std::string Text(TControl Control) const override;
    void SetText(TControl Control, std::string_view Text) override;
    int ItemIndex(TControl Control) const override;
    void SetItemIndex(TControl Control, int Index) override;
    bool Checked(TControl Control) const override;
    void SetChecked(TControl Control, bool Checked) override;
    void SetEnabled(TControl Control, bool Enabled) override;
    void SetHint(TControl Control, std::string_view Hint) override;
    void SetStatusText(std::string_view Text) override;
    void ShowPopupMenu() override;
    void CloseWindow() override;
    std::filesystem::path ExecutableDirectory() const override;
    void OpenHtmlPage(const std::filesystem::path& Page, std::function<void()> Failed) override;
    void ShowError(std::string_view Title, std::string_view Text) override;
    void OpenAddress(std::string_view Address) override;
    void CopyToClipboard(std::string_view Text) override;
    void ReplaceItems(TControl Control, std::span<const std::string> Items) override;

    // Every control by its name; the window itself under TControl::Frm.
    std::array<QWidget*, ControlCount> FControls{};
    class QMenu* PppMn = nullptr;
    class QAction* miCopy = nullptr;
    TFormRules FRules{*this};
};
