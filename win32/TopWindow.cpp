/*
 * Runs one top-level window and routes its messages to the wrappers of its child controls or to
 * callbacks set by its owner. Create makes the window, enters it in the registry and attaches the
 * post queue; from then on WindowProc finds the object through the registry and hands messages to
 * HandleMessage. Sizing, centring and file dropping work on that handle or its stored styles, so
 * they come after Create. WM_CLOSE and Destroy both lead to WM_DESTROY, where the queue, the child
 * wrappers and the handle are given up in that order.
 */
#include "TopWindow.h"

#include "DroppedFiles.h"
#include "WinText.h"
#include "Wnd.h"
#include "WndRegistry.h"

#include <utility>

namespace
{
// The test driver finds the program's window by this class name.
const wchar_t* const WindowClassName = L"KorvelWindow";

void RegisterWindowClass(HINSTANCE Instance, WNDPROC WindowProc)
{
    WNDCLASSEXW Class{};
    Class.cbSize = sizeof Class;
    // A further window in the same process finds the class registered and uses it as it is.
    if (GetClassInfoExW(Instance, WindowClassName, &Class))
        return;
    Class.lpfnWndProc = WindowProc;
    Class.hInstance = Instance;
    Class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // A system colour stands in for a brush as its index plus one, so that index 0 is not taken
    // for a null brush.
    Class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    Class.lpszClassName = WindowClassName;
    Class.hIcon =
        static_cast<HICON>(LoadImageW(Instance, L"MAINICON", IMAGE_ICON,
                                      GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON), 0));
    Class.hIconSm = static_cast<HICON>(LoadImageW(Instance, L"MAINICON", IMAGE_ICON,
                                                  GetSystemMetrics(SM_CXSMICON),
                                                  GetSystemMetrics(SM_CYSMICON), 0));
    RegisterClassExW(&Class);
}
} // namespace

TTopWindow::~TTopWindow()
{
    // DestroyWindow sends WM_DESTROY before it returns, and the callback could then reach into an
    // owner already partly destroyed. In TWinFrm the window is the first member, so the members
    // after it are gone by this point.
    OnDestroy = nullptr;
    Destroy();
}

void TTopWindow::Create(const TCreateArgs& Args)
{
    const HINSTANCE Instance = GetModuleHandleW(nullptr);
    RegisterWindowClass(Instance, &WindowProc);
    // Kept because CenterClient and SetMinimumClientSize must work out the frame from the same
    // styles the window was made with.
    FStyle = Args.Style;
    FExStyle = Args.ExStyle;
    // Width and Height are those of the whole window, frame included, unlike the client sizes
    // CenterClient takes.
    FHwnd = CreateWindowExW(FExStyle, WindowClassName, Wide(Args.Title).c_str(), FStyle,
                            CW_USEDEFAULT, CW_USEDEFAULT, Args.Width, Args.Height, nullptr, nullptr,
                            Instance, nullptr);
    // What comes before, while the window is created, is Windows' own to handle.
    RegisterWnd(FHwnd, *this);
    FPosts.Attach(FHwnd);
}

void TTopWindow::Destroy()
{
    // A copy, because WM_DESTROY sets FHwnd to null while DestroyWindow is still running.
    const HWND Window = FHwnd;
    if (!Window)
        return;
    DestroyWindow(Window);
    // WM_DESTROY has done it, unless the window was gone before.
    UnregisterWnd(Window);
    FHwnd = nullptr;
}

void TTopWindow::Show(int ShowCommand)
{
    ShowWindow(FHwnd, ShowCommand);
    // Paints at once instead of waiting until the message queue has nothing else to deliver.
    UpdateWindow(FHwnd);
    SetForegroundWindow(FHwnd);
}

