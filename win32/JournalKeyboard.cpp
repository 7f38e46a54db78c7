// The journal window's own keys, seen in the message loop before the dialog manager: Alt
// with a letter goes to the control whose caption marks it, whatever the letter's case.
// The dialog manager would ignore the case of Latin letters only under Wine, and in a
// window that is not a dialog a label's letter would not move the focus at all.

#include "JournalWindow.h"

#include "WinText.h"

#include <optional>
#include <string>

namespace
{
wchar_t LowerCase(wchar_t Letter)
{
    CharLowerBuffW(&Letter, 1);
    return Letter;
}

// The letter after a caption's single "&"; none for a caption without one.
std::optional<wchar_t> AcceleratorOf(std::string_view Caption)
{
    const std::wstring Text = Wide(Caption);
    for (std::size_t Index = 0; Index + 1 < Text.size(); ++Index)
    {
        if (Text[Index] != L'&')
            continue;
        if (Text[Index + 1] != L'&')
            return LowerCase(Text[Index + 1]);
        ++Index;
    }
    return std::nullopt;
}
} // namespace

bool TJournalWindow::HandleKey(const MSG& Message)
{
    if (!FWindow.Hwnd() ||
        (Message.hwnd != FWindow.Hwnd() && !IsChild(FWindow.Hwnd(), Message.hwnd)))
        return false;
    // Alt with Space opens the window's menu.
    if (Message.message != WM_SYSCHAR || Message.wParam == L' ')
        return false;
    HandleAccelerator(static_cast<wchar_t>(Message.wParam));
    // A letter that selects nothing goes nowhere else either.
    return true;
}

bool TJournalWindow::HandleAccelerator(wchar_t Typed)
{
    const wchar_t Letter = LowerCase(Typed);
    for (const TJournalControlInfo& Info : JournalWindowLayout())
        if (AcceleratorOf(Info.Caption) == Letter)
        {
            Carry(Info);
            return true;
        }
    return false;
}

// A button is pressed; a caption gives the focus to the control after it.
void TJournalWindow::Carry(const TJournalControlInfo& Info)
{
    const HWND Control = Wnd(Info.Control)->Hwnd;
    if (Info.Kind == TJournalControlKind::Button)
    {
        if (IsWindowEnabled(Control))
            SendMessageW(Control, BM_CLICK, 0, 0);
        return;
    }
    const HWND Next = GetNextDlgTabItem(FWindow.Hwnd(), Control, FALSE);
    if (Next && IsWindowEnabled(Next) && GetWindow(Control, GW_HWNDNEXT) == Next)
        SetFocus(Next);
}

// Enter comes to the window as IDOK: a focused button is pressed, as in a dialog.
void TJournalWindow::PressFocusedButton()
{
    const HWND Focus = GetFocus();
    if (Focus && IsChild(FWindow.Hwnd(), Focus) &&
        (SendMessageW(Focus, WM_GETDLGCODE, 0, 0) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)))
        SendMessageW(Focus, BM_CLICK, 0, 0);
}
