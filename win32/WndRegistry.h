#pragma once

// The one way from a window handle to the program's object: the wrappers register their
// windows here when they create them and leave when they or their windows go. A handle
// the program did not wrap (a combo box's inner edit or list, a tooltip, a menu, a
// message box, another program's window) finds nothing, whatever that window keeps in its
// own slots; a top-level window is found only as one, a control only as a control.
// A window belongs to the thread that created it, so each thread keeps a table of its
// own and needs no lock.

#include <windows.h>

#include <vector>

class TWnd;
class TTopWindow;

void RegisterWnd(HWND Hwnd, TWnd& Control, HWND Parent);
void RegisterWnd(HWND Hwnd, TTopWindow& Window);
// Forgets the window, of either kind; an unknown one is left alone.
void UnregisterWnd(HWND Hwnd);

// The control's wrapper; null for any other window, a top-level one included.
TWnd* WndOf(HWND Hwnd);
TTopWindow* TopWindowOf(HWND Hwnd);
// The wrappers of Parent's children, registered with it as their parent.
std::vector<TWnd*> WndsOfChildren(HWND Parent);

// While a control is being created under Parent, before its handle is known: a control
// that asks its parent for WM_MEASUREITEM then is found through this.
class TWndBeingCreated final
{
public:
    TWndBeingCreated(HWND Parent, TWnd& Control);
    ~TWndBeingCreated();
    TWndBeingCreated(const TWndBeingCreated&) = delete;
    TWndBeingCreated& operator=(const TWndBeingCreated&) = delete;

    // The wrapper whose control is being created under Parent; null when none is.
    static TWnd* Of(HWND Parent);

private:
    HWND FParent;
    TWnd* FPrevious;
};
