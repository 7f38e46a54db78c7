#include "JournalWindow.h"

#include "AccessibleName.h"
#include "ButtonCtrl.h"
#include "DialogFonts.h"
#include "EditCtrl.h"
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
constexpr DWORD WindowStyle = WS_OVERLAPPEDWINDOW;
constexpr DWORD WindowExStyle = WS_EX_CONTROLPARENT;
constexpr TFontLook FontLook{.PixelHeight = 12};
// A button's caption keeps this much room on each side, and a button is never narrower
// than MinimumButtonWidth, at 96 DPI.
constexpr int ButtonPadding = 12;
constexpr int MinimumButtonWidth = 90;
// The list's columns at 96 DPI; the message takes the rest.
constexpr std::array<int, 3> FixedColumnWidths = {60, 90, 200};

// How a label shows its text: a caption with an accelerator keeps its underlined letter;
// a file's name shows "&" as it is and loses the middle of its path when too long; the
// summary and the state wrap onto a second line.
void StyleLabel(HWND Label, TJournalControl Control, std::string_view Caption)
{
    using enum TJournalControl;
    LONG_PTR Style = GetWindowLongPtrW(Label, GWL_STYLE);
    if (Control == Summary || Control == Status)
        Style = (Style & ~static_cast<LONG_PTR>(SS_TYPEMASK)) | SS_LEFT | SS_NOPREFIX;
    else if (Control == JournalName || Control == CatalogueName || Control == LoadsName)
        Style |= SS_CENTERIMAGE | SS_NOPREFIX | SS_PATHELLIPSIS;
    else
        Style |= SS_CENTERIMAGE | (Caption.find('&') == std::string_view::npos ? SS_NOPREFIX : 0);
    SetWindowLongPtrW(Label, GWL_STYLE, Style);
}
} // namespace

TJournalWindow::TJournalWindow() : FRules(*this, FWorker, CatalogueSearchPlaces)
{
    FWindow.OnCommand = [this](int Id) { OnCommand(Id); };
    FWindow.OnDpiChanged = [this](TDpi Dpi) { OnDpiChanged(Dpi); };
    FWindow.OnDestroy = [this] { OnDestroy(); };
    FWindow.OnSize = [this]
    {
        if (FControls.back())
            Layout();
    };
}

TJournalWindow::~TJournalWindow()
{
    // While the wrappers can still hear what their controls say as they go; the work
    // stops first, in OnDestroy.
    FWindow.Destroy();
}

void TJournalWindow::Create()
{
    FWindow.Create({.Title = JournalWindowTitle, .Style = WindowStyle, .ExStyle = WindowExStyle});
    FWindow.AcceptFiles([this](const std::vector<std::filesystem::path>& Files)
                        { OnFilesDropped(Files); });
    FDpi = WindowDpi(FWindow.Hwnd());
    FFonts.SetDpi(FDpi);
    CreateControls();
    FWindow.CenterClient(FDpi.Scale(JournalWindowWidth), FDpi.Scale(JournalWindowHeight), FDpi);
    FWindow.SetMinimumClientSize(FDpi.Scale(JournalMinimumWidth), FDpi.Scale(JournalMinimumHeight),
                                 FDpi);
    Layout();
    FRules.Start();
}

