/*
 * Passes each message of the thread to HandleMessage until GetMessageW returns zero (WM_QUIT) or
 * fails.
 */
#include "MessageLoop.h"

#include "DialogMessage.h"

int RunMessageLoop(HWND Window, const std::function<bool(const MSG&)>& KeyHook)
{
    MSG Message{};
    while (GetMessageW(&Message, nullptr, 0, 0) > 0)
        HandleMessage(Window, Message, KeyHook);
    return static_cast<int>(Message.wParam);
}
