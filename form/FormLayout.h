#pragma once

// The window as data: every control with its kind, parent, caption, geometry, tab
// order, hint, fixed items and accelerator. Each front end builds its window from this
// one table, in the table's order (which is also the drawing order).
//
// Geometry is in pixels at 96 dots per inch, relative to the parent's client area (for
// a group box: inside its frame, below its caption; a small negative Top puts a label
// just above that area). A "&" in a caption marks the next letter as the Alt
// accelerator and is not shown.

#include "FormControl.h"
#include "FormLinks.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

enum class TControlKind : std::uint8_t
{
    Label,
    LinkLabel, // a label that opens an address and carries the popup menu
    GroupBox,
    Edit,         // single line
    ComboBox,     // editable
    DropDownList, // choose only
    OwnerDrawList,
    RadioGroup,
    CheckBox,
    UpDown, // a spinner bound to its associated edit; never a tab stop
    PushButton,
    StatusBar,
    PopupMenu,
    MenuItem,
};

enum class TTextAlign : std::uint8_t
{
    Left,
    Right,
    Bottom, // left, at the bottom of the label
    Top,    // left, at the top of the label
};

enum class TFontStyle : std::uint8_t
{
    Normal,
    Underlined,
    Superscript, // the raised 2 of mm², a smaller size
    Condensed,   // narrower letters for the longest list entries
};

struct TBounds
{
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
};

struct TSpinnerRange
{
    int Min = 0;
    int Max = 0;
    int Position = 0;
};

inline constexpr int NoTabStop = -1;

// A group box's frame and caption, in pixels at 96 dots per inch: its client area, where
// the layout places the controls inside it, begins Left and Top inside the group's outer
// bounds and ends Right and Bottom before their far edges.
struct TGroupFrame
{
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
};

inline constexpr TGroupFrame GroupFrame{.Left = 2, .Top = 16, .Right = 2, .Bottom = 2};

// The place of item Index of a radio group of Count items and the given size, relative
// to the group's outer top-left: one column, the items sharing the client area's height
// evenly inside a margin; the right margin stays free of the column but the item reaches
// to the client area's edge, so that a long caption may end in it.
TBounds RadioItemBounds(const TBounds& Group, int Index, int Count);

struct TLayoutRow
{
    TControl Name = TControl::None;
    std::string_view ObjectName;
    TControlKind Kind = TControlKind::Label;
    TControl Parent = TControl::Frm;
    std::string_view Caption; // UTF-8; an edit's initial text
    TBounds Bounds;
    int TabOrder = NoTabStop; // within the parent
    std::string_view Hint;    // fixed hint; empty when none or set at run time
    bool ShowHint = false;
    std::span<const std::string_view> Items; // fixed list items
    int ItemIndex = -1;                      // the radio item checked in the layout
    TControl Associate = TControl::None;     // a label's focus control, a spinner's edit
    TSpinnerRange Range;                     // spinners only
    TTextAlign Align = TTextAlign::Left;
    TFontStyle Font = TFontStyle::Normal;
    std::string_view Shortcut; // a menu item's shortcut as shown ("Ctrl+C")
    bool Cancel = false;       // the button that Escape presses
    // A label set right after the text of another label, wherever the window's font ends
    // that text (Left is then only where the layout was drawn): the φ of "cos φ" a space
    // apart, the raised 2 of "мм²" close against it.
    TControl FollowsText = TControl::None;
    bool SpaceBefore = false;
};

// The window itself.
struct TLayoutWindow
{
    std::string_view Caption;
    int ClientWidth = 0;
    int ClientHeight = 0;
    TControl ActiveControl = TControl::None; // has the focus when first shown
    int FontPixelHeight = 0;
    int SuperscriptPixelHeight = 0;
    int CondensedStretch = 100;           // per cent of the normal letter width
    TControl HelpButton = TControl::None; // F1 presses it anywhere in the window
};

inline constexpr TLayoutWindow FormWindow{
    .Caption = "Нагрузка на кабель",
    .ClientWidth = 433,
    .ClientHeight = 348,
    .ActiveControl = TControl::EdtPower,
    .FontPixelHeight = 11,
    .SuperscriptPixelHeight = 9,
    .CondensedStretch = 90,
    .HelpButton = TControl::BtnHelp,
};

// The application's title: the desktop entry, the task bar, message boxes.
inline constexpr std::string_view ApplicationTitle = "Выбор кабеля по нагрузке";

