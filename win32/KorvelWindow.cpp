#include "KorvelWindow.h"

#include "ControlIds.h"
#include "JournalArguments.h"
#include "JournalLaunch.h"
#include "StaticCtrl.h"
#include "StatusBarCtrl.h"
#include "UpDownCtrl.h"
#include "WinText.h"

#include <algorithm>

namespace
{
constexpr DWORD WindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
constexpr int ListItemHeight = 13;
constexpr int VisibleListItems = 12;
// Pixels a link label keeps beyond its measured text, at 96 dots per inch.
constexpr int LinkSlack = 6;

TComboStyle ComboStyleOf(TControlKind Kind)
{
    return Kind == TControlKind::DropDownList    ? TComboStyle::DropDownList
           : Kind == TControlKind::OwnerDrawList ? TComboStyle::OwnerDrawList
                                                 : TComboStyle::Editable;
}

TFontLook LookOf(TFontStyle Style)
{
    switch (Style)
    {
    case TFontStyle::Underlined:
        return {.PixelHeight = FormWindow.FontPixelHeight, .Underlined = true};
    case TFontStyle::Superscript:
        return {.PixelHeight = FormWindow.SuperscriptPixelHeight};
    case TFontStyle::Condensed:
        return {.PixelHeight = FormWindow.FontPixelHeight,
                .WidthPercent = FormWindow.CondensedStretch};
    case TFontStyle::Normal:
        break;
    }
    return {.PixelHeight = FormWindow.FontPixelHeight};
}

// The first journal dropped on the calculator opens in the journal window.
void OpenDroppedJournal(const std::vector<std::filesystem::path>& Files)
{
    const auto Journal = std::find_if(Files.begin(), Files.end(), IsJournalFileName);
    if (Journal != Files.end())
        StartJournalWindow(*Journal);
}

TMouseButton MouseButtonOf(int VirtualKey)
{
    return VirtualKey == VK_RBUTTON   ? TMouseButton::Right
           : VirtualKey == VK_MBUTTON ? TMouseButton::Middle
                                      : TMouseButton::Left;
}
} // namespace

TWinFrm::TWinFrm() : FRules(*this)
{
    FWindow.OnCommand = [this](int Id) { OnCommand(Id); };
    FWindow.OnDpiChanged = [this](TDpi Dpi) { OnDpiChanged(Dpi); };
    FWindow.OnDestroy = [this] { OnDestroy(); };
}

TWinFrm::~TWinFrm()
{
    // While the wrappers can still hear what their controls say as they go.
    FWindow.Destroy();
}

void TWinFrm::Create(const std::filesystem::path& Catalogue)
{
    FWindow.Create(
        {.Title = FormWindow.Caption, .Style = WindowStyle, .ExStyle = WS_EX_CONTROLPARENT});
    FWindow.AcceptFiles(OpenDroppedJournal);
    FDpi = WindowDpi(FWindow.Hwnd());
    FFonts.SetDpi(FDpi);
    CreateControls();
    Layout();
    FWindow.CenterClient(FDpi.Scale(FormWindow.ClientWidth), FDpi.Scale(FormWindow.ClientHeight),
                         FDpi);
    try
    {
        FRules.FormCreate(Catalogue);
    }
    catch (...)
    {
        FWindow.Destroy();
        throw;
    }
    FRunning = true;
}

void TWinFrm::Show(int ShowCommand)
{
    FWindow.Show(ShowCommand);
    // The first focus counts as entering the control (it chooses the calculation mode),
    // and its text is selected, as the dialog manager does for an edit reached by Tab:
    // the first number typed replaces the zero.
    TWnd* First = Wnd(FormWindow.ActiveControl);
    First->Focus();
    First->SelectAll();
}

