#pragma once

// Closures that any thread hands to a window's thread. The first Post after the queue was
// emptied wakes the window with a registered message; the window then starts a timer, and
// the timer runs everything queued by then, in order. A timer comes only when no key or
// mouse input waits, so a worker that posts faster than the window runs its closures
// never holds up the keyboard (a posted message would come before the input every time).
// A window that is gone drops what comes after.

#include <windows.h>

#include <deque>
#include <functional>
#include <mutex>

class TPostQueue
{
public:
    // The message the window passes to Wake.
    static UINT Message();
    // The id of the timer whose WM_TIMER the window passes to RunPosted.
    static constexpr UINT_PTR TimerId = 0x4B50;

    // The window whose thread runs the closures; nullptr: the window is gone.
    void Attach(HWND Window);
    void Post(std::function<void()> Action);
    // On the window's thread: on Message(), and on WM_TIMER with TimerId.
    void Wake();
    void RunPosted();

private:
    std::mutex FLock;
    HWND FWindow = nullptr;
    std::deque<std::function<void()>> FQueue;
    bool FWakePosted = false;
};
