#include "KorvelWindow.h"

#include "ControlIds.h"
#include "OpenableAddress.h"
#include "ProgramFolder.h"
#include "StaticCtrl.h"
#include "StatusBarCtrl.h"
#include "UpDownCtrl.h"
#include "WinServices.h"
#include "WinText.h"

#include <commctrl.h>

#include <algorithm>
#include <vector>

namespace
{
const wchar_t* const WindowClassName = L"KorvelWindow";
constexpr DWORD WindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
constexpr int ListItemHeight = 13;
constexpr int VisibleListItems = 12;

std::vector<std::wstring> WideItems(std::span<const std::string_view> Items)
{
    std::vector<std::wstring> Wides;
    for (const std::string_view Item : Items)
        Wides.push_back(Wide(Item));
    return Wides;
}

TComboStyle ComboStyleOf(TControlKind Kind)
{
    switch (Kind)
    {
    case TControlKind::DropDownList:
        return TComboStyle::DropDownList;
    case TControlKind::OwnerDrawList:
        return TComboStyle::OwnerDrawList;
    default:
        return TComboStyle::Editable;
    }
}

TMouseButton MouseButtonOf(int VirtualKey)
{
    return VirtualKey == VK_RBUTTON   ? TMouseButton::Right
           : VirtualKey == VK_MBUTTON ? TMouseButton::Middle
                                      : TMouseButton::Left;
}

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

// Pixels a link label keeps beyond its measured text, at 96 dots per inch.
constexpr int LinkSlack = 6;

// The width of a text in a font, in pixels.
int TextExtent(HFONT Font, const std::wstring& Text)
{
    HDC Screen = GetDC(nullptr);
    const HGDIOBJ Previous = SelectObject(Screen, Font);
    SIZE Extent{};
    GetTextExtentPoint32W(Screen, Text.c_str(), static_cast<int>(Text.size()), &Extent);
    SelectObject(Screen, Previous);
    ReleaseDC(nullptr, Screen);
    return static_cast<int>(Extent.cx);
}
} // namespace

TWinFrm::TWinFrm() : Rules(*this) {}

TWinFrm::~TWinFrm()
{
    if (Window)
        DestroyWindow(Window);
    DeleteFonts();
}

void TWinFrm::Create(const std::filesystem::path& Catalogue)
{
    const HINSTANCE Instance = GetModuleHandleW(nullptr);
    RegisterWindowClass(Instance);
    Window = CreateWindowExW(WS_EX_CONTROLPARENT, WindowClassName, Wide(FormWindow.Caption).c_str(),
                             WindowStyle, CW_USEDEFAULT, CW_USEDEFAULT, 0, 0, nullptr, nullptr,
                             Instance, nullptr);
    SetWindowLongPtrW(Window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrW(Window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WindowProc));
    Dpi = WindowDpi(Window);
    CreateFonts();
    CreateControls();
    Layout();
    FitWindow();
    try
    {
        Rules.FormCreate(Catalogue);
    }
    catch (...)
    {
        DestroyWindow(Window);
        Window = nullptr;
        throw;
    }
    Running = true;
}

void TWinFrm::Show(int ShowCommand)
{
    ShowWindow(Window, ShowCommand);
    UpdateWindow(Window);
    SetForegroundWindow(Window);
    // The first focus counts as entering the control (it chooses the calculation mode),
    // and its text is selected, as the dialog manager does for an edit reached by Tab:
    // the first number typed replaces the zero.
    TWnd* First = Wnd(FormWindow.ActiveControl);
    First->Focus();
    SendMessageW(First->Hwnd, EM_SETSEL, 0, -1);
}

// Creation order is the tab sequence, as the dialog manager tabs in creation order. Each
// label comes just before its control (a screen reader names a control by the label
// before it), each spinner just after its edit; the group boxes first, beneath what they
// hold. Alt with a letter follows the layout table's order instead (KorvelKeyboard.cpp).
void TWinFrm::CreateControls()
{
    Tooltips.Create(Window);
    for (const TLayoutRow& Row : FormLayout)
        if (Row.Kind == TControlKind::GroupBox)
            CreateControl(Row);
    for (const TControl Stop : FormTabSequence())
    {
        for (const TLayoutRow& Row : FormLayout)
            if (Row.Kind == TControlKind::Label && Row.Associate == Stop)
                CreateControl(Row);
        CreateControl(LayoutRow(Stop));
        for (const TLayoutRow& Row : FormLayout)
            if (Row.Kind == TControlKind::UpDown && Row.Associate == Stop)
                CreateControl(Row);
    }
    for (const TLayoutRow& Row : FormLayout)
        CreateControl(Row);
}

