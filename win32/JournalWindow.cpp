#include "JournalWindow.h"

#include "ButtonCtrl.h"
#include "DroppedFiles.h"
#include "FileDialogs.h"
#include "FormLayout.h"
#include "JournalControlIds.h"
#include "JournalGrid.h"
#include "JournalTexts.h"
#include "ListViewCtrl.h"
#include "ProgramPlaces.h"
#include "ProgressCtrl.h"
#include "StaticCtrl.h"
#include "WinServices.h"
#include "WinText.h"

#include <commctrl.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
const wchar_t* const WindowClassName = L"KorvelJournalWindow";
constexpr DWORD WindowStyle = WS_OVERLAPPEDWINDOW;
constexpr DWORD WindowExStyle = WS_EX_CONTROLPARENT | WS_EX_ACCEPTFILES;
constexpr int FontPixelHeight = 12;
// A button's caption keeps this much room on each side, and a button is never narrower
// than MinimumButtonWidth, at 96 DPI.
constexpr int ButtonPadding = 12;
constexpr int MinimumButtonWidth = 90;
// The list's columns at 96 DPI; the message takes the rest.
constexpr std::array<int, 3> FixedColumnWidths = {60, 90, 200};

void RegisterWindowClass(HINSTANCE Instance)
{
    WNDCLASSEXW Class{};
    Class.cbSize = sizeof Class;
    Class.lpfnWndProc = DefWindowProcW;
    Class.hInstance = Instance;
    Class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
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

int TextExtent(HFONT Font, std::string_view Text)
{
    const std::wstring Wide = ::Wide(Text);
    HDC Screen = GetDC(nullptr);
    const HGDIOBJ Previous = SelectObject(Screen, Font);
    SIZE Extent{};
    GetTextExtentPoint32W(Screen, Wide.c_str(), static_cast<int>(Wide.size()), &Extent);
    SelectObject(Screen, Previous);
    ReleaseDC(nullptr, Screen);
    return static_cast<int>(Extent.cx);
}

// How a label shows its text: a caption with an accelerator keeps its underlined letter;
// a file's name shows "&" as it is and loses the middle of its path when too long; the
// summary and the state wrap onto a second line.
void StyleLabel(HWND Label, TJournalControl Control, std::string_view Caption)
{
    using enum TJournalControl;
    LONG_PTR Style = GetWindowLongPtrW(Label, GWL_STYLE);
    if (Control == Summary || Control == Status)
        Style = (Style & ~static_cast<LONG_PTR>(SS_TYPEMASK)) | SS_LEFT | SS_NOPREFIX;
    else if (Control == JournalName || Control == CatalogueName)
        Style |= SS_CENTERIMAGE | SS_NOPREFIX | SS_PATHELLIPSIS;
    else
        Style |= SS_CENTERIMAGE | (Caption.find('&') == std::string_view::npos ? SS_NOPREFIX : 0);
    SetWindowLongPtrW(Label, GWL_STYLE, Style);
}
} // namespace

TJournalWindow::TJournalWindow() : FRules(*this, FWorker, CatalogueSearchPlaces) {}

TJournalWindow::~TJournalWindow()
{
    FRules.Closing();
    if (FWindow)
        DestroyWindow(FWindow);
    DeleteFonts();
}

void TJournalWindow::Create()
{
    const HINSTANCE Instance = GetModuleHandleW(nullptr);
    RegisterWindowClass(Instance);
    FWindow = CreateWindowExW(WindowExStyle, WindowClassName, Wide(JournalWindowTitle).c_str(),
                              WindowStyle, CW_USEDEFAULT, CW_USEDEFAULT, 0, 0, nullptr, nullptr,
                              Instance, nullptr);
    SetWindowLongPtrW(FWindow, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrW(FWindow, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WindowProc));
    FPosts.Attach(FWindow);
    FDpi = WindowDpi(FWindow);
    CreateFonts();
    CreateControls();
    FitWindow();
    Layout();
    FRules.Start();
}

void TJournalWindow::Show(int ShowCommand)
{
    ShowWindow(FWindow, ShowCommand);
    UpdateWindow(FWindow);
    SetForegroundWindow(FWindow);
    Wnd(TJournalControl::OpenButton)->Focus();
}

