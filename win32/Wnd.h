#pragma once

// The common part of every control wrapper, after the shape of SumatraPDF's wingui: each
// kind of control is a class created from its own TCreateArgs, and the notifications
// that Windows sends to the parent window come back to the wrapper of the control that
// sent them (TTopWindow does that), which hands them to its std::function handlers.
// A wrapper is found by its window's handle through the registry (WndRegistry.h), may see
// its window's messages through a subclass of its own, and its window lives no longer than
// it does.

#include "WndRegistry.h"

#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What every control is created with; each kind's TCreateArgs adds its own.
struct TControlArgs
{
    HWND Parent = nullptr;
    int Id = 0;
    // Where the control goes. Under Wine every move of a window costs a round trip to its
    // server, so a control is created at its place rather than moved there.
    RECT Bounds{};
    std::string_view Text; // UTF-8
    HFONT Font = nullptr;  // none: the system's, until SetFont
};

class TWnd
{
public:
    HWND Hwnd = nullptr;

    TWnd() = default;
    virtual ~TWnd();
    TWnd(const TWnd&) = delete;
    TWnd& operator=(const TWnd&) = delete;

    // Leaves the registry, takes the wrapper's subclass off and destroys the window; Hwnd
    // is null after it. The destructor does it too.
    void Destroy();
    // The same without destroying: the window goes with its parent, which calls this
    // first (TTopWindow on WM_DESTROY).
    void Release();

    // UTF-8.
    virtual std::string Text() const;
    virtual void SetText(std::string_view Text);
    virtual void SetEnabled(bool Enabled);
    bool Enabled() const;
    virtual void SetFont(HFONT Font);
    void Place(const RECT& Bounds);
    void Focus();
    // What the dialog manager does to a control reached by the keyboard: an edit's text
    // is selected, so that what is typed next replaces it.
    virtual void SelectAll() {}
    // The windows the mouse can be over for the control's tooltip.
    virtual std::vector<HWND> HintHwnds() const { return {Hwnd}; }

    // Reflected from the parent: WM_COMMAND with the control's notification code.
    virtual void OnCommand(WORD /*Code*/) {}
    // WM_NOTIFY; the result goes back to the control.
    virtual LRESULT OnNotify(const NMHDR& /*Header*/) { return 0; }
    // WM_DRAWITEM and WM_MEASUREITEM for owner-drawn controls.
    virtual void OnDrawItem(const DRAWITEMSTRUCT& /*Item*/) {}
    virtual void OnMeasureItem(MEASUREITEMSTRUCT& /*Item*/) const {}
    // WM_CTLCOLOR…: the brush to paint the control's background with; null leaves it to
    // Windows.
    virtual HBRUSH OnControlColor(HDC /*Context*/) { return nullptr; }

protected:
    // Creates the control and registers it as this wrapper's. A wrapper has one window: a
    // second call creates nothing.
    void CreateControl(const TControlArgs& Args, const wchar_t* ClassName, DWORD Style,
                       DWORD ExStyle = 0);
    // The same for a control that asks its parent for WM_MEASUREITEM while it is being
    // created, before its handle is known.
    void CreateMeasuredControl(const TControlArgs& Args, const wchar_t* ClassName, DWORD Style);
    // For a wrapper that overrides OnMessage: its window subclassed under an id of its own
    // (the wrapper's address); false when it already is or cannot be. Only those that need
    // it do so, as each subclass costs Wine round trips at start-up.
    bool SubclassOwnWindow();
    // The window's own messages, before the control's procedure; a result ends the
    // message there, nothing passes it on.
    virtual std::optional<LRESULT> OnMessage(UINT /*Message*/, WPARAM, LPARAM)
    {
        return std::nullopt;
    }

private:
    static LRESULT CALLBACK WindowProc(HWND Hwnd, UINT Message, WPARAM WParam, LPARAM LParam,
                                       UINT_PTR Id, DWORD_PTR Data);
    UINT_PTR SubclassId() const { return reinterpret_cast<UINT_PTR>(this); }

    RECT FPlaced{};
    HFONT FFont = nullptr;
    bool FSubclassed = false;
};

// Sees a window's messages before its procedure does; a result ends the message there,
// nothing lets the window handle it. Each hook is a subclass of its own, so several on one
// window all run, the latest first; each goes with its window. False when the window
// cannot be subclassed.
using TMessageHook = std::function<std::optional<LRESULT>(UINT Message, WPARAM, LPARAM)>;
bool Subclass(HWND Hwnd, TMessageHook Hook);

// What a typed character becomes (UTF-8): another text, or nothing to let it pass
// unchanged.
using TCharFilter = std::function<std::optional<std::string>(std::string_view Typed)>;
// Routes the characters typed into an edit window (an edit, or a combo box's own edit)
// through the filter that Filter points at, when there is one by then.
void FilterTypedCharacters(HWND Edit, const TCharFilter* Filter);
