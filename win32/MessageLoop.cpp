#include "MessageLoop.h"

int RunMessageLoop(HWND Window, const std::function<bool(const MSG&)>& KeyHook)
{
    MSG Message{};
    while (GetMessageW(&Message, nullptr, 0, 0) > 0)
    {
        if (KeyHook && Message.message == WM_KEYDOWN && KeyHook(Message))
            continue;
        if (IsWindow(Window) && IsDialogMessageW(Window, &Message))
            continue;
        TranslateMessage(&Message);
        DispatchMessageW(&Message);
    }
    return static_cast<int>(Message.wParam);
}