// Creation order is the tab order and the order a screen reader reads: the table's,
// where each caption comes just before its control.
void TJournalWindow::CreateControls()
{
    for (const TJournalControlInfo& Info : JournalWindowLayout())
        CreateControl(Info);
}

void TJournalWindow::CreateControl(const TJournalControlInfo& Info)
{
    const int Id = JournalControlId(Info.Control);
    const std::wstring Caption = Wide(Info.Caption);
    const std::wstring Name = Wide(Info.AccessibleName);
    std::unique_ptr<TWnd> Control;
    switch (Info.Kind)
    {
    case TJournalControlKind::Label:
    {
        auto Label = std::make_unique<TStaticCtrl>();
        Label->Create(FWindow, Id, Caption);
        StyleLabel(Label->Hwnd, Info.Control, Info.Caption);
        Control = std::move(Label);
        break;
    }
    case TJournalControlKind::Button:
    {
        auto Button = std::make_unique<TButtonCtrl>();
        Button->Create(FWindow, Id, Caption);
        Control = std::move(Button);
        break;
    }
    case TJournalControlKind::Progress:
    {
        auto Progress = std::make_unique<TProgressCtrl>();
        Progress->Create({.Parent = FWindow, .Id = Id, .AccessibleName = Name});
        Control = std::move(Progress);
        break;
    }
    case TJournalControlKind::List:
    {
        auto List = std::make_unique<TListViewCtrl>();
        List->Create(
            {.Parent = FWindow, .Id = Id, .Columns = FailureColumns, .AccessibleName = Name});
        Control = std::move(List);
        break;
    }
    }
    Control->SetFont(FFont);
    FControls[static_cast<std::size_t>(Info.Control)] = std::move(Control);
    Wire(Info);
}

void TJournalWindow::Wire(const TJournalControlInfo& Info)
{
    using enum TJournalControl;
    if (auto* List = dynamic_cast<TListViewCtrl*>(Wnd(Info.Control)))
    {
        List->OnChosen = [this](std::size_t Row) { FRules.FailureChosen(Row); };
        return;
    }
    auto* Button = dynamic_cast<TButtonCtrl*>(Wnd(Info.Control));
    if (!Button)
        return;
    switch (Info.Control)
    {
    case OpenButton:
        Button->OnClicked = [this] { FRules.OpenClicked(); };
        break;
    case CatalogueButton:
        Button->OnClicked = [this] { FRules.CatalogueClicked(); };
        break;
    case CancelButton:
        Button->OnClicked = [this] { FRules.CancelClicked(); };
        break;
    case ReportButton:
        Button->OnClicked = [this] { FRules.ReportClicked(); };
        break;
    case SaveButton:
        Button->OnClicked = [this] { FRules.SaveClicked(); };
        break;
    case CloseButton:
        Button->OnClicked = [this] { FRules.CloseClicked(); };
        break;
    default:
        break;
    }
}

void TJournalWindow::CreateFonts()
{
    FFont = CreateDialogFont(FDpi, {.PixelHeight = FontPixelHeight});
    for (const auto& Control : FControls)
        if (Control)
            Control->SetFont(FFont);
}

void TJournalWindow::DeleteFonts()
{
    if (FFont)
        DeleteObject(FFont);
    FFont = nullptr;
}

// Every control at its cell of the grid for the client area and the DPI of now.
void TJournalWindow::Layout()
{
    RECT Client{};
    GetClientRect(FWindow, &Client);
    TJournalGridSizes Sizes{.Client = {Client.right, Client.bottom}, .Dpi = FDpi};
    const auto& Table = JournalWindowLayout();
    for (std::size_t Index = 0; Index < Table.size(); ++Index)
    {
        const TJournalControlInfo& Info = Table[Index];
        const int Extent = TextExtent(FFont, CaptionText(Info.Caption));
        if (Info.Column == 0 && Info.ColumnSpan == 1 && Info.Row != JournalButtonRow)
            Sizes.FirstColumnWidth = std::max(Sizes.FirstColumnWidth, Extent);
        if (Info.Kind != TJournalControlKind::Button)
            continue;
        const int Width =
            std::max(Extent + 2 * FDpi.Scale(ButtonPadding), FDpi.Scale(MinimumButtonWidth));
        if (Info.Row == JournalButtonRow)
            Sizes.ButtonWidths[Index] = Width;
        if (Info.Column == JournalGridColumns - 1)
            Sizes.ButtonColumnWidth = std::max(Sizes.ButtonColumnWidth, Width);
    }
    for (const TJournalControlInfo& Info : Table)
        Wnd(Info.Control)->Place(JournalCellBounds(Info, Sizes));
    auto* List = dynamic_cast<TListViewCtrl*>(Wnd(TJournalControl::Failures));
    RECT ListClient{};
    GetClientRect(List->Hwnd, &ListClient);
    std::array<int, 4> Widths{};
    int Rest = ListClient.right;
    for (std::size_t Column = 0; Column < FixedColumnWidths.size(); ++Column)
    {
        Widths[Column] = FDpi.Scale(FixedColumnWidths[Column]);
        Rest -= Widths[Column];
    }
    Widths.back() = std::max(Rest, FDpi.Scale(FixedColumnWidths.back()));
    List->SetColumnWidths(Widths);
}

