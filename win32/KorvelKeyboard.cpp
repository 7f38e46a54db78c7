// The window's own keys, seen in the message loop before the dialog manager: F1 opens
// the help, and Alt with a letter goes where the form's accelerators say. The dialog
// manager would take only a caption's first "&", prefer the next control after the focus
// where captions share a letter and, under Wine, ignore the case of Latin letters only;
// and in a window that is not a dialog a label's letter would not move the focus at all.

#include "KorvelWindow.h"

#include "ControlIds.h"
#include "FormAccelerators.h"
#include "KeyMessage.h"
#include "WinText.h"

bool TWinFrm::HandleKey(const MSG& Message)
{
    const HWND Window = FWindow.Hwnd();
    if (!FRunning || (Message.hwnd != Window && !IsChild(Window, Message.hwnd)))
        return false;
    switch (Message.message)
    {
    case WM_KEYDOWN:
        if (Message.wParam != VK_F1)
            return false;
        FRules.Clicked(FormWindow.HelpButton);
        return true;
    case WM_SYSCHAR:
        // Alt with Space opens the window's menu.
        if (Message.wParam == L' ')
            return false;
        HandleAccelerator(Message);
        // A letter that selects nothing goes nowhere else either.
        return true;
    case WM_CHAR:
        return LetterWithoutAltIsAccelerator(FocusTarget().Control) && HandleAccelerator(Message);
    default:
        return false;
    }
}

bool TWinFrm::HandleAccelerator(const MSG& Message)
{
    const wchar_t Typed = static_cast<wchar_t>(Message.wParam);
    const std::string Letter = Utf8(std::wstring_view(&Typed, 1));
    const auto Found = AcceleratorOfKey({Letter, ScanCodeOf(Message)}, FocusTarget(),
                                        [this](TControl Control) { return IsEnabled(Control); });
    if (!Found)
        return false;
    Carry(*Found);
    return true;
}

// The control with the focus; the edit inside a combo box counts as the box.
TFocusTarget TWinFrm::FocusTarget() const
{
    HWND Focus = GetFocus();
    if (Focus && GetParent(Focus) != FWindow.Hwnd())
        Focus = GetParent(Focus);
    if (!Focus)
        return {};
    const auto Owner = ControlOfId(GetDlgCtrlID(Focus));
    return Owner ? TFocusTarget{Owner->Control, Owner->Item} : TFocusTarget{};
}

bool TWinFrm::IsEnabled(TControl Control) const
{
    const TWnd* Target = Wnd(Control);
    return Target && Target->Enabled();
}

void TWinFrm::Carry(const TAccelerator& Accelerator)
{
    const TFocusTarget& Target = Accelerator.Target;
    if (TRadioGroupCtrl* Radio = As<TRadioGroupCtrl>(Target.Control))
    {
        Radio->FocusItem(Target.Item);
        if (Accelerator.Press)
            Radio->ClickItem(Target.Item);
        return;
    }
    TWnd* Control = Wnd(Target.Control);
    if (!Control)
        return;
    if (Accelerator.Press)
    {
        // A click of the user's: the focus, the check box's new state, the button's command.
        SendMessageW(Control->Hwnd, BM_CLICK, 0, 0);
        return;
    }
    Control->Focus();
    Control->SelectAll();
}
