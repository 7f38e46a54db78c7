// The start-up timing build of korvel.exe: the program's own entry (win32/Korvel.cpp)
// linked with this message loop instead of the program's, so it ends once its window
// has been shown and painted, with no code of its own in the program.

#include "MessageLoop.h"

int RunMessageLoop(HWND Window, const std::function<bool(const MSG&)>& KeyHook)
{
    MSG Message{};
    bool Painted = false;
    bool Closing = false;
    while (GetMessageW(&Message, nullptr, 0, 0) > 0)
    {
        Painted = Painted || (Message.message == WM_PAINT && Message.hwnd == Window);
        if (!(KeyHook && Message.message == WM_KEYDOWN && KeyHook(Message)) &&
            !(IsWindow(Window) && IsDialogMessageW(Window, &Message)))
        {
            TranslateMessage(&Message);
            DispatchMessageW(&Message);
        }
        // Shown once nothing is left to paint: the controls have drawn themselves too.
        MSG Next{};
        if (Painted && !Closing && !PeekMessageW(&Next, nullptr, 0, 0, PM_NOREMOVE))
        {
            PostMessageW(Window, WM_CLOSE, 0, 0);
            Closing = true;
        }
    }
    return static_cast<int>(Message.wParam);
}