// The client area the layout asks for, centred on the monitor's work area.
void TJournalWindow::FitWindow()
{
    RECT Frame{0, 0, FDpi.Scale(JournalWindowWidth), FDpi.Scale(JournalWindowHeight)};
    AdjustWindowRectExForDpi(&Frame, WindowStyle, FALSE, WindowExStyle,
                             static_cast<UINT>(FDpi.Value));
    MONITORINFO Monitor{};
    Monitor.cbSize = sizeof Monitor;
    GetMonitorInfoW(MonitorFromWindow(FWindow, MONITOR_DEFAULTTOPRIMARY), &Monitor);
    const RECT& Work = Monitor.rcWork;
    const int Width = std::min(Frame.right - Frame.left, Work.right - Work.left);
    const int Height = std::min(Frame.bottom - Frame.top, Work.bottom - Work.top);
    SetWindowPos(FWindow, nullptr, Work.left + ((Work.right - Work.left) - Width) / 2,
                 Work.top + ((Work.bottom - Work.top) - Height) / 2, Width, Height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT CALLBACK TJournalWindow::WindowProc(HWND Hwnd, UINT Message, WPARAM WParam, LPARAM LParam)
{
    auto* const Window = reinterpret_cast<TJournalWindow*>(GetWindowLongPtrW(Hwnd, GWLP_USERDATA));
    if (!Window)
        return DefWindowProcW(Hwnd, Message, WParam, LParam);
    return Window->HandleMessage(Message, WParam, LParam);
}

LRESULT TJournalWindow::HandleMessage(UINT Message, WPARAM WParam, LPARAM LParam)
{
    if (Message == TPostQueue::Message())
    {
        FPosts.RunPosted();
        return 0;
    }
    switch (Message)
    {
    case WM_COMMAND:
        OnCommand(WParam, LParam);
        return 0;
    case WM_NOTIFY:
    {
        const auto& Header = *reinterpret_cast<const NMHDR*>(LParam);
        if (TWnd* Control = WndOf(Header.hwndFrom))
            return Control->OnNotify(Header);
        break;
    }
    case WM_SIZE:
        if (FFont)
            Layout();
        return 0;
    case WM_GETMINMAXINFO:
    {
        RECT Frame{0, 0, FDpi.Scale(JournalMinimumWidth), FDpi.Scale(JournalMinimumHeight)};
        AdjustWindowRectExForDpi(&Frame, WindowStyle, FALSE, WindowExStyle,
                                 static_cast<UINT>(FDpi.Value));
        auto& Limits = *reinterpret_cast<MINMAXINFO*>(LParam);
        Limits.ptMinTrackSize = {Frame.right - Frame.left, Frame.bottom - Frame.top};
        return 0;
    }
    case WM_ACTIVATE:
        // A window that is not a dialog keeps its focus across activation itself.
        if (LOWORD(WParam) == WA_INACTIVE)
            FFocusBeforeDeactivation = GetFocus();
        else if (FFocusBeforeDeactivation && IsChild(FWindow, FFocusBeforeDeactivation))
        {
            SetFocus(FFocusBeforeDeactivation);
            return 0;
        }
        break;
    case WM_DPICHANGED:
    {
        FDpi = {HIWORD(WParam)};
        DeleteFonts();
        CreateFonts();
        const RECT& Suggested = *reinterpret_cast<const RECT*>(LParam);
        SetWindowPos(FWindow, nullptr, Suggested.left, Suggested.top,
                     Suggested.right - Suggested.left, Suggested.bottom - Suggested.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        Layout();
        return 0;
    }
    case WM_DROPFILES:
        OnDropFiles(reinterpret_cast<HDROP>(WParam));
        return 0;
    case WM_NEXTDLGCTL:
        MoveFocus(WParam, LParam);
        return 0;
    case WM_CLOSE:
        FRules.CloseClicked();
        return 0;
    case WM_DESTROY:
        FPosts.Attach(nullptr);
        FWindow = nullptr;
        PostQuitMessage(0);
        return 0;
    default:
        break;
    }
    return DefWindowProcW(FWindow, Message, WParam, LParam);
}

void TJournalWindow::OnCommand(WPARAM WParam, LPARAM LParam)
{
    if (LParam != 0)
    {
        if (TWnd* Control = WndOf(reinterpret_cast<HWND>(LParam)))
            Control->OnCommand(HIWORD(WParam));
        return;
    }
    // From the dialog manager: Escape, and Enter, which presses the button with the focus.
    if (LOWORD(WParam) == IDCANCEL)
        FRules.CloseClicked();
    else if (LOWORD(WParam) == IDOK)
        PressFocusedButton();
}

// The first file dropped is opened as a journal: one that is not gets the rules' message.
void TJournalWindow::OnDropFiles(HDROP Drop)
{
    const std::vector<std::filesystem::path> Files = TakeDroppedFiles(Drop);
    if (Files.empty())
        return;
    SetForegroundWindow(FWindow);
    FRules.Open(Files.front());
}

void TJournalWindow::SetText(TJournalControl Control, std::string_view Text)
{
    TWnd* Target = Wnd(Control);
    if (Target && Target->Text() != Text)
        Target->SetText(Text);
}

void TJournalWindow::SetEnabled(TJournalControl Control, bool Enabled)
{
    TWnd* Target = Wnd(Control);
    if (!Target)
        return;
    // The focus leaves a control that goes out of use for the next one, as in a dialog.
    if (!Enabled && GetFocus() == Target->Hwnd)
        SendMessageW(FWindow, WM_NEXTDLGCTL, 0, FALSE);
    Target->SetEnabled(Enabled);
}

void TJournalWindow::SetProgress(std::size_t Done, std::size_t Total)
{
    dynamic_cast<TProgressCtrl&>(*Wnd(TJournalControl::Progress)).SetProgress(Done, Total);
}

void TJournalWindow::SetFailures(std::span<const TFailureRow> Rows)
{
    std::vector<std::vector<std::string>> Cells;
    Cells.reserve(Rows.size());
    for (const TFailureRow& Row : Rows)
        Cells.emplace_back(Row.begin(), Row.end());
    dynamic_cast<TListViewCtrl&>(*Wnd(TJournalControl::Failures)).SetRows(Cells);
}

void TJournalWindow::ShowMessage(std::string_view Title, std::string_view Text, TMessageKind Kind)
{
    ShowMessageBox(FWindow, Title, Text, Kind == TMessageKind::Error);
}

std::optional<std::filesystem::path> TJournalWindow::AskOpenFile(std::string_view Title,
                                                                 const TFileFilter& Filter)
{
    // In the folder of the journal open, if any.
    return AskOpenFileName({.Owner = FWindow,
                            .Title = Title,
                            .FilterText = Filter.Text,
                            .Patterns = Filter.Patterns,
                            .Proposed = FRules.Journal().parent_path() / ""});
}

std::optional<std::filesystem::path>
TJournalWindow::AskSaveFile(std::string_view Title, const TFileFilter& Filter,
                            const std::filesystem::path& Proposed)
{
    return AskSaveFileName({.Owner = FWindow,
                            .Title = Title,
                            .FilterText = Filter.Text,
                            .Patterns = Filter.Patterns,
                            .Proposed = Proposed});
}

void TJournalWindow::OpenFile(const std::filesystem::path& File)
{
    ShellOpenFile(FWindow, File);
}

void TJournalWindow::CloseWindow()
{
    if (FWindow)
        DestroyWindow(FWindow);
}

void TJournalWindow::Post(std::function<void()> Action)
{
    FPosts.Post(std::move(Action));
}