// A control of one wrapper kind, created at its place by Create.
template <class TCtrl, class TCreate>
void TWinFrm::MakeControl(const TLayoutRow& Row, const TCreate& Create)
{
    auto Control = std::make_unique<TCtrl>();
    Control->InitialBounds = PlacedBounds(Row);
    Create(*Control);
    Controls[Index(Row.Name)] = std::move(Control);
}

void TWinFrm::CreateControl(const TLayoutRow& Row)
{
    const size_t At = Index(Row.Name);
    if (Controls[At] || Groups[At] || Row.Kind == TControlKind::PopupMenu)
        return;
    const int Id = ControlId(Row.Name);
    const std::wstring Caption = Wide(Row.Caption);
    switch (Row.Kind)
    {
    case TControlKind::Label:
    case TControlKind::LinkLabel:
        MakeControl<TStaticCtrl>(Row,
                                 [&](TStaticCtrl& Label)
                                 {
                                     Label.Align = Row.Align == TTextAlign::Right
                                                       ? TStaticAlign::Right
                                                       : TStaticAlign::Left;
                                     Label.IsLink = Row.Kind == TControlKind::LinkLabel;
                                     Label.Create(Window, Id, Caption);
                                 });
        break;
    case TControlKind::GroupBox:
        MakeControl<TGroupBoxCtrl>(Row,
                                   [&](TGroupBoxCtrl& Box) { Box.Create(Window, Id, Caption); });
        break;
    case TControlKind::Edit:
        MakeControl<TEditCtrl>(Row, [&](TEditCtrl& Edit) { Edit.Create(Window, Id, Caption); });
        break;
    case TControlKind::ComboBox:
    case TControlKind::DropDownList:
    case TControlKind::OwnerDrawList:
        MakeControl<TComboCtrl>(Row,
                                [&](TComboCtrl& Combo)
                                {
                                    Combo.Style = ComboStyleOf(Row.Kind);
                                    Combo.Create(Window, Id);
                                    for (const std::string_view Item : Row.Items)
                                        SendMessageW(Combo.Hwnd, CB_ADDSTRING, 0,
                                                     reinterpret_cast<LPARAM>(Wide(Item).c_str()));
                                });
        break;
    case TControlKind::RadioGroup:
    {
        auto Radio = std::make_unique<TRadioGroupCtrl>();
        Radio->Create(Window, Id, RadioItemId(Row.Name, 0), Caption, WideItems(Row.Items));
        Radio->SetItemIndex(Row.ItemIndex);
        Groups[At] = std::move(Radio);
        break;
    }
    case TControlKind::CheckBox:
        MakeControl<TCheckboxCtrl>(Row, [&](TCheckboxCtrl& Check)
                                   { Check.Create(Window, Id, Caption); });
        break;
    case TControlKind::UpDown:
        MakeControl<TUpDownCtrl>(Row,
                                 [&](TUpDownCtrl& Spinner)
                                 {
                                     Spinner.Create(Window, Id, Wnd(Row.Associate)->Hwnd,
                                                    Row.Range.Min, Row.Range.Max,
                                                    Row.Range.Position);
                                 });
        break;
    case TControlKind::PushButton:
        MakeControl<TButtonCtrl>(Row,
                                 [&](TButtonCtrl& Button) { Button.Create(Window, Id, Caption); });
        break;
    case TControlKind::StatusBar:
        MakeControl<TStatusBarCtrl>(Row,
                                    [&](TStatusBarCtrl& Status) { Status.Create(Window, Id); });
        break;
    case TControlKind::MenuItem:
        if (!Menu.Menu)
            Menu.Create();
        Menu.AddItem(Id, Row.Caption, Row.Shortcut);
        return;
    case TControlKind::PopupMenu:
        return;
    }
    Wire(Row);
}

