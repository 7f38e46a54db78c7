#pragma once

// Closures that any thread hands to a window's thread: each Post puts one in the queue
// and wakes the window with a registered message, whose handler runs them in order. A
// window that is gone drops what comes after.

#include <windows.h>

#include <deque>
#include <functional>
#include <mutex>

class TPostQueue
{
public:
    // The message the window passes to RunPosted.
    static UINT Message();

    // The window whose thread runs the closures; nullptr: the window is gone.
    void Attach(HWND Window);
    void Post(std::function<void()> Action);
    // On the window's thread, on Message().
    void RunPosted();

private:
    std::mutex FLock;
    HWND FWindow = nullptr;
    std::deque<std::function<void()>> FQueue;
};
