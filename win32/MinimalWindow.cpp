// The start-up yardstick: a window with one static text, built like korvel.exe (same
// window class, manifest, font, DPI scaling and message loop), ending after its first
// paint when started with "--quit-after-show".

#include "Dpi.h"
#include "MessageLoop.h"
#include "StaticCtrl.h"
#include "TopWindow.h"

#include <commctrl.h>

#include <cwchar>

int WINAPI wWinMain(HINSTANCE /*Instance*/, HINSTANCE /*Previous*/, PWSTR CommandLine, int Show)
{
    const bool QuitAfterShow = std::wcsstr(CommandLine, L"--quit-after-show") != nullptr;
    INITCOMMONCONTROLSEX Controls{sizeof Controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&Controls);
    const TDpi Dpi = WindowDpi(nullptr);
    TTopWindow Window;
    if (QuitAfterShow)
        Window.OnPaint = [&Window] { PostMessageW(Window.Hwnd(), WM_CLOSE, 0, 0); };
    Window.OnDestroy = [] { PostQuitMessage(0); };
    Window.Create({.Title = "Minimal", .Width = Dpi.Scale(200), .Height = Dpi.Scale(80)});
    HFONT Font = CreateDialogFont(Dpi, {});
    TStaticCtrl Label;
    Label.Create({{.Parent = Window.Hwnd(),
                   .Id = 1,
                   .Bounds = Dpi.Scale(8, 8, 120, 14),
                   .Text = "Привет",
                   .Font = Font}});
    ShowWindow(Window.Hwnd(), Show);
    const int ExitCode = RunMessageLoop(Window.Hwnd());
    DeleteObject(Font);
    return ExitCode;
}