void TTopWindow::CenterClient(int Width, int Height, TDpi Dpi)
{
    // Grows the client size to the frame around it, then centres that frame. If 400 by 300 becomes
    // 416 by 339, a work area of 1920 by 1040 at the origin puts the window at 752, 350.
    RECT Frame{0, 0, Width, Height};
    AdjustWindowRectExForDpi(&Frame, FStyle, FALSE, FExStyle, static_cast<UINT>(Dpi.Value));
    const int FrameWidth = Frame.right - Frame.left;
    const int FrameHeight = Frame.bottom - Frame.top;
    MONITORINFO Monitor{};
    Monitor.cbSize = sizeof Monitor;
    GetMonitorInfoW(MonitorFromWindow(FHwnd, MONITOR_DEFAULTTOPRIMARY), &Monitor);
    // The work area leaves out the taskbar, and on a second monitor it need not start at 0, hence
    // the added left and top below.
    const RECT& Work = Monitor.rcWork;
    SetWindowPos(FHwnd, nullptr, Work.left + ((Work.right - Work.left) - FrameWidth) / 2,
                 Work.top + ((Work.bottom - Work.top) - FrameHeight) / 2, FrameWidth, FrameHeight,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void TTopWindow::SetMinimumClientSize(int Width, int Height, TDpi Dpi)
{
    RECT Frame{0, 0, Width, Height};
    AdjustWindowRectExForDpi(&Frame, FStyle, FALSE, FExStyle, static_cast<UINT>(Dpi.Value));
    // Stored in pixels for the given DPI, so a change of DPI calls for setting it again.
    // WM_GETMINMAXINFO reads it, and a width of 0 means no minimum.
    FMinimumSize = {Frame.right - Frame.left, Frame.bottom - Frame.top};
}

void TTopWindow::AcceptFiles(std::function<void(std::vector<std::filesystem::path>)> Dropped)
{
    FFilesDropped = std::move(Dropped);
    AcceptDroppedFiles(FHwnd);
}

LRESULT CALLBACK TTopWindow::WindowProc(HWND Hwnd, UINT Message, WPARAM WParam, LPARAM LParam)
{
    TTopWindow* const Window = TopWindowOf(Hwnd);
    // Not yet registered, or past WM_DESTROY.
    if (!Window || !Window->FHwnd)
        return DefWindowProcW(Hwnd, Message, WParam, LParam);
    return Window->HandleMessage(Message, WParam, LParam);
}

LRESULT TTopWindow::HandleMessage(UINT Message, WPARAM WParam, LPARAM LParam)
{
    // The number is registered at run time, so it cannot be a case label in the switch below.
    if (Message == TPostQueue::Message())
    {
        FPosts.Wake();
        return 0;
    }
    if (Message == WM_TIMER && WParam == TPostQueue::TimerId)
    {
        FPosts.RunPosted();
        return 0;
    }
    switch (Message)
    {
    case WM_COMMAND:
        Command(WParam, LParam);
        return 0;
    case WM_NOTIFY:
    {
        const auto& Header = *reinterpret_cast<const NMHDR*>(LParam);
        if (TWnd* Control = OwnChild(Header.hwndFrom))
            return Control->OnNotify(Header);
        break;
    }
    case WM_MEASUREITEM:
    {
        auto& Item = *reinterpret_cast<MEASUREITEMSTRUCT*>(LParam);
        // A menu's item names no control.
        if (Item.CtlType == ODT_MENU)
            break;
        // An owner-drawn control can ask for its size while it is still being created, and the
        // message carries only an id, no window handle. The wrapper under creation is therefore
        // tried first, then the child with that id.
        TWnd* Control = TWndBeingCreated::Of(FHwnd);
        if (!Control)
            Control = OwnChild(GetDlgItem(FHwnd, static_cast<int>(Item.CtlID)));
        if (Control)
            Control->OnMeasureItem(Item);
        return TRUE;
    }
    case WM_DRAWITEM:
    {
        const auto& Item = *reinterpret_cast<const DRAWITEMSTRUCT*>(LParam);
        // A menu's item carries its menu's handle, not a window's.
        if (Item.CtlType == ODT_MENU)
            break;
        if (TWnd* Control = OwnChild(Item.hwndItem))
            Control->OnDrawItem(Item);
        return TRUE;
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORLISTBOX:
        // LParam is the control's window and WParam its device context. Without a wrapper or a
        // brush, the default colours apply.
        if (TWnd* Control = OwnChild(reinterpret_cast<HWND>(LParam)))
            if (const HBRUSH Brush = Control->OnControlColor(reinterpret_cast<HDC>(WParam)))
                return reinterpret_cast<LRESULT>(Brush);
        break;
    case WM_ACTIVATE:
        // A window that is not a dialog keeps its focus across activation itself.
        if (LOWORD(WParam) == WA_INACTIVE)
            FFocusBeforeDeactivation = GetFocus();
        else if (FFocusBeforeDeactivation && IsChild(FHwnd, FFocusBeforeDeactivation))
        {
            SetFocus(FFocusBeforeDeactivation);
            return 0;
        }
        break;
    case WM_DPICHANGED:
    {
        // The callback runs before the resize, so the OnSize that a changed size brings already
        // finds the new DPI in place. The high word is the DPI itself, 144 for a 150% scale.
        if (OnDpiChanged)
            OnDpiChanged({HIWORD(WParam)});
        const RECT& Suggested = *reinterpret_cast<const RECT*>(LParam);
        SetWindowPos(FHwnd, nullptr, Suggested.left, Suggested.top,
                     Suggested.right - Suggested.left, Suggested.bottom - Suggested.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }
    case WM_NEXTDLGCTL:
        MoveFocus(WParam, LParam);
        return 0;
    case WM_SIZE:
        if (OnSize)
            OnSize();
        break;
    case WM_GETMINMAXINFO:
        if (FMinimumSize.cx > 0)
            reinterpret_cast<MINMAXINFO*>(LParam)->ptMinTrackSize = {FMinimumSize.cx,
                                                                     FMinimumSize.cy};
        return 0;
    case WM_DROPFILES:
    {
        std::vector<std::filesystem::path> Files =
            TakeDroppedFiles(reinterpret_cast<HDROP>(WParam));
        if (FFilesDropped)
            FFilesDropped(std::move(Files));
        return 0;
    }
    case WM_HELP:
        return TRUE; // F1 is the program's own key, handled in its message loop
    case WM_PAINT:
        // The default handling still has to follow: it validates the window, and without that
        // WM_PAINT would keep coming.
        if (OnPaint)
            OnPaint();
        break;
    case WM_CLOSE:
        DestroyWindow(FHwnd);
        return 0;
    case WM_DESTROY:
        // Detaching first drops the waiting closures and turns away later posts from other
        // threads. OnDestroy then runs while the handle and the child windows still exist.
        FPosts.Attach(nullptr);
        if (OnDestroy)
            OnDestroy();
        // Windows destroys the children next, under their wrappers.
        for (TWnd* Child : WndsOfChildren(FHwnd))
            Child->Release();
        // Comes last because the child lookup above needs the handle. Messages that arrive
        // afterwards, such as WM_NCDESTROY, go to the default handling in WindowProc.
        UnregisterWnd(FHwnd);
        FHwnd = nullptr;
        return 0;
    default:
        break;
    }
    return DefWindowProcW(FHwnd, Message, WParam, LParam);
}

void TTopWindow::Command(WPARAM WParam, LPARAM LParam)
{
    // A control's notification carries its window in LParam and its code in the high word; it
    // never reaches the window's OnCommand, even when the control has no wrapper. A menu command
    // has LParam 0 and its id in the low word.
    if (LParam != 0)
    {
        if (TWnd* Control = OwnChild(reinterpret_cast<HWND>(LParam)))
            Control->OnCommand(HIWORD(WParam));
        return;
    }
    if (OnCommand)
        OnCommand(LOWORD(WParam));
}

// What a dialog does with WM_NEXTDLGCTL, which the dialog manager and other programs send
// to move the focus: a window that is not a dialog must do it itself.
void TTopWindow::MoveFocus(WPARAM WParam, LPARAM LParam)
{
    // A nonzero low word of LParam means WParam is the window to focus. Otherwise WParam gives the
    // direction from the current focus: 0 for the next tab stop, anything else for the previous
    // one.
    const HWND Next = LOWORD(LParam) != 0 ? reinterpret_cast<HWND>(WParam)
                                          : GetNextDlgTabItem(FHwnd, GetFocus(), WParam != 0);
    if (!Next || !IsChild(FHwnd, Next))
        return;
    SetFocus(Next);
    // As in a dialog, a control reached this way has its content selected; a focus target nested
    // inside another control has no wrapper here and only gets the focus.
    if (TWnd* Control = OwnChild(Next))
        Control->SelectAll();
}

// Notifications come from the window's own children; anything else that names a window
// (another window's control, a tooltip, a control's inner windows, a foreign child) has no
// wrapper here to hear it.
TWnd* TTopWindow::OwnChild(HWND Control) const
{
    // GA_PARENT gives the direct parent and, unlike GetParent, never an owner, so an owned popup
    // does not pass for a child.
    if (!Control || GetAncestor(Control, GA_PARENT) != FHwnd)
        return nullptr;
    return WndOf(Control);
}
