// The start-up timing build of korvel.exe: the program's own entry (win32/Korvel.cpp)
// linked with this message loop instead of the program's, so it ends once its window
// has been shown and has nothing left to do, with no code of its own in the program.

#include "DialogMessage.h"
#include "MessageLoop.h"

namespace
{
// Shown, painted (paints are queued last) and every posted message handled.
bool ShownAndIdle(HWND Window)
{
    MSG Next{};
    return IsWindowVisible(Window) && !PeekMessageW(&Next, nullptr, 0, 0, PM_NOREMOVE);
}
} // namespace

int RunMessageLoop(HWND Window, const std::function<bool(const MSG&)>& KeyHook)
{
    MSG Message{};
    bool Closing = false;
    for (;;)
    {
        if (!Closing && ShownAndIdle(Window))
        {
            PostMessageW(Window, WM_CLOSE, 0, 0);
            Closing = true;
        }
        if (GetMessageW(&Message, nullptr, 0, 0) <= 0)
            break;
        HandleMessage(Window, Message, KeyHook);
    }
    return static_cast<int>(Message.wParam);
}
