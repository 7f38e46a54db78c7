#include "PostQueue.h"

#include <utility>

UINT TPostQueue::Message()
{
    static const UINT Registered = RegisterWindowMessageW(L"KorvelRunPosted");
    return Registered;
}

void TPostQueue::Attach(HWND Window)
{
    const std::lock_guard Lock(FLock);
    FWindow = Window;
    if (!Window)
        FQueue.clear();
}

void TPostQueue::Post(std::function<void()> Action)
{
    const std::lock_guard Lock(FLock);
    if (!FWindow)
        return;
    FQueue.push_back(std::move(Action));
    if (!FWakePosted)
        FWakePosted = PostMessageW(FWindow, Message(), 0, 0) != FALSE;
}

void TPostQueue::Wake()
{
    const std::lock_guard Lock(FLock);
    if (FWindow)
        SetTimer(FWindow, TimerId, USER_TIMER_MINIMUM, nullptr);
}

// A closure may show a message box, whose own loop runs this again: the queue is taken
// out whole before any closure runs.
void TPostQueue::RunPosted()
{
    std::deque<std::function<void()>> Actions;
    {
        const std::lock_guard Lock(FLock);
        if (FWindow)
            KillTimer(FWindow, TimerId);
        FWakePosted = false;
        Actions.swap(FQueue);
    }
    for (std::function<void()>& Action : Actions)
        Action();
}
