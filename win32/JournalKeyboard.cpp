// The journal window's own keys, seen in the message loop before the dialog manager: Alt
// with a letter goes where the journal window's accelerators say, with the same key in
// the Russian and the English layout. The dialog manager would match only the letter the
// active layout types, ignore the case of Latin letters only under Wine, and in a window
// that is not a dialog a label's letter would not move the focus at all.

#include "JournalWindow.h"

#include "KeyMessage.h"
#include "WinText.h"

#include <string>

bool TJournalWindow::HandleKey(const MSG& Message)
{
    if (!FWindow.Hwnd() ||
        (Message.hwnd != FWindow.Hwnd() && !IsChild(FWindow.Hwnd(), Message.hwnd)))
        return false;
    // Alt with Space opens the window's menu.
    if (Message.message != WM_SYSCHAR || Message.wParam == L' ')
        return false;
    HandleAccelerator(Message);
    // A letter that selects nothing goes nowhere else either.
    return true;
}

void TJournalWindow::HandleAccelerator(const MSG& Message)
{
    const wchar_t Typed = static_cast<wchar_t>(Message.wParam);
    const std::string Letter = Utf8(std::wstring_view(&Typed, 1));
    const auto Found =
        JournalAcceleratorOfKey({Letter, ScanCodeOf(Message)}, [this](TJournalControl Control)
                                { return IsWindowEnabled(Wnd(Control)->Hwnd) != FALSE; });
    if (Found)
        Carry(*Found);
}

// A button is pressed as by a click, which gives it the focus too.
void TJournalWindow::Carry(const TJournalAccelerator& Accelerator)
{
    const HWND Control = Wnd(Accelerator.Target)->Hwnd;
    if (Accelerator.Press)
        SendMessageW(Control, BM_CLICK, 0, 0);
    else
        SetFocus(Control);
}

// Enter comes to the window as IDOK: a focused button is pressed, as in a dialog.
void TJournalWindow::PressFocusedButton()
{
    const HWND Focus = GetFocus();
    if (Focus && IsChild(FWindow.Hwnd(), Focus) &&
        (SendMessageW(Focus, WM_GETDLGCODE, 0, 0) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)))
        SendMessageW(Focus, BM_CLICK, 0, 0);
}