namespace LayoutItems
{
inline constexpr std::array<std::string_view, 2> Register = {"Ре&чной", "&Морской"};
inline constexpr std::array<std::string_view, 5> Voltage = {"12", "24", "127", "220", "380"};
inline constexpr std::array<std::string_view, 2> PowerFactor = {"0,8", "1"};
inline constexpr std::array<std::string_view, 2> PhaseCount = {"1 фаз&а", "3 фаз&ы"};
inline constexpr std::array<std::string_view, 2> CurrentSort = {"посто&янный", "пе&ременный"};
inline constexpr std::array<std::string_view, 3> NumOfCores = {"&1", "&2", "&3 или 4"};
inline constexpr std::array<std::string_view, 2> HeavyLaying = {"&легкая", "тяж&елая"};
} // namespace LayoutItems

// Widths that grew for the font (the layout's font is wider than the original one):
// LblIsolMtrl 101 → 105, LblSection 63 → 65, ChckBxMtlCover 155 → 160.
//
// GCC 12 warns of every member a designated initializer leaves to its default, which is
// the point of naming the members here.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#endif
inline constexpr auto FormLayout = std::to_array<TLayoutRow>({
    // Direct children of the window.
    {.Name = TControl::LblDigits,
     .ObjectName = "LblDigits",
     .Kind = TControlKind::Label,
     .Caption = "&знаков после запятой",
     .Bounds = {66, 288, 112, 14},
     .Associate = TControl::EdtDigits},
    {.Name = TControl::LblWeb,
     .ObjectName = "LblWeb",
     .Kind = TControlKind::LinkLabel,
     .Caption = WebAddress,
     .Bounds = {97, 307, 120, 14},
     .Hint = "Перейти по адресу ",
     .Font = TFontStyle::Underlined},
    {.Name = TControl::LblEMail,
     .ObjectName = "LblEMail",
     .Kind = TControlKind::LinkLabel,
     .Caption = EMailAddress,
     .Bounds = {280, 307, 126, 14},
     .Hint = "Написать письмо на e-mail "},
    {.Name = TControl::GrpBxLoad,
     .ObjectName = "GrpBxLoad",
     .Kind = TControlKind::GroupBox,
     .Caption = "Н&агрузка",
     .Bounds = {8, 8, 209, 170},
     .TabOrder = 0},
    {.Name = TControl::GrpBxCable,
     .ObjectName = "GrpBxCable",
     .Kind = TControlKind::GroupBox,
     .Caption = "&Кабель",
     .Bounds = {224, 8, 202, 217},
     .TabOrder = 1},
    {.Name = TControl::GrpBxLaying,
     .ObjectName = "GrpBxLaying",
     .Kind = TControlKind::GroupBox,
     .Caption = "&Условия",
     .Bounds = {8, 181, 209, 97},
     .TabOrder = 2},
    // The load.
    {.Name = TControl::LblPower,
     .ObjectName = "LblPower",
     .Kind = TControlKind::Label,
     .Parent = TControl::GrpBxLoad,
     .Caption = "Мо&щность, кВт",
     .Bounds = {8, -3, 78, 14},
     .Associate = TControl::EdtPower,
     .Align = TTextAlign::Bottom},
    {.Name = TControl::LblCurrent,
     .ObjectName = "LblCurrent",
     .Kind = TControlKind::Label,
     .Parent = TControl::GrpBxLoad,
     .Caption = "&Рабочий &ток, А",
     .Bounds = {8, 37, 78, 14},
     .Associate = TControl::EdtCurrent,
     .Align = TTextAlign::Bottom},
    {.Name = TControl::LblVoltage,
     .ObjectName = "LblVoltage",
     .Kind = TControlKind::Label,
     .Parent = TControl::GrpBxLoad,
     .Caption = "На&пряжение, В",
     .Bounds = {120, -3, 77, 14},
     .Associate = TControl::CmbBxVoltage},
    {.Name = TControl::LblCos,
     .ObjectName = "LblCos",
     .Kind = TControlKind::Label,
     .Parent = TControl::GrpBxLoad,
     .Caption = "&cos",
     .Bounds = {128, 37, 17, 14},
     .Associate = TControl::CmbBxPF},
    // The Greek letter itself, in the window's font, reads "cos φ" with LblCos.
    {.Name = TControl::LblFi,
     .ObjectName = "LblFi",
     .Kind = TControlKind::Label,
     .Parent = TControl::GrpBxLoad,
     .Caption = "φ",
     .Bounds = {149, 37, 10, 18},
     .Associate = TControl::CmbBxPF,
     .Align = TTextAlign::Top,
     .FollowsText = TControl::LblCos,
     .SpaceBefore = true},
    {.Name = TControl::EdtPower,
     .ObjectName = "EdtPower",
     .Kind = TControlKind::Edit,
     .Parent = TControl::GrpBxLoad,
     .Bounds = {8, 13, 105, 21},
     .TabOrder = 0,
     .ShowHint = true},
    {.Name = TControl::CmbBxVoltage,
     .ObjectName = "CmbBxVoltage",
     .Kind = TControlKind::ComboBox,
     .Parent = TControl::GrpBxLoad,
     .Bounds = {120, 13, 81, 21},
     .TabOrder = 1,
     .ShowHint = true,
     .Items = LayoutItems::Voltage},
    {.Name = TControl::EdtCurrent,
     .ObjectName = "EdtCurrent",
     .Kind = TControlKind::Edit,
     .Parent = TControl::GrpBxLoad,
     .Bounds = {8, 53, 105, 21},
     .TabOrder = 2,
     .ShowHint = true},
    {.Name = TControl::CmbBxPF,
     .ObjectName = "CmbBxPF",
     .Kind = TControlKind::ComboBox,
     .Parent = TControl::GrpBxLoad,
     .Bounds = {120, 53, 81, 21},
     .TabOrder = 3,
     .Hint = "Коэффициент мощности",
     .ShowHint = true,
     .Items = LayoutItems::PowerFactor},
    {.Name = TControl::RdGrpPhaseCount,
     .ObjectName = "RdGrpPhaseCount",
     .Kind = TControlKind::RadioGroup,
     .Parent = TControl::GrpBxLoad,
     .Caption = "Число &фаз",
     .Bounds = {120, 77, 81, 67},
     .TabOrder = 4,
     .Hint = "Однофазный или трехфазный ток",
     .ShowHint = true,
     .Items = LayoutItems::PhaseCount,
     .ItemIndex = 1},
    {.Name = TControl::RdGrpCurrentSort,
     .ObjectName = "RdGrpCurrentSort",
     .Kind = TControlKind::RadioGroup,
     .Parent = TControl::GrpBxLoad,
     .Caption = "Ро&д тока",
     .Bounds = {8, 77, 105, 67},
     .TabOrder = 5,
     .Hint = "Переменный или постоянный ток",
     .ShowHint = true,
     .Items = LayoutItems::CurrentSort},

    // The cable.
    {.Name = TControl::LblIsolMtrl,
     .ObjectName = "LblIsolMtrl",
     .Kind = TControlKind::Label,
     .Parent = TControl::GrpBxCable,
     .Caption = "Материал &изоляции",
     .Bounds = {8, 38, 105, 14},
     .Associate = TControl::CmbBxIsolMaterial},
    {.Name = TControl::LblCable,
     .ObjectName = "LblCable",
     .Kind = TControlKind::Label,
     .Parent = TControl::GrpBxCable,
     .Caption = "&Марка",
     .Bounds = {8, -2, 33, 14},
     .Associate = TControl::CmbBxCable},
    {.Name = TControl::LblSection,
     .ObjectName = "LblSection",
     .Kind = TControlKind::Label,
     .Parent = TControl::GrpBxCable,
     .Caption = "&Сечение, мм",
     .Bounds = {128, -2, 65, 14},
     .Associate = TControl::CmbBxSection},
    {.Name = TControl::LabelMaxCoreTemp,
     .ObjectName = "LabelMaxCoreTemp",
     .Kind = TControlKind::Label,
     .Parent = TControl::GrpBxCable,
     .Caption = "Макс. те&мп.,°C:",
     .Bounds = {24, 110, 81, 14},
     .Associate = TControl::CmbBxMaxCoreTemp,
     .Align = TTextAlign::Right},
    {.Name = TControl::LblSquare,
     .ObjectName = "LblSquare",
     .Kind = TControlKind::Label,
     .Parent = TControl::GrpBxCable,
     .Caption = "2",
     .Bounds = {193, -6, 5, 13},
     .Font = TFontStyle::Superscript,
     .FollowsText = TControl::LblSection},
    {.Name = TControl::LblCableCount,
     .ObjectName = "LblCableCount",
     .Kind = TControlKind::Label,
     .Parent = TControl::GrpBxCable,
     .Caption = "Кабеле&й в фидере:",
     .Bounds = {8, 150, 99, 14},
     .Associate = TControl::EdtCableCount,
     .Align = TTextAlign::Right},
    {.Name = TControl::CmbBxIsolMaterial,
     .ObjectName = "CmbBxIsolMaterial",
     .Kind = TControlKind::DropDownList,
     .Parent = TControl::GrpBxCable,
     .Bounds = {8, 54, 185, 21},
     .TabOrder = 0,
     .Hint = "Материал изоляции кабеля или провода",
     .ShowHint = true,
     .Font = TFontStyle::Condensed},
    {.Name = TControl::CmbBxCable,
     .ObjectName = "CmbBxCable",
     .Kind = TControlKind::OwnerDrawList,
     .Parent = TControl::GrpBxCable,
     .Bounds = {8, 14, 113, 19},
     .TabOrder = 1,
     .Hint = "Марка кабеля",
     .ShowHint = true},
    {.Name = TControl::CmbBxSection,
     .ObjectName = "CmbBxSection",
     .Kind = TControlKind::DropDownList,
     .Parent = TControl::GrpBxCable,
     .Bounds = {128, 14, 65, 21},
     .TabOrder = 2,
     .Hint = "Сечение жилы"},
    {.Name = TControl::ChckBxMtlCover,
     .ObjectName = "ChckBxMtlCover",
     .Kind = TControlKind::CheckBox,
     .Parent = TControl::GrpBxCable,
     .Caption = "Металлической &оболочка",
     .Bounds = {8, 85, 160, 19},
     .TabOrder = 3,
     .Hint = "Наличие металлической оболочки кабеля",
     .ShowHint = true},
    {.Name = TControl::CmbBxMaxCoreTemp,
     .ObjectName = "CmbBxMaxCoreTemp",
     .Kind = TControlKind::ComboBox,
     .Parent = TControl::GrpBxCable,
     .Bounds = {16, 126, 89, 21},
     .TabOrder = 4,
     .Hint = "Максимально допустимая температура жилы, °C",
     .ShowHint = true},
    {.Name = TControl::RdGrpNumOfCores,
     .ObjectName = "RdGrpNumOfCores",
     .Kind = TControlKind::RadioGroup,
     .Parent = TControl::GrpBxCable,
     .Caption = "Число &жил",
     .Bounds = {120, 110, 73, 79},
     .TabOrder = 5,
     .Hint = "Количество кабелей в питающем фидере потребителя",
     .ShowHint = true,
     .Items = LayoutItems::NumOfCores},
    {.Name = TControl::EdtCableCount,
     .ObjectName = "EdtCableCount",
     .Kind = TControlKind::Edit,
     .Parent = TControl::GrpBxCable,
     .Caption = "1",
     .Bounds = {48, 166, 41, 21},
     .TabOrder = 6,
     .Hint = "Количество кабелей в питающем фидере потребителя",
     .ShowHint = true},
    {.Name = TControl::UpDwnCableCount,
     .ObjectName = "UpDwnCableCount",
     .Kind = TControlKind::UpDown,
     .Parent = TControl::GrpBxCable,
     .Bounds = {89, 166, 16, 21},
     .TabOrder = 7,
     .Associate = TControl::EdtCableCount,
     .Range = {1, 100, 1}},

    // The laying conditions.
    {.Name = TControl::LblEnvTemp,
     .ObjectName = "LblEnvTemp",
     .Kind = TControlKind::Label,
     .Parent = TControl::GrpBxLaying,
     .Caption = "Темп. &среды, °C",
     .Bounds = {8, 0, 83, 14},
     .Associate = TControl::CmbBxEnvTemp},
    {.Name = TControl::LblLoadRegime,
     .ObjectName = "LblLoadRegime",
     .Kind = TControlKind::Label,
     .Parent = TControl::GrpBxLaying,
     .Caption = "Режим &нагрузки",
     .Bounds = {8, 40, 82, 14},
     .Associate = TControl::CmbBxLoadRegime},
    {.Name = TControl::RdGrpHeavyLaying,
     .ObjectName = "RdGrpHeavyLaying",
     .Kind = TControlKind::RadioGroup,
     .Parent = TControl::GrpBxLaying,
     .Caption = "Про&кладка",
     .Bounds = {112, -8, 89, 57},
     .TabOrder = 0,
     .Hint = "Условия прокладки кабеля (см. справку)",
     .ShowHint = true,
     .Items = LayoutItems::HeavyLaying},
    {.Name = TControl::CmbBxLoadRegime,
     .ObjectName = "CmbBxLoadRegime",
     .Kind = TControlKind::DropDownList,
     .Parent = TControl::GrpBxLaying,
     .Bounds = {6, 56, 193, 21},
     .TabOrder = 1,
     .Hint = "Режим нагрузки",
     .ShowHint = true,
     .Font = TFontStyle::Condensed},
    {.Name = TControl::CmbBxEnvTemp,
     .ObjectName = "CmbBxEnvTemp",
     .Kind = TControlKind::ComboBox,
     .Parent = TControl::GrpBxLaying,
     .Bounds = {8, 16, 97, 21},
     .TabOrder = 2,
     .Hint = "Температура окружающей среды, °C",
     .ShowHint = true},

    // The rest of the window's own controls. Created after the groups' contents, so
    // that where two captions share a letter ("Мо&щность", "Помо&щь") Alt gives the
    // label's control first.
    {.Name = TControl::EdtDigits,
     .ObjectName = "EdtDigits",
     .Kind = TControlKind::Edit,
     .Caption = "0",
     .Bounds = {8, 283, 33, 21},
     .TabOrder = 3,
     .Hint = "Число знаков после запятой",
     .ShowHint = true},
    {.Name = TControl::UpDwnDigits,
     .ObjectName = "UpDwnDigits",
     .Kind = TControlKind::UpDown,
     .Bounds = {41, 283, 16, 21},
     .Associate = TControl::EdtDigits,
     .Range = {0, 5, 0}},
    {.Name = TControl::RdGrpRegister,
     .ObjectName = "RdGrpRegister",
     .Kind = TControlKind::RadioGroup,
     .Caption = "&Регистр",
     .Bounds = {225, 231, 97, 65},
     .TabOrder = 4,
     .Hint = "Правила, по которым рассчитываются нагрузки на кабель",
     .ShowHint = true,
     .Items = LayoutItems::Register},
    {.Name = TControl::BtnHelp,
     .ObjectName = "BtnHelp",
     .Kind = TControlKind::PushButton,
     .Caption = "Помо&щь",
     .Bounds = {329, 240, 97, 25},
     .TabOrder = 5,
     .Hint = "Справка",
     .ShowHint = true},
    {.Name = TControl::BtnClose,
     .ObjectName = "BtnClose",
     .Kind = TControlKind::PushButton,
     .Caption = "&Закрыть",
     .Bounds = {329, 272, 97, 25},
     .TabOrder = 6,
     .Hint = "Закрыть",
     .ShowHint = true,
     .Cancel = true},
    {.Name = TControl::SttsBr,
     .ObjectName = "SttsBr",
     .Kind = TControlKind::StatusBar,
     .Bounds = {0, 325, 433, 23}},
    {.Name = TControl::PppMn, .ObjectName = "PppMn", .Kind = TControlKind::PopupMenu},
    {.Name = TControl::miCopy,
     .ObjectName = "miCopy",
     .Kind = TControlKind::MenuItem,
     .Parent = TControl::PppMn,
     .Caption = "Копировать",
     .Shortcut = "Ctrl+C"},
});
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