void TJournalWindow::Show(int ShowCommand)
{
    FWindow.Show(ShowCommand);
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
    const TControlArgs Args{.Parent = FWindow.Hwnd(),
                            .Id = JournalControlId(Info.Control),
                            .Text = Info.Kind == TJournalControlKind::Progress ||
                                            Info.Kind == TJournalControlKind::List
                                        ? Info.AccessibleName
                                        : Info.Caption,
                            .Font = Font()};
    std::unique_ptr<TWnd> Control;
    switch (Info.Kind)
    {
    case TJournalControlKind::Label:
    {
        auto Label = std::make_unique<TStaticCtrl>();
        Label->Create({Args});
        StyleLabel(Label->Hwnd, Info.Control, Info.Caption);
        Control = std::move(Label);
        break;
    }
    case TJournalControlKind::Button:
    {
        auto Button = std::make_unique<TButtonCtrl>();
        Button->Create(Args);
        Control = std::move(Button);
        break;
    }
    case TJournalControlKind::Progress:
    {
        auto Progress = std::make_unique<TProgressCtrl>();
        Progress->Create(Args);
        Control = std::move(Progress);
        break;
    }
    case TJournalControlKind::List:
    {
        auto List = std::make_unique<TListViewCtrl>();
        List->Create({Args, FailureColumns});
        Control = std::move(List);
        break;
    }
    case TJournalControlKind::Edit:
    {
        auto Edit = std::make_unique<TEditCtrl>();
        Edit->Create(Args);
        Control = std::move(Edit);
        break;
    }
    }
    if (!Info.AccessibleName.empty())
        SetAccessibleName(Control->Hwnd, Info.AccessibleName);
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
    if (auto* Edit = dynamic_cast<TEditCtrl*>(Wnd(Info.Control)))
    {
        Edit->OnTextChanged = [this, Edit] { FRules.AllowanceChanged(Edit->Text()); };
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
    case LoadsButton:
        Button->OnClicked = [this] { FRules.LoadsClicked(); };
        break;
    case CancelButton:
        Button->OnClicked = [this] { FRules.CancelClicked(); };
        break;
    case ReportButton:
        Button->OnClicked = [this] { FRules.ReportClicked(); };
        break;
    case DiagramButton:
        Button->OnClicked = [this] { FRules.DiagramClicked(); };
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

HFONT TJournalWindow::Font()
{
    return FFonts.Get(FontLook);
}

// Every control at its cell of the grid for the client area and the DPI of now.
void TJournalWindow::Layout()
{
    RECT Client{};
    GetClientRect(FWindow.Hwnd(), &Client);
    TJournalGridSizes Sizes{.Client = {Client.right, Client.bottom}, .Dpi = FDpi};
    const HFONT Font = this->Font();
    const auto& Table = JournalWindowLayout();
    for (std::size_t Index = 0; Index < Table.size(); ++Index)
    {
        const TJournalControlInfo& Info = Table[Index];
        const int Extent = TextExtent(Font, Wide(CaptionText(Info.Caption)));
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

// From the dialog manager: Escape, and Enter, which presses the button with the focus.
void TJournalWindow::OnCommand(int Id)
{
    if (Id == IDCANCEL)
        FRules.CloseClicked();
    else if (Id == IDOK)
        PressFocusedButton();
}

// Every control and font at the new DPI; the window then takes the size Windows gives it.
void TJournalWindow::OnDpiChanged(TDpi Dpi)
{
    FDpi = Dpi;
    FFonts.SetDpi(FDpi);
    for (const auto& Control : FControls)
        Control->SetFont(Font());
    FWindow.SetMinimumClientSize(FDpi.Scale(JournalMinimumWidth), FDpi.Scale(JournalMinimumHeight),
                                 FDpi);
    Layout();
}

// The close box, Alt+F4, or the rules' own CloseWindow: the work stops first.
void TJournalWindow::OnDestroy()
{
    FRules.Closing();
    PostQuitMessage(0);
}

// The first file dropped is opened as a journal: one that is not gets the rules' message.
void TJournalWindow::OnFilesDropped(const std::vector<std::filesystem::path>& Files)
{
    if (Files.empty())
        return;
    SetForegroundWindow(FWindow.Hwnd());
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
        SendMessageW(FWindow.Hwnd(), WM_NEXTDLGCTL, 0, FALSE);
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
    ShowMessageBox(FWindow.Hwnd(), Title, Text, Kind == TMessageKind::Error);
}

std::optional<std::filesystem::path> TJournalWindow::AskOpenFile(std::string_view Title,
                                                                 const TFileFilter& Filter)
{
    // In the folder of the journal open, if any.
    return AskOpenFileName({.Owner = FWindow.Hwnd(),
                            .Title = Title,
                            .FilterText = Filter.Text,
                            .Patterns = Filter.Patterns,
                            .Proposed = FRules.Journal().parent_path() / ""});
}

std::optional<std::filesystem::path>
TJournalWindow::AskSaveFile(std::string_view Title, const TFileFilter& Filter,
                            const std::filesystem::path& Proposed)
{
    return AskSaveFileName({.Owner = FWindow.Hwnd(),
                            .Title = Title,
                            .FilterText = Filter.Text,
                            .Patterns = Filter.Patterns,
                            .Proposed = Proposed});
}

void TJournalWindow::OpenFile(const std::filesystem::path& File)
{
    ShellOpenFile(FWindow.Hwnd(), File);
}

void TJournalWindow::CloseWindow()
{
    FWindow.Destroy();
}

void TJournalWindow::Post(std::function<void()> Action)
{
    FWindow.Post(std::move(Action));
}