// Every user event goes to the rules; the rules ignore what arrives while they write.
void TWinFrm::Wire(const TLayoutRow& Row)
{
    const TControl Name = Row.Name;
    auto Entered = [this, Name] { Rules.Entered(Name); };
    auto Changed = [this, Name] { Rules.Changed(Name); };
    auto Clicked = [this, Name] { Rules.Clicked(Name); };
    if (auto* Edit = As<TEditCtrl>(Name))
    {
        Edit->OnFocus = Entered;
        Edit->OnTextChanged = [this, Name]
        {
            if (!FWritingText)
                Rules.Changed(Name);
            KeepSpinnerInStep(Name);
        };
        FilterTypedCharacters(Edit->Hwnd,
                              [this, Name](wchar_t Typed) -> std::optional<std::wstring>
                              {
                                  const auto Replacement =
                                      Rules.KeyTyped(Name, Utf8(std::wstring_view(&Typed, 1)));
                                  if (!Replacement)
                                      return std::nullopt;
                                  return Wide(*Replacement);
                              });
    }
    else if (auto* Combo = As<TComboCtrl>(Name))
    {
        Combo->OnFocus = Entered;
        Combo->OnChanged = Changed;
        if (const HWND Edit = Combo->EditHwnd())
            FilterTypedCharacters(Edit,
                                  [this, Name](wchar_t Typed) -> std::optional<std::wstring>
                                  {
                                      const auto Replacement =
                                          Rules.KeyTyped(Name, Utf8(std::wstring_view(&Typed, 1)));
                                      if (!Replacement)
                                          return std::nullopt;
                                      return Wide(*Replacement);
                                  });
    }
    else if (auto* Radio = Group(Name))
    {
        Radio->OnFocus = Entered;
        Radio->OnClicked = Changed;
    }
    else if (auto* Check = As<TCheckboxCtrl>(Name))
    {
        Check->OnFocus = Entered;
        Check->OnClicked = Changed;
    }
    else if (auto* Button = As<TButtonCtrl>(Name))
    {
        Button->OnFocus = Entered;
        Button->OnClicked = Clicked;
    }
    else if (auto* Label = As<TStaticCtrl>(Name); Label && Label->IsLink)
    {
        Label->OnClicked = Clicked;
        Label->OnMouseDown = [this, Name](int Button)
        { Rules.MouseDown(Name, MouseButtonOf(Button)); };
    }
    else if (auto* Spinner = As<TUpDownCtrl>(Name))
    {
        Spinner->OnStep = [this, Name, Edit = Row.Associate](int Delta)
        {
            Rules.Stepped(Name, Delta);
            KeepSpinnerInStep(Edit);
        };
    }
}

// The spinner's own position follows the rules', so that its arrows stop at the ends.
void TWinFrm::KeepSpinnerInStep(TControl Edit)
{
    for (const TLayoutRow& Row : FormLayout)
        if (Row.Kind == TControlKind::UpDown && Row.Associate == Edit && Running)
            As<TUpDownCtrl>(Row.Name)->SetPosition(Rules.SpinnerPosition(Row.Name));
}

void TWinFrm::CreateFonts()
{
    NormalFont = CreateDialogFont(Dpi, {.PixelHeight = FormWindow.FontPixelHeight});
    UnderlinedFont =
        CreateDialogFont(Dpi, {.PixelHeight = FormWindow.FontPixelHeight, .Underlined = true});
    SuperscriptFont = CreateDialogFont(Dpi, {.PixelHeight = FormWindow.SuperscriptPixelHeight});
    CondensedFont = CreateDialogFont(Dpi, {.PixelHeight = FormWindow.FontPixelHeight,
                                           .WidthPercent = FormWindow.CondensedStretch});
    Tooltips.SetFont(NormalFont);
}

// The system's face can be wider than the one the layout was drawn with: a caption
// that does not fit its label gets narrower letters rather than being cut.
void TWinFrm::FitCaption(const TLayoutRow& Row, TWnd& Label, int Width)
{
    const std::wstring Caption = Wide(CaptionText(Row.Caption));
    const auto ExtentIn = [&Caption](HFONT Font) { return TextExtent(Font, Caption); };
    if (ExtentIn(FontOf(Row)) <= Width)
        return;
    constexpr int NarrowestPercent = 75;
    constexpr int PercentStep = 5;
    TFontLook Look{.PixelHeight = Row.Font == TFontStyle::Superscript
                                      ? FormWindow.SuperscriptPixelHeight
                                      : FormWindow.FontPixelHeight,
                   .Underlined = Row.Font == TFontStyle::Underlined,
                   .WidthPercent = 100 - PercentStep};
    HFONT Fitted = CreateDialogFont(Dpi, Look);
    while (ExtentIn(Fitted) > Width && Look.WidthPercent > NarrowestPercent)
    {
        DeleteObject(Fitted);
        Look.WidthPercent -= PercentStep;
        Fitted = CreateDialogFont(Dpi, Look);
    }
    FittedFonts.push_back(Fitted);
    Label.SetFont(Fitted);
}

