// The window's controls, created from the layout table: kind, parent, creation order,
// caption, geometry, fonts, fixed list items, tab sequence and which hints show.

#include "KorvelFrm.h"

#include "ComboBox.h"
#include "Hint.h"
#include "LinkLabel.h"
#include "QtText.h"
#include "RadioGroup.h"
#include "UpDown.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStatusBar>

namespace
{
// Liberation Sans (or Arial, its metric twin) renders Cyrillic and keeps the captions
// within the room the layout gives them at the layout's height.
QFont WindowFont()
{
    QFont Font;
    Font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    Font.setPixelSize(FormWindow.FontPixelHeight);
    return Font;
}

void ApplyFont(QWidget* Control, TFontStyle Style)
{
    QFont Font = Control->font();
    switch (Style)
    {
    case TFontStyle::Normal:
        return;
    case TFontStyle::Underlined:
        Font.setUnderline(true);
        break;
    case TFontStyle::Superscript:
        Font.setPixelSize(FormWindow.SuperscriptPixelHeight);
        break;
    case TFontStyle::Condensed:
        Font.setStretch(FormWindow.CondensedStretch);
        break;
    }
    Control->setFont(Font);
}

Qt::Alignment AlignmentOf(TTextAlign Align)
{
    switch (Align)
    {
    case TTextAlign::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    case TTextAlign::Bottom:
        return Qt::AlignLeft | Qt::AlignBottom;
    case TTextAlign::Top:
        return Qt::AlignLeft | Qt::AlignTop;
    case TTextAlign::Left:
        break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

void Place(QWidget* Control, const TBounds& Bounds)
{
    const bool InGroup = qobject_cast<QGroupBox*>(Control->parentWidget()) != nullptr;
    const QPoint Origin = InGroup ? QPoint(GroupFrame.Left, GroupFrame.Top) : QPoint{};
    Control->setGeometry(Origin.x() + Bounds.Left, Origin.y() + Bounds.Top, Bounds.Width,
                         Bounds.Height);
}

QStringList ItemTexts(std::span<const std::string_view> Items)
{
    QStringList Texts;
    for (const std::string_view Item : Items)
        Texts.append(Utf8(Item));
    return Texts;
}

TComboBox* MakeCombo(QWidget* Parent, TComboBox::TStyle Style, const QStringList& Items)
{
    auto* Combo = new TComboBox(Parent, Style);
    Combo->addItems(Items);
    Combo->setCurrentIndex(-1);
    return Combo;
}

QLabel* MakeLabel(QLabel* Label, const TLayoutRow& Row)
{
    Label->setAlignment(AlignmentOf(Row.Align));
    if (Row.Kind == TControlKind::LinkLabel)
    {
        Label->setCursor(Qt::PointingHandCursor);
        Label->setTextFormat(Qt::PlainText);
    }
    return Label;
}
} // namespace

void TFrm::CreateLayout()
{
    setObjectName(QStringLiteral("Frm"));
    setWindowTitle(Utf8(FormWindow.Caption));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(FormWindow.ClientWidth, FormWindow.ClientHeight);
    move(screen()->availableGeometry().center() - rect().center());
    setFont(WindowFont());
    FControls[static_cast<std::size_t>(TControl::Frm)] = this;

    for (const TLayoutRow& Row : FormLayout)
    {
        if (Row.Kind == TControlKind::PopupMenu || Row.Kind == TControlKind::MenuItem)
            continue;
        QWidget* Control = CreateControl(Row);
        Control->setObjectName(Utf8(Row.ObjectName));
        ApplyFont(Control, Row.Font);
        Place(Control, Row.Bounds);
        FControls[static_cast<std::size_t>(Row.Name)] = Control;
        if (Row.FollowsText != TControl::None)
            FollowText(Row);
        SetBuddies(Row.Name);
    }
    CreatePopupMenu();
    SetTabSequence();
    SetShowHints();
    Widget(FormWindow.ActiveControl)->setFocus();
}

QWidget* TFrm::CreateControl(const TLayoutRow& Row)
{
    QWidget* const Parent = Widget(Row.Parent);
    const QString Caption = Utf8(Row.Caption);
    switch (Row.Kind)
    {
    case TControlKind::Label:
        return MakeLabel(new QLabel(Caption, Parent), Row);
    case TControlKind::LinkLabel:
        return MakeLabel(new TLinkLabel(Caption, Parent), Row);
    case TControlKind::GroupBox:
        return new QGroupBox(Caption, Parent);
    case TControlKind::Edit:
        return new QLineEdit(Caption, Parent);
    case TControlKind::ComboBox:
        return MakeCombo(Parent, TComboBox::csDropDown, ItemTexts(Row.Items));
    case TControlKind::DropDownList:
    case TControlKind::OwnerDrawList:
        return MakeCombo(Parent, TComboBox::csDropDownList, ItemTexts(Row.Items));
    case TControlKind::RadioGroup:
    {
        auto* Group = new TRadioGroup(Parent, Caption, ItemTexts(Row.Items));
        if (Row.ItemIndex >= 0)
            Group->SetItemIndex(Row.ItemIndex);
        return Group;
    }
    case TControlKind::CheckBox:
        return new QCheckBox(Caption, Parent);
    case TControlKind::UpDown:
        return new TUpDown(Parent, As<QLineEdit>(Row.Associate));
    case TControlKind::PushButton:
    {
        auto* Button = new QPushButton(Caption, Parent);
        Button->setAutoDefault(false);
        return Button;
    }
    case TControlKind::StatusBar:
    {
        auto* StatusBar = new QStatusBar(Parent);
        StatusBar->setSizeGripEnabled(false);
        return StatusBar;
    }
    case TControlKind::PopupMenu:
    case TControlKind::MenuItem:
        break;
    }
    return nullptr;
}

// A label that reads on from another's text starts where that text ends in the window's
// font, which is not the font the layout was drawn with.
void TFrm::FollowText(const TLayoutRow& Row)
{
    const TLayoutRow& Base = LayoutRow(Row.FollowsText);
    const QWidget* BaseLabel = Widget(Base.Name);
    const QFontMetrics Metrics = BaseLabel->fontMetrics();
    int Left = BaseLabel->x() + Metrics.horizontalAdvance(Utf8(CaptionText(Base.Caption)));
    if (Row.SpaceBefore)
        Left += Metrics.horizontalAdvance(QLatin1Char(' '));
    QWidget* Label = Widget(Row.Name);
    Label->move(Left, Label->y());
}

void TFrm::CreatePopupMenu()
{
    const TLayoutRow& Item = LayoutRow(TControl::miCopy);
    PppMn = new QMenu(this);
    PppMn->setObjectName(Utf8(LayoutRow(TControl::PppMn).ObjectName));
    miCopy = new QAction(Utf8(Item.Caption), PppMn);
    miCopy->setObjectName(Utf8(Item.ObjectName));
    miCopy->setShortcut(QKeySequence(Utf8(Item.Shortcut)));
    PppMn->addAction(miCopy);
}

// A label's accelerator is registered when it gets its control, and where two
// captions share a letter the one registered first wins: so each label gets its control
// as soon as that exists, in the layout's order.
void TFrm::SetBuddies(TControl Created)
{
    for (const TLayoutRow& Row : FormLayout)
        if (auto* Label = As<QLabel>(Row.Name); Label != nullptr && Row.Associate == Created)
            Label->setBuddy(Widget(Created));
}

// A radio group is one stop of the tab sequence: its buttons are chained in a row.
void TFrm::SetTabSequence()
{
    QList<QWidget*> Sequence;
    for (const TControl Control : FormTabSequence())
    {
        if (auto* Group = As<TRadioGroup>(Control))
        {
            for (int Index = 0; Index < Group->ItemCount(); ++Index)
                Sequence.append(Group->Item(Index));
            continue;
        }
        Sequence.append(Widget(Control));
    }
    for (qsizetype Index = 1; Index < Sequence.size(); ++Index)
        setTabOrder(Sequence[Index - 1], Sequence[Index]);
}

// The hints themselves are the rules' to set, at start-up.
void TFrm::SetShowHints()
{
    for (const TLayoutRow& Row : FormLayout)
        if (QWidget* Control = Widget(Row.Name))
            SetShowHint(*Control, Row.ShowHint);
}
