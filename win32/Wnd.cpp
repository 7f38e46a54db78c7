/*
 * Ties a wrapper object to one child window from creation to destruction. CreateControl makes the
 * window and enters it in the registry; Release undoes that, and runs either from Destroy or when
 * the window dies under its wrapper. A wrapper that wants its window's messages gets them through
 * WindowProc, which looks the wrapper up again for each message. Free-standing hooks are separate
 * subclasses that own their handler and are freed with the window.
 */
#include "Wnd.h"

#include "WinText.h"

#include <commctrl.h>

#include <utility>

std::string TWnd::Text() const
{
    const int Length = GetWindowTextLengthW(Hwnd);
    // The count passed to GetWindowTextW includes the terminating null: for five characters the
    // buffer holds six and five come back.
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

bool TWnd::Enabled() const
{
    return IsWindowEnabled(Hwnd) != FALSE;
}

void TWnd::SetFont(HFONT NewFont)
{
    // The same font again would only cost a message and a repaint. The handle is kept for this
    // comparison and never deleted here.
    if (NewFont == FFont)
        return;
    FFont = NewFont;
    // A window not yet shown is drawn in its font when it is shown.
    SendMessageW(Hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(FFont), IsWindowVisible(Hwnd));
}

void TWnd::Place(const RECT& Bounds)
{
    // Compares with the bounds last asked for, not with where the window is: a move made without
    // Place goes unnoticed here.
    if (EqualRect(&Bounds, &FPlaced))
        return;
    FPlaced = Bounds;
    SetWindowPos(Hwnd, nullptr, Bounds.left, Bounds.top, Bounds.right - Bounds.left,
                 Bounds.bottom - Bounds.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

void TWnd::Focus()
{
    SetFocus(Hwnd);
}

TWnd::~TWnd()
{
    Destroy();
}

void TWnd::Destroy()
{
    const HWND Window = Hwnd;
    if (!Window)
        return;
    // Release comes first, so that the messages DestroyWindow sends no longer find this wrapper.
    // From the destructor the derived part is already gone, and its OnMessage could not run.
    Release();
    DestroyWindow(Window);
}

void TWnd::Release()
{
    // Both steps below need the handle, so it is cleared last. A second call does nothing: the
    // registry holds no null handle and FSubclassed is false by then.
    UnregisterWnd(Hwnd);
    if (FSubclassed)
        RemoveWindowSubclass(Hwnd, WindowProc, SubclassId());
    FSubclassed = false;
    Hwnd = nullptr;
}

void TWnd::CreateControl(const TControlArgs& Args, const wchar_t* ClassName, DWORD Style,
                         DWORD ExStyle)
{
    if (Hwnd)
        return;
    const std::wstring Text = Wide(Args.Text);
    const RECT& At = Args.Bounds;
    Hwnd = CreateWindowExW(ExStyle, ClassName, Text.c_str(), WS_CHILD | WS_VISIBLE | Style, At.left,
                           At.top, At.right - At.left, At.bottom - At.top, Args.Parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(Args.Id)),
                           GetModuleHandleW(nullptr), nullptr);
    if (!Hwnd)
        return;
    // The handle is known only now, so messages sent during CreateWindowExW do not find the
    // wrapper through WndOf.
    RegisterWnd(Hwnd, *this, Args.Parent);
    // A first Place with the same bounds then moves nothing.
    FPlaced = At;
    if (Args.Font)
        SetFont(Args.Font);
}

void TWnd::CreateMeasuredControl(const TControlArgs& Args, const wchar_t* ClassName, DWORD Style)
{
    // Named, so that it lives until CreateControl has returned; an unnamed temporary would be gone
    // before the control is created.
    const TWndBeingCreated Creating(Args.Parent, *this);
    CreateControl(Args, ClassName, Style);
}

bool TWnd::SubclassOwnWindow()
{
    if (!Hwnd || FSubclassed || !SetWindowSubclass(Hwnd, WindowProc, SubclassId(), 0))
        return false;
    FSubclassed = true;
    return true;
}

// The wrapper is found through the registry, like any other: a window it has left, or a
// subclass it has taken off while a message was under way, finds none.
LRESULT CALLBACK TWnd::WindowProc(HWND Hwnd, UINT Message, WPARAM WParam, LPARAM LParam,
                                  UINT_PTR Id, DWORD_PTR /*Data*/)
{
    TWnd* const Wrapper = WndOf(Hwnd);
    // Id is the address of the wrapper that set the subclass. It is only compared, never followed,
    // so a wrapper that no longer exists does no harm.
    const bool Own = Wrapper && Wrapper->SubclassId() == Id;
    if (Message == WM_NCDESTROY)
    {
        // Destroyed under the wrapper, with its parent.
        if (Own)
            Wrapper->Release();
        else
            RemoveWindowSubclass(Hwnd, WindowProc, Id);
        // Passed on even with the subclass removed, since the control's own procedure must still
        // see its last message.
        return DefSubclassProc(Hwnd, Message, WParam, LParam);
    }
    if (Own)
        if (const std::optional<LRESULT> Result = Wrapper->OnMessage(Message, WParam, LParam))
            return *Result;
    return DefSubclassProc(Hwnd, Message, WParam, LParam);
}

namespace
{
LRESULT CALLBACK HookProc(HWND Hwnd, UINT Message, WPARAM WParam, LPARAM LParam, UINT_PTR Id,
                          DWORD_PTR Data)
{
    auto* const Hook = reinterpret_cast<TMessageHook*>(Data);
    if (Message == WM_NCDESTROY)
    {
        RemoveWindowSubclass(Hwnd, HookProc, Id);
        // The window's last message, so nothing calls the hook after this. The hook itself is not
        // shown WM_NCDESTROY.
        delete Hook;
        return DefSubclassProc(Hwnd, Message, WParam, LParam);
    }
    if (const std::optional<LRESULT> Result = (*Hook)(Message, WParam, LParam))
        return *Result;
    return DefSubclassProc(Hwnd, Message, WParam, LParam);
}
} // namespace

// The hook's own address is its subclass's id: no other subclass has it, so none replaces
// another.
bool Subclass(HWND Hwnd, TMessageHook Hook)
{
    // On success the subclass owns this copy until WM_NCDESTROY; on failure it is deleted below.
    auto* const Owned = new TMessageHook(std::move(Hook));
    const auto Id = reinterpret_cast<UINT_PTR>(Owned);
    if (SetWindowSubclass(Hwnd, HookProc, Id, reinterpret_cast<DWORD_PTR>(Owned)))
        return true;
    delete Owned;
    return false;
}

void FilterTypedCharacters(HWND Edit, const TCharFilter* Filter)
{
    // Filter is kept as a pointer and read at each character, so it may be set or changed later,
    // but the object it points at must outlive the edit.
    Subclass(Edit,
             [Edit, Filter](UINT Message, WPARAM WParam, LPARAM LParam) -> std::optional<LRESULT>
             {
                 if (Message != WM_CHAR || !*Filter)
                     return std::nullopt;
                 const auto Typed = static_cast<wchar_t>(WParam);
                 const std::optional<std::string> Replacement =
                     (*Filter)(Utf8(std::wstring_view(&Typed, 1)));
                 if (!Replacement)
                     return std::nullopt;
                 // Goes to the rest of the subclass chain and not back through SendMessageW, which
                 // would filter the replacement again. "." replaced by "," sends one WM_CHAR; an
                 // empty replacement sends none and swallows the key.
                 for (const wchar_t Character : Wide(*Replacement))
                     DefSubclassProc(Edit, WM_CHAR, Character, LParam);
                 return 0;
             });
}
