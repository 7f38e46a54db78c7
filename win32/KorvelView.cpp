// The window as the form's rules see it (TFormView): their writes carried to the
// controls, and what the operating system does for them.

#include "KorvelWindow.h"

#include "OpenableAddress.h"
#include "ProgramFolder.h"
#include "WinServices.h"

// A control with no window of its own, such as a menu item, whose slot in FControls stays null,
// reads as empty text.
std::string TWinFrm::Text(TControl Control) const
{
    const TWnd* Target = Wnd(Control);
    return Target ? Target->Text() : std::string();
}

void TWinFrm::SetText(TControl Control, std::string_view Text)
{
    TWnd* Target = Wnd(Control);
    // A write that does not change the text raises nothing.
    if (!Target || Target->Text() == Text)
        return;
    // Setting the text can raise the edit's OnTextChanged before SetText returns. With the flag
    // up, that handler skips FRules.Changed, so the rules don't take their own write for typing,
    // but it still brings the spinner into step.
    FWritingText = true;
    Target->SetText(Text);
    FWritingText = false;
}

// Radio groups and combo boxes have an index; any other control gives -1.
int TWinFrm::ItemIndex(TControl Control) const
{
    if (const TRadioGroupCtrl* Radio = As<TRadioGroupCtrl>(Control))
        return Radio->ItemIndex();
    const auto* Combo = As<TComboCtrl>(Control);
    return Combo ? Combo->ItemIndex() : -1;
}

void TWinFrm::SetItemIndex(TControl Control, int Index)
{
    if (TRadioGroupCtrl* Radio = As<TRadioGroupCtrl>(Control))
        Radio->SetItemIndex(Index);
    else if (auto* Combo = As<TComboCtrl>(Control))
        Combo->SetItemIndex(Index);
}

void TWinFrm::ReplaceItems(TControl Control, std::span<const std::string> Items)
{
    if (auto* Combo = As<TComboCtrl>(Control))
        Combo->SetItems(Items);
}

bool TWinFrm::Checked(TControl Control) const
{
    const auto* Check = As<TCheckboxCtrl>(Control);
    return Check && Check->Checked();
}

void TWinFrm::SetChecked(TControl Control, bool Checked)
{
    if (auto* Check = As<TCheckboxCtrl>(Control))
        Check->SetChecked(Checked);
}

void TWinFrm::SetEnabled(TControl Control, bool Enabled)
{
    if (TWnd* Target = Wnd(Control))
        Target->SetEnabled(Enabled);
}

void TWinFrm::SetHint(TControl Control, std::string_view Hint)
{
    // The hint is dropped unless the control's layout row has ShowHint set.
    if (const TWnd* Target = Wnd(Control); Target && LayoutRow(Control).ShowHint)
        FTooltips.SetTip(*Target, Hint);
}

void TWinFrm::SetStatusText(std::string_view Text)
{
    // Wnd is not checked here, so the status bar must already exist; Create builds the controls
    // before it calls FRules.FormCreate.
    Wnd(TControl::SttsBr)->SetText(Text);
}

void TWinFrm::ShowPopupMenu()
{
    FMenu.ShowAtCursor(FWindow.Hwnd());
}

void TWinFrm::CloseWindow()
{
    // Posted rather than sent, so the rules' handler that asked for the close returns before
    // OnDestroy calls FRules.FormClose.
    PostMessageW(FWindow.Hwnd(), WM_CLOSE, 0, 0);
}

std::filesystem::path TWinFrm::ExecutableDirectory() const
{
    return ProgramFolder();
}

void TWinFrm::OpenHtmlPage(const std::filesystem::path& Page, std::function<void()> Failed)
{
    // Failed runs before this method returns, and only when the shell call reports failure.
    if (!ShellOpenHtmlPage(FWindow.Hwnd(), Page))
        Failed();
}

void TWinFrm::ShowError(std::string_view Title, std::string_view Text)
{
    ShowMessageBox(FWindow.Hwnd(), Title, Text, true);
}

void TWinFrm::OpenAddress(std::string_view Address)
{
    ShellOpenAddress(FWindow.Hwnd(), OpenableAddress(Address));
}

void TWinFrm::CopyToClipboard(std::string_view Text)
{
    CopyTextToClipboard(FWindow.Hwnd(), Text);
}