void TWinFrm::DeleteFonts()
{
    for (HFONT Font : FittedFonts)
        DeleteObject(Font);
    FittedFonts.clear();
    for (HFONT* Font : {&NormalFont, &UnderlinedFont, &SuperscriptFont, &CondensedFont})
    {
        if (*Font)
            DeleteObject(*Font);
        *Font = nullptr;
    }
}

HFONT TWinFrm::FontOf(const TLayoutRow& Row) const
{
    switch (Row.Font)
    {
    case TFontStyle::Underlined:
        return UnderlinedFont;
    case TFontStyle::Superscript:
        return SuperscriptFont;
    case TFontStyle::Condensed:
        return CondensedFont;
    case TFontStyle::Normal:
        break;
    }
    return NormalFont;
}

// A control's place in the window's client area at 96 dots per inch: every control is
// the window's own child, also those the layout puts inside a group box.
TBounds TWinFrm::WindowBounds(const TLayoutRow& Row) const
{
    TBounds At = Row.Bounds;
    if (Row.Parent != TControl::Frm && Row.Parent != TControl::None)
    {
        const TBounds& Box = LayoutRow(Row.Parent).Bounds;
        At.Left += Box.Left + GroupFrame.Left;
        At.Top += Box.Top + GroupFrame.Top;
    }
    return At;
}

RECT TWinFrm::Bounds(const TLayoutRow& Row) const
{
    const TBounds At = WindowBounds(Row);
    return Dpi.Scale(At.Left, At.Top, At.Width, At.Height);
}

void TWinFrm::PlaceRadioGroup(const TLayoutRow& Row, TRadioGroupCtrl& Radio)
{
    const TBounds Group = WindowBounds(Row);
    const int Count = static_cast<int>(Row.Items.size());
    std::vector<RECT> Items;
    for (int Index = 0; Index < Count; ++Index)
    {
        const TBounds Item = RadioItemBounds(Group, Index, Count);
        Items.push_back(
            Dpi.Scale(Group.Left + Item.Left, Group.Top + Item.Top, Item.Width, Item.Height));
    }
    Radio.Place(Bounds(Row), Items);
}

// The window rectangle of a control: a combo box's includes its open list.
RECT TWinFrm::PlacedBounds(const TLayoutRow& Row) const
{
    RECT At = Bounds(Row);
    if (Row.Kind == TControlKind::ComboBox || Row.Kind == TControlKind::DropDownList ||
        Row.Kind == TControlKind::OwnerDrawList)
        At.bottom += Dpi.Scale(ListItemHeight) * VisibleListItems;
    return At;
}

// Every control at its place and in its font for the current DPI.
void TWinFrm::Layout()
{
    for (const TLayoutRow& Row : FormLayout)
    {
        RECT At = Bounds(Row);
        if (TRadioGroupCtrl* Radio = Group(Row.Name))
        {
            Radio->SetFont(FontOf(Row));
            PlaceRadioGroup(Row, *Radio);
            continue;
        }
        TWnd* Control = Wnd(Row.Name);
        if (!Control)
            continue;
        Control->SetFont(FontOf(Row));
        if (Row.Kind == TControlKind::LinkLabel)
        {
            // An address is never squeezed or cut: its label grows to show all of it,
            // with a few pixels to spare, as the static control's own drawing of the
            // underlined text comes out slightly wider than the measured extent.
            const int Extent = TextExtent(FontOf(Row), Wide(CaptionText(Row.Caption)));
            At.right =
                std::max(At.right, At.left + static_cast<LONG>(Extent + Dpi.Scale(LinkSlack)));
        }
        else if (Row.Kind == TControlKind::Label)
            FitCaption(Row, *Control, At.right - At.left);
        if (Row.FollowsText != TControl::None)
            FollowText(Row, At);
        if (auto* Combo = dynamic_cast<TComboCtrl*>(Control))
        {
            Combo->Place(PlacedBounds(Row));
            Combo->SetHeights(At.bottom - At.top, Dpi.Scale(ListItemHeight));
        }
        else
            Control->Place(At);
    }
}

// A label that reads on from another's text starts where that text ends in the font it
// is shown in, which is not the font the layout was drawn with.
void TWinFrm::FollowText(const TLayoutRow& Row, RECT& At) const
{
    const TLayoutRow& Base = LayoutRow(Row.FollowsText);
    const HWND BaseHwnd = Wnd(Base.Name)->Hwnd;
    const auto BaseFont = reinterpret_cast<HFONT>(SendMessageW(BaseHwnd, WM_GETFONT, 0, 0));
    int Left = Bounds(Base).left + TextExtent(BaseFont, Wide(CaptionText(Base.Caption)));
    if (Row.SpaceBefore)
        Left += TextExtent(BaseFont, L" ");
    OffsetRect(&At, Left - At.left, 0);
}

