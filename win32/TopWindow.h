#pragma once

// A top-level window of the program. Every one shares one window class and its window
// procedure, which finds its object through the registry, hands each notification
// (WM_COMMAND, WM_NOTIFY, WM_DRAWITEM, WM_MEASUREITEM, WM_CTLCOLOR…) of its own children
// back to the child's wrapper and drops any other's, keeps the focus across activation,
// moves it on WM_NEXTDLGCTL as a dialog would, and leaves to its handlers what is the
// window's own.

#include "Dpi.h"
#include "PostQueue.h"

#include <windows.h>

#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

class TWnd;

class TTopWindow final
{
public:
    struct TCreateArgs
    {
        std::string_view Title; // UTF-8
        DWORD Style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
        DWORD ExStyle = 0;
        int Width = 0; // the window's, in pixels; CenterClient sizes it later
        int Height = 0;
    };

    // A menu item's command, or a dialog key's (IDOK, IDCANCEL) from the dialog manager.
    std::function<void(int Id)> OnCommand;
    // The window moved to a monitor of another DPI; it is then moved and sized as
    // Windows suggests.
    std::function<void(TDpi Dpi)> OnDpiChanged;
    // Before Windows paints the window.
    std::function<void()> OnPaint;
    std::function<void()> OnDestroy;
    // The client area changed its size.
    std::function<void()> OnSize;

    TTopWindow() = default;
    ~TTopWindow();
    TTopWindow(const TTopWindow&) = delete;
    TTopWindow& operator=(const TTopWindow&) = delete;

    void Create(const TCreateArgs& Args);
    void Destroy();
    // Shown, drawn at once and brought to the front.
    void Show(int ShowCommand);
    HWND Hwnd() const { return FHwnd; }
    // The client area of that size, centred on the work area of the window's monitor.
    void CenterClient(int Width, int Height, TDpi Dpi);
    // The user cannot make the client area smaller than that.
    void SetMinimumClientSize(int Width, int Height, TDpi Dpi);
    // The window takes files dropped on it from Explorer, and hands them to Dropped.
    void AcceptFiles(std::function<void(std::vector<std::filesystem::path> Files)> Dropped);
    // Runs Action on the window's thread, later; any thread may call it. A window that is
    // gone by then drops it.
    void Post(std::function<void()> Action) { FPosts.Post(std::move(Action)); }

private:
    static LRESULT CALLBACK WindowProc(HWND Hwnd, UINT Message, WPARAM WParam, LPARAM LParam);
    LRESULT HandleMessage(UINT Message, WPARAM WParam, LPARAM LParam);
    void Command(WPARAM WParam, LPARAM LParam);
    void MoveFocus(WPARAM WParam, LPARAM LParam);
    TWnd* OwnChild(HWND Control) const;

    HWND FHwnd = nullptr;
    DWORD FStyle = 0;
    DWORD FExStyle = 0;
    HWND FFocusBeforeDeactivation = nullptr;
    SIZE FMinimumSize{}; // of the whole window
    std::function<void(std::vector<std::filesystem::path>)> FFilesDropped;
    TPostQueue FPosts;
};
