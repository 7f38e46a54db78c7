// The start-up yardstick: a window with one static text, built like korvel.exe (same
// manifest, font, DPI scaling and message loop), ending after its first paint when
// started with "--quit-after-show".

#include "Dpi.h"
#include "MessageLoop.h"
#include "StaticCtrl.h"

#include <commctrl.h>

#include <cwchar>

namespace
{
bool QuitAfterShow = false;

LRESULT CALLBACK WindowProc(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam)
{
    switch (Message)
    {
    case WM_PAINT:
        if (QuitAfterShow)
            PostMessageW(Window, WM_CLOSE, 0, 0);
        break;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        break;
    }
    return DefWindowProcW(Window, Message, WParam, LParam);
}
} // namespace

int WINAPI wWinMain(HINSTANCE Instance, HINSTANCE, PWSTR CommandLine, int Show)
{
    QuitAfterShow = std::wcsstr(CommandLine, L"--quit-after-show") != nullptr;
    INITCOMMONCONTROLSEX Controls{sizeof Controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&Controls);
    WNDCLASSEXW Class{};
    Class.cbSize = sizeof Class;
    Class.lpfnWndProc = WindowProc;
    Class.hInstance = Instance;
    Class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    Class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    Class.lpszClassName = L"KorvelMinimalWindow";
    RegisterClassExW(&Class);
    const TDpi Dpi = WindowDpi(nullptr);
    const HWND Window = CreateWindowExW(
        0, Class.lpszClassName, L"Minimal", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU, CW_USEDEFAULT,
        CW_USEDEFAULT, Dpi.Scale(200), Dpi.Scale(80), nullptr, nullptr, Instance, nullptr);
    HFONT Font = CreateDialogFont(Dpi, {});
    TStaticCtrl Label;
    Label.Create(Window, 1, L"Привет");
    Label.SetFont(Font);
    Label.Place(Dpi.Scale(8, 8, 120, 14));
    ShowWindow(Window, Show);
    const int ExitCode = RunMessageLoop(Window);
    DeleteObject(Font);
    return ExitCode;
}