// Arrays indexed by a control's name hold this many entries (TControl::None and
// TControl::Frm among them).
inline constexpr std::size_t ControlCount = []
{
    std::size_t Count = static_cast<std::size_t>(TControl::Frm) + 1;
    for (const TLayoutRow& Row : FormLayout)
        Count = std::max(Count, static_cast<std::size_t>(Row.Name) + 1);
    return Count;
}();

// The button that Escape presses: the table's cancel button.
constexpr TControl CancelButton()
{
    for (const TLayoutRow& Row : FormLayout)
        if (Row.Cancel)
            return Row.Name;
    return TControl::None;
}

// The row of a control; null for TControl::None and TControl::Frm.
const TLayoutRow* FindLayoutRow(TControl Control);
const TLayoutRow& LayoutRow(TControl Control);

// The hint a control starts with: its fixed hint, and for a link label the fixed
// beginning followed by its address.
std::string InitialHint(const TLayoutRow& Row);

// A caption without its accelerator marks ("&Рабочий &ток, А" → "Рабочий ток, А").
std::string CaptionText(std::string_view Caption);

// The letters that Alt selects a control with (lower case as written).
std::vector<std::string> Accelerators(std::string_view Caption);

// Every tab stop of the window in the order Tab visits them: containers in their
// tab order, a group box's controls in its place; spinners are never stops.
std::vector<TControl> FormTabSequence();

// The controls created inside a parent, in creation order.
std::vector<TControl> ChildrenOf(TControl Parent);
