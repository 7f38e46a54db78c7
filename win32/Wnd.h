#pragma once

// The common part of every control wrapper: its window handle, its text, and the
// notifications that Windows sends to the parent window, which hands each to the
// wrapper of the control that sent it.

#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

struct TWnd
{
    HWND Hwnd = nullptr;
    // Where CreateControl puts the control. Under Wine every move of a window costs a
    // round trip to its server, so the layout moves only what it must.
    RECT InitialBounds{};

    TWnd() = default;
    virtual ~TWnd() = default;
    TWnd(const TWnd&) = delete;
    TWnd& operator=(const TWnd&) = delete;

    // UTF-8.
    virtual std::string Text() const;
    virtual void SetText(std::string_view Text);
    void SetEnabled(bool Enabled);
    void SetFont(HFONT Font);
    void Place(const RECT& Bounds);
    void Focus();

    // WM_COMMAND with the control's notification code.
    virtual void OnCommand(WORD /*Code*/) {}
    // WM_NOTIFY; the result goes back to the control.
    virtual LRESULT OnNotify(const NMHDR& /*Header*/) { return 0; }
    // WM_DRAWITEM for owner-drawn controls.
    virtual void OnDrawItem(const DRAWITEMSTRUCT& /*Item*/) {}

private:
    RECT Placed{};
    HFONT Font = nullptr;

protected:
    // Creates the control and ties the window to this wrapper.
    void CreateControl(const wchar_t* ClassName, DWORD Style, HWND Parent, int Id,
                       std::wstring_view Caption = {}, DWORD ExStyle = 0);
};

// The wrapper of a control created by CreateControl; null for any other window.
TWnd* WndOf(HWND Hwnd);

// Sees a control's own messages before Windows does; a result ends the message there,
// nothing lets Windows handle it.
using TMessageHook = std::function<std::optional<LRESULT>(UINT Message, WPARAM, LPARAM)>;
void Subclass(HWND Hwnd, TMessageHook Hook);
