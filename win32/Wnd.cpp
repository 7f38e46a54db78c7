#include "Wnd.h"

#include "WinText.h"

#include <commctrl.h>

#include <utility>

std::string TWnd::Text() const
{
    const int Length = GetWindowTextLengthW(Hwnd);
    std::wstring Buffer(static_cast<size_t>(Length) + 1, L'\0');
    // An empty control leaves the buffer untouched: take the length that comes back.
    const int Copied = GetWindowTextW(Hwnd, Buffer.data(), Length + 1);
    Buffer.resize(static_cast<size_t>(Copied > 0 ? Copied : 0));
    return Utf8(Buffer);
}

void TWnd::SetText(std::string_view Text)
{
    SetWindowTextW(Hwnd, Wide(Text).c_str());
}

void TWnd::SetEnabled(bool Enabled)
{
    EnableWindow(Hwnd, Enabled);
}

void TWnd::SetFont(HFONT NewFont)
{
    if (NewFont == Font)
        return;
    Font = NewFont;
    // A window not yet shown is drawn in its font when it is shown.
    SendMessageW(Hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(Font), IsWindowVisible(Hwnd));
}

void TWnd::Place(const RECT& Bounds)
{
    if (EqualRect(&Bounds, &Placed))
        return;
    Placed = Bounds;
    SetWindowPos(Hwnd, nullptr, Bounds.left, Bounds.top, Bounds.right - Bounds.left,
                 Bounds.bottom - Bounds.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

void TWnd::Focus()
{
    SetFocus(Hwnd);
}

void TWnd::CreateControl(const wchar_t* ClassName, DWORD Style, HWND Parent, int Id,
                         std::wstring_view Caption, DWORD ExStyle)
{
    const std::wstring Text(Caption);
    const RECT& At = InitialBounds;
    Hwnd = CreateWindowExW(ExStyle, ClassName, Text.c_str(), WS_CHILD | WS_VISIBLE | Style, At.left,
                           At.top, At.right - At.left, At.bottom - At.top, Parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(Id)),
                           GetModuleHandleW(nullptr), nullptr);
    SetWindowLongPtrW(Hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    Placed = At;
}

TWnd* WndOf(HWND Hwnd)
{
    return Hwnd ? reinterpret_cast<TWnd*>(GetWindowLongPtrW(Hwnd, GWLP_USERDATA)) : nullptr;
}

namespace
{
LRESULT CALLBACK HookProc(HWND Hwnd, UINT Message, WPARAM WParam, LPARAM LParam, UINT_PTR /*Id*/,
                          DWORD_PTR Data)
{
    auto* const Hook = reinterpret_cast<TMessageHook*>(Data);
    if (Message == WM_NCDESTROY)
    {
        RemoveWindowSubclass(Hwnd, HookProc, 0);
        delete Hook;
        return DefSubclassProc(Hwnd, Message, WParam, LParam);
    }
    if (const std::optional<LRESULT> Result = (*Hook)(Message, WParam, LParam))
        return *Result;
    return DefSubclassProc(Hwnd, Message, WParam, LParam);
}
} // namespace

void Subclass(HWND Hwnd, TMessageHook Hook)
{
    SetWindowSubclass(Hwnd, HookProc, 0,
                      reinterpret_cast<DWORD_PTR>(new TMessageHook(std::move(Hook))));
}
