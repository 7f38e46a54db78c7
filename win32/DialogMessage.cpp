#include "DialogMessage.h"

void HandleMessage(HWND Window, MSG& Message, const TKeyHook& KeyHook)
{
    if (KeyHook && Message.message == WM_KEYDOWN && KeyHook(Message))
        return;
    if (IsWindow(Window) && IsDialogMessageW(Window, &Message))
        return;
    TranslateMessage(&Message);
    DispatchMessageW(&Message);
}
