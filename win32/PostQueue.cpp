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

// One message wakes the window for everything queued before it runs: a journal's many
// progress steps do not flood the window's message queue.
void TPostQueue::Post(std::function<void()> Action)
{
    const std::lock_guard Lock(FLock);
    if (!FWindow)
        return;
    FQueue.push_back(std::move(Action));
    if (FQueue.size() == 1)
        PostMessageW(FWindow, Message(), 0, 0);
}

// A closure may show a message box, whose own loop runs this again: each is taken out
// of the queue before it runs.
void TPostQueue::RunPosted()
{
    for (;;)
    {
        std::function<void()> Action;
        {
            const std::lock_guard Lock(FLock);
            if (FQueue.empty() || !FWindow)
                return;
            Action = std::move(FQueue.front());
            FQueue.pop_front();
        }
        Action();
    }
}