// The client area the layout asks for, centred on the monitor's work area.
void TWinFrm::FitWindow()
{
    RECT Frame{0, 0, Dpi.Scale(FormWindow.ClientWidth), Dpi.Scale(FormWindow.ClientHeight)};
    AdjustWindowRectExForDpi(&Frame, WindowStyle, FALSE, WS_EX_CONTROLPARENT,
                             static_cast<UINT>(Dpi.Value));
    const int Width = Frame.right - Frame.left;
    const int Height = Frame.bottom - Frame.top;
    MONITORINFO Monitor{};
    Monitor.cbSize = sizeof Monitor;
    GetMonitorInfoW(MonitorFromWindow(Window, MONITOR_DEFAULTTOPRIMARY), &Monitor);
    const RECT& Work = Monitor.rcWork;
    SetWindowPos(Window, nullptr, Work.left + ((Work.right - Work.left) - Width) / 2,
                 Work.top + ((Work.bottom - Work.top) - Height) / 2, Width, Height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT CALLBACK TWinFrm::WindowProc(HWND Hwnd, UINT Message, WPARAM WParam, LPARAM LParam)
{
    auto* const Frm = reinterpret_cast<TWinFrm*>(GetWindowLongPtrW(Hwnd, GWLP_USERDATA));
    if (!Frm)
        return DefWindowProcW(Hwnd, Message, WParam, LParam);
    return Frm->HandleMessage(Message, WParam, LParam);
}

LRESULT TWinFrm::HandleMessage(UINT Message, WPARAM WParam, LPARAM LParam)
{
    switch (Message)
    {
    case WM_COMMAND:
        OnCommand(WParam, LParam);
        return 0;
    case WM_NOTIFY:
    {
        const auto& Header = *reinterpret_cast<const NMHDR*>(LParam);
        if (TWnd* Control = WndOf(Header.hwndFrom); Control && Header.hwndFrom != Tooltips.Hwnd)
            return Control->OnNotify(Header);
        break;
    }
    case WM_MEASUREITEM:
        OnMeasureItem(*reinterpret_cast<MEASUREITEMSTRUCT*>(LParam));
        return TRUE;
    case WM_DRAWITEM:
    {
        const auto& Item = *reinterpret_cast<const DRAWITEMSTRUCT*>(LParam);
        if (TWnd* Control = WndOf(Item.hwndItem))
            Control->OnDrawItem(Item);
        return TRUE;
    }
    case WM_ACTIVATE:
        // A window that is not a dialog keeps its focus across activation itself.
        if (LOWORD(WParam) == WA_INACTIVE)
            FocusBeforeDeactivation = GetFocus();
        else if (FocusBeforeDeactivation && IsChild(Window, FocusBeforeDeactivation))
        {
            SetFocus(FocusBeforeDeactivation);
            return 0;
        }
        break;
    case WM_DPICHANGED:
    {
        Dpi = {HIWORD(WParam)};
        DeleteFonts();
        CreateFonts();
        Layout();
        const RECT& Suggested = *reinterpret_cast<const RECT*>(LParam);
        SetWindowPos(Window, nullptr, Suggested.left, Suggested.top,
                     Suggested.right - Suggested.left, Suggested.bottom - Suggested.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }
    case WM_NEXTDLGCTL:
        MoveFocus(WParam, LParam);
        return 0;
    case WM_HELP:
        return TRUE; // F1 is handled in the message loop
    case WM_CLOSE:
        DestroyWindow(Window);
        return 0;
    case WM_DESTROY:
        if (Running)
        {
            Running = false;
            Rules.FormClose();
            PostQuitMessage(0);
        }
        Window = nullptr;
        return 0;
    default:
        break;
    }
    return DefWindowProcW(Window, Message, WParam, LParam);
}

void TWinFrm::OnCommand(WPARAM WParam, LPARAM LParam)
{
    const auto Id = static_cast<int>(LOWORD(WParam));
    const auto Code = static_cast<WORD>(HIWORD(WParam));
    if (LParam != 0)
    {
        if (TWnd* Control = WndOf(reinterpret_cast<HWND>(LParam)))
            Control->OnCommand(Code);
        return;
    }
    // A menu command, or Escape (IDCANCEL) from the dialog manager.
    if (Id == IDCANCEL)
        Rules.Clicked(CancelButton());
    else if (Id == ControlId(TControl::miCopy))
        Rules.Clicked(TControl::miCopy);
}

void TWinFrm::OnMeasureItem(MEASUREITEMSTRUCT& Item) const
{
    if (Item.CtlType != ODT_COMBOBOX)
        return;
    const std::optional<TControlItem> Owner = ControlOfId(static_cast<int>(Item.CtlID));
    const int BoxHeight = Owner ? LayoutRow(Owner->Control).Bounds.Height : 21;
    // The selection field sits inside the box's 3-pixel frame.
    Item.itemHeight =
        static_cast<UINT>(Item.itemID == static_cast<UINT>(-1) ? Dpi.Scale(BoxHeight) - 6
                                                               : Dpi.Scale(ListItemHeight));
}

std::string TWinFrm::Text(TControl Control) const
{
    const TWnd* Target = Wnd(Control);
    return Target ? Target->Text() : std::string();
}

void TWinFrm::SetText(TControl Control, std::string_view Text)
{
    TWnd* Target = Wnd(Control);
    // A write that does not change the text raises nothing.
    if (!Target || Target->Text() == Text)
        return;
    FWritingText = true;
    Target->SetText(Text);
    FWritingText = false;
}

int TWinFrm::ItemIndex(TControl Control) const
{
    if (const TRadioGroupCtrl* Radio = Group(Control))
        return Radio->ItemIndex();
    const auto* Combo = As<TComboCtrl>(Control);
    return Combo ? Combo->ItemIndex() : -1;
}

void TWinFrm::SetItemIndex(TControl Control, int Index)
{
    if (TRadioGroupCtrl* Radio = Group(Control))
        Radio->SetItemIndex(Index);
    else if (auto* Combo = As<TComboCtrl>(Control))
        Combo->SetItemIndex(Index);
}

void TWinFrm::ReplaceItems(TControl Control, std::span<const std::string> Items)
{
    if (auto* Combo = As<TComboCtrl>(Control))
        Combo->SetItems(Items);
}

bool TWinFrm::Checked(TControl Control) const
{
    const auto* Check = As<TCheckboxCtrl>(Control);
    return Check && Check->Checked();
}

void TWinFrm::SetChecked(TControl Control, bool Checked)
{
    if (auto* Check = As<TCheckboxCtrl>(Control))
        Check->SetChecked(Checked);
}

void TWinFrm::SetEnabled(TControl Control, bool Enabled)
{
    if (TRadioGroupCtrl* Radio = Group(Control))
        Radio->SetEnabled(Enabled);
    else if (TWnd* Target = Wnd(Control))
        Target->SetEnabled(Enabled);
}

// The tip belongs to every window the mouse can be over: a radio group's frame and
// items, an editable combo box and its edit.
void TWinFrm::SetHint(TControl Control, std::string_view Hint)
{
    if (!LayoutRow(Control).ShowHint)
        return;
    std::vector<HWND> Windows;
    if (const TRadioGroupCtrl* Radio = Group(Control))
    {
        Windows = Radio->ItemHwnds();
        Windows.push_back(Radio->FrameHwnd());
    }
    else if (const TWnd* Target = Wnd(Control))
    {
        Windows.push_back(Target->Hwnd);
        if (const auto* Combo = dynamic_cast<const TComboCtrl*>(Target); Combo && Combo->EditHwnd())
            Windows.push_back(Combo->EditHwnd());
    }
    for (const HWND Tool : Windows)
        Tooltips.SetTip(Tool, Hint);
}

void TWinFrm::SetStatusText(std::string_view Text)
{
    Wnd(TControl::SttsBr)->SetText(Text);
}

void TWinFrm::ShowPopupMenu()
{
    Menu.ShowAtCursor(Window);
}

void TWinFrm::CloseWindow()
{
    PostMessageW(Window, WM_CLOSE, 0, 0);
}

std::filesystem::path TWinFrm::ExecutableDirectory() const
{
    return ProgramFolder();
}

void TWinFrm::OpenHtmlPage(const std::filesystem::path& Page)
{
    ShellOpenHtmlPage(Window, Page);
}

void TWinFrm::OpenAddress(std::string_view Address)
{
    ShellOpenAddress(Window, OpenableAddress(Address));
}

void TWinFrm::CopyToClipboard(std::string_view Text)
{
    CopyTextToClipboard(Window, Text);
}