// Creation order is the tab sequence, as the dialog manager tabs in creation order. Each
// label comes just before its control (a screen reader names a control by the label
// before it), each spinner just after its edit; the group boxes first, beneath what they
// hold. Alt with a letter follows the layout table's order instead (KorvelKeyboard.cpp).
void TWinFrm::CreateControls()
{
    FTooltips.Create(FWindow.Hwnd());
    FTooltips.SetFont(FFonts.Get(LookOf(TFontStyle::Normal)));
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

TControlArgs TWinFrm::ControlArgs(const TLayoutRow& Row) const
{
    return {.Parent = FWindow.Hwnd(),
            .Id = ControlId(Row.Name),
            .Bounds = Bounds(Row),
            .Text = {},
            .Font = nullptr};
}

template <class TCtrl>
void TWinFrm::MakeControl(const TLayoutRow& Row, const typename TCtrl::TCreateArgs& Args)
{
    auto Control = std::make_unique<TCtrl>();
    Control->Create(Args);
    FControls[Index(Row.Name)] = std::move(Control);
}

void TWinFrm::CreateControl(const TLayoutRow& Row)
{
    const size_t At = Index(Row.Name);
    if (FControls[At] || Row.Kind == TControlKind::PopupMenu)
        return;
    TControlArgs Args = ControlArgs(Row);
    Args.Text = Row.Caption;
    switch (Row.Kind)
    {
    case TControlKind::Label:
    case TControlKind::LinkLabel:
        MakeControl<TStaticCtrl>(
            Row, {Args, Row.Align == TTextAlign::Right ? TStaticAlign::Right : TStaticAlign::Left,
                  Row.Kind == TControlKind::LinkLabel});
        break;
    case TControlKind::GroupBox:
        MakeControl<TGroupBoxCtrl>(Row, Args);
        break;
    case TControlKind::Edit:
        MakeControl<TEditCtrl>(Row, Args);
        break;
    case TControlKind::ComboBox:
    case TControlKind::DropDownList:
    case TControlKind::OwnerDrawList:
        MakeControl<TComboCtrl>(Row, {ControlArgs(Row), ComboStyleOf(Row.Kind), Row.Items,
                                      FDpi.Scale(ListItemHeight), VisibleListItems});
        break;
    case TControlKind::RadioGroup:
        MakeControl<TRadioGroupCtrl>(Row,
                                     {Args, Row.Items, RadioItemId(Row.Name, 0), Row.ItemIndex});
        break;
    case TControlKind::CheckBox:
        MakeControl<TCheckboxCtrl>(Row, Args);
        break;
    case TControlKind::UpDown:
        MakeControl<TUpDownCtrl>(Row, {ControlArgs(Row), Wnd(Row.Associate)->Hwnd, Row.Range.Min,
                                       Row.Range.Max, Row.Range.Position});
        break;
    case TControlKind::PushButton:
        MakeControl<TButtonCtrl>(Row, Args);
        break;
    case TControlKind::StatusBar:
        MakeControl<TStatusBarCtrl>(Row, ControlArgs(Row));
        break;
    case TControlKind::MenuItem:
        if (!FMenu.Created())
            FMenu.Create();
        FMenu.AddItem(Args.Id, Row.Caption, Row.Shortcut);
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
    auto Entered = [this, Name] { FRules.Entered(Name); };
    auto Changed = [this, Name] { FRules.Changed(Name); };
    auto Typed = [this, Name](std::string_view Typed) { return FRules.KeyTyped(Name, Typed); };
    if (auto* Edit = As<TEditCtrl>(Name))
    {
        Edit->OnFocus = Entered;
        Edit->OnTextChanged = [this, Name]
        {
            if (!FWritingText)
                FRules.Changed(Name);
            KeepSpinnerInStep(Name);
        };
        Edit->OnCharTyped = Typed;
    }
    else if (auto* Combo = As<TComboCtrl>(Name))
    {
        Combo->OnFocus = Entered;
        Combo->OnChanged = Changed;
        Combo->OnCharTyped = Typed;
    }
    else if (auto* Radio = As<TRadioGroupCtrl>(Name))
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
        Button->OnClicked = [this, Name] { FRules.Clicked(Name); };
    }
    else if (auto* Label = As<TStaticCtrl>(Name); Label && Label->IsLink())
    {
        Label->OnClicked = [this, Name] { FRules.Clicked(Name); };
        Label->OnMouseDown = [this, Name](int Button)
        { FRules.MouseDown(Name, MouseButtonOf(Button)); };
    }
    else if (auto* Spinner = As<TUpDownCtrl>(Name))
    {
        Spinner->OnStep = [this, Name, Edit = Row.Associate](int Delta)
        {
            FRules.Stepped(Name, Delta);
            KeepSpinnerInStep(Edit);
        };
    }
}

// The spinner's own position follows the rules', so that its arrows stop at the ends.
void TWinFrm::KeepSpinnerInStep(TControl Edit)
{
    for (const TLayoutRow& Row : FormLayout)
        if (Row.Kind == TControlKind::UpDown && Row.Associate == Edit && FRunning)
            As<TUpDownCtrl>(Row.Name)->SetPosition(FRules.SpinnerPosition(Row.Name));
}

// A menu command, or Escape (IDCANCEL) from the dialog manager.
void TWinFrm::OnCommand(int Id)
{
    if (Id == IDCANCEL)
        FRules.Clicked(CancelButton());
    else if (Id == ControlId(TControl::miCopy))
        FRules.Clicked(TControl::miCopy);
}

void TWinFrm::OnDpiChanged(TDpi Dpi)
{
    FDpi = Dpi;
    FFonts.SetDpi(FDpi);
    FTooltips.SetFont(FFonts.Get(LookOf(TFontStyle::Normal)));
    Layout();
}

void TWinFrm::OnDestroy()
{
    if (!FRunning)
        return;
    FRunning = false;
    FRules.FormClose();
    PostQuitMessage(0);
}

// The system's face can be wider than the one the layout was drawn with: a caption
// that does not fit its label gets narrower letters rather than being cut.
void TWinFrm::FitCaption(const TLayoutRow& Row, TWnd& Label, int Width)
{
    const std::wstring Caption = Wide(CaptionText(Row.Caption));
    if (TextExtent(FontOf(Row), Caption) <= Width)
        return;
    TFontLook Look = LookOf(Row.Font);
    Look.WidthPercent = 95; // the first narrowing
    Label.SetFont(FFonts.Fitting(Look, Caption, Width));
}

HFONT TWinFrm::FontOf(const TLayoutRow& Row)
{
    return FFonts.Get(LookOf(Row.Font));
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
    return FDpi.Scale(At.Left, At.Top, At.Width, At.Height);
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
            FDpi.Scale(Group.Left + Item.Left, Group.Top + Item.Top, Item.Width, Item.Height));
    }
    Radio.Place(Bounds(Row), Items);
}

// Every control at its place and in its font for the current DPI.
void TWinFrm::Layout()
{
    for (const TLayoutRow& Row : FormLayout)
    {
        RECT At = Bounds(Row);
        if (TRadioGroupCtrl* Radio = As<TRadioGroupCtrl>(Row.Name))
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
                std::max(At.right, At.left + static_cast<LONG>(Extent + FDpi.Scale(LinkSlack)));
        }
        else if (Row.Kind == TControlKind::Label)
            FitCaption(Row, *Control, At.right - At.left);
        if (Row.FollowsText != TControl::None)
            FollowText(Row, At);
        if (auto* Combo = dynamic_cast<TComboCtrl*>(Control))
            Combo->Place(At, FDpi.Scale(ListItemHeight));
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
