/*
 * Stops at the first handler that takes the message, because one that IsDialogMessageW has
 * processed must not be translated or dispatched again.
 */
#include "DialogMessage.h"

void HandleMessage(HWND Window, MSG& Message, const TKeyHook& KeyHook)
{
    const bool Key = Message.message == WM_KEYDOWN || Message.message == WM_CHAR ||
                     Message.message == WM_SYSCHAR;
    if (KeyHook && Key && KeyHook(Message))
        return;
    if (IsWindow(Window) && IsDialogMessageW(Window, &Message))
        return;
    TranslateMessage(&Message);
    DispatchMessageW(&Message);
}
