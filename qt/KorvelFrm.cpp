/*
 * Joins the Qt controls to the rules: signals become calls on FRules, and the rules' requests come
 * back through the TFormView overrides. Both directions address a control by its TControl name,
 * which FControls maps to a widget and As casts to the expected class. The layout must exist
 * before the signals are wired, and both come before FormCreate, which starts the rules. Closing
 * the window ends the calculator while the widgets still live, and the destructor cuts the signals
 * before the child widgets go.
 */
#include "KorvelFrm.h"

#include "AccessibleNames.h"
#include "AutoSelect.h"
#include "CableCatalogue.h"
#include "CableListModel.h"
#include "ComboBox.h"
#include "DesktopOpen.h"
#include "Hint.h"
#include "LinkLabel.h"
#include "OpenableAddress.h"
#include "QtText.h"
#include "RadioGroup.h"
#include "UpDown.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QCursor>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QStatusBar>
#include <QUrl>

namespace
{
// Buttons other than left and right, such as Qt::BackButton, are reported as Middle.
TMouseButton ButtonOf(Qt::MouseButton Button)
{
    switch (Button)
    {
    case Qt::LeftButton:
        return TMouseButton::Left;
    case Qt::RightButton:
        return TMouseButton::Right;
    default:
        return TMouseButton::Middle;
    }
}
} // namespace

// FRules is constructed from *this before this body runs, while FControls is still all null, so
// controls can be asked for only from FormCreate on.
TFrm::TFrm(QWidget* Parent) : QWidget(Parent)
{
    CreateLayout();
    NameControlsForAccessibility(*this);
    SelectTextOnKeyboardFocus(*this);
    ConnectEvents();
    ConnectKeyboard();
    // If this throws, ~TFrm does not run; the QWidget base deletes the controls made so far.
    FRules.FormCreate(std::filesystem::path(CatalogueFileName));
    // The rules gave the edits their hints.
    DescribeSpinnersByTheirEdits(*this);
}

TFrm::~TFrm()
{
    // The controls die after this body and may still signal (a combo box's edit that
    // loses the focus as the window hides reports a choice); none of it may reach the
    // rules any more.
    disconnect(qApp, nullptr, this, nullptr);
    // The search is recursive, so inner widgets and the menu's action are covered too. The lambdas
    // are cut as well, because each was connected with this window as its context. The application
    // object is no child of the window and needs its own line above.
    for (const QObject* Control : findChildren<QObject*>())
        disconnect(Control, nullptr, this, nullptr);
}

void TFrm::closeEvent(QCloseEvent* Event)
{
    // Closing hides the window without necessarily deleting it, so a second close can come;
    // Calculator() is null by then and the teardown is skipped. The cast below gives null if the
    // brand list never received its own model.
    if (FRules.Calculator() != nullptr)
    {
        // The brand list shows the calculator's catalogue: it goes first.
        if (auto* Cables =
                dynamic_cast<TCableListModel*>(As<TComboBox>(TControl::CmbBxCable)->model()))
            Cables->Detach();
        FRules.FormClose();
        emit CalculatorDestroyed();
    }
    QWidget::closeEvent(Event);
}

// ---- User events to the rules -----------------------------------------------------

void TFrm::ConnectEvents()
{
    // This signal covers the whole application, so FocusChanged has to pick out this window's
    // widgets.
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget* /*Old*/, QWidget* Now) { FocusChanged(Now); });
    for (const TLayoutRow& Row : FormLayout)
        ConnectControl(Row);
    // The menu item is an action, not a widget: it has no entry in FControls and ConnectControl
    // passes its row over.
    connect(miCopy, &QAction::triggered, this, [this] { FRules.Clicked(TControl::miCopy); });
}

void TFrm::ConnectControl(const TLayoutRow& Row)
{
    const TControl Name = Row.Name;
    // Name is captured by value because the handler runs long after this call has returned.
    const auto Changed = [this, Name] { FRules.Changed(Name); };
    QWidget* Control = Widget(Name);
    // The static casts rely on CreateControl making exactly these classes for these kinds; a
    // change there must be repeated here.
    switch (Row.Kind)
    {
    case TControlKind::Edit:
        // The user's typing only; the rules' own writes never come back.
        connect(static_cast<QLineEdit*>(Control), &QLineEdit::textEdited, this, Changed);
        break;
    case TControlKind::ComboBox:
    case TControlKind::DropDownList:
    case TControlKind::OwnerDrawList:
        connect(static_cast<TComboBox*>(Control), &TComboBox::Change, this, Changed);
        break;
    case TControlKind::RadioGroup:
        connect(static_cast<TRadioGroup*>(Control), &TRadioGroup::Click, this, Changed);
        break;
    case TControlKind::CheckBox:
        connect(static_cast<QCheckBox*>(Control), &QCheckBox::clicked, this, Changed);
        break;
    case TControlKind::PushButton:
        connect(static_cast<QPushButton*>(Control), &QPushButton::clicked, this,
                [this, Name] { FRules.Clicked(Name); });
        break;
    case TControlKind::LinkLabel:
        connect(static_cast<TLinkLabel*>(Control), &TLinkLabel::Click, this,
                [this, Name] { FRules.Clicked(Name); });
        // A plain left click reaches the rules twice: MouseDown with Left at the press, then
        // Clicked at the release.
        connect(static_cast<TLinkLabel*>(Control), &TLinkLabel::MouseDown, this,
                [this, Name](Qt::MouseButton Button) { FRules.MouseDown(Name, ButtonOf(Button)); });
        break;
    case TControlKind::UpDown:
        connect(static_cast<TUpDown*>(Control), &TUpDown::Step, this,
                [this, Name](int Delta) { FRules.Stepped(Name, Delta); });
        break;
    default:
        break;
    }
}

void TFrm::FocusChanged(QWidget* Now)
{
    // Now is null when the focus leaves the application, and a message box is a window of its own.
    if (Now == nullptr || Now->window() != this)
        return;
    FRules.Entered(ControlOf(Now));
}

// The named control a widget belongs to: a radio button to its group, the line edit
// inside an editable combo box to the box.
TControl TFrm::ControlOf(const QWidget* Widget) const
{
    // Climbs outwards, so a control inside a group box is found before the box. The window itself
    // gives None. Menu rows have null entries and match nothing.
    for (; Widget != nullptr && Widget != this; Widget = Widget->parentWidget())
        for (const TLayoutRow& Row : FormLayout)
            if (this->Widget(Row.Name) == Widget)
                return Row.Name;
    return TControl::None;
}

// ---- What the rules ask -----------------------------------------------------------

std::string TFrm::Text(TControl Control) const
{
    if (auto* Edit = As<QLineEdit>(Control))
        return Edit->text().toStdString();
    if (auto* Combo = As<TComboBox>(Control))
        return Combo->currentText().toStdString();
    return {};
}

void TFrm::SetText(TControl Control, std::string_view Text)
{
    if (auto* Edit = As<QLineEdit>(Control))
        Edit->setText(Utf8(Text));
    else if (auto* Combo = As<TComboBox>(Control))
        Combo->SetText(Utf8(Text));
}

int TFrm::ItemIndex(TControl Control) const
{
    if (auto* Group = As<TRadioGroup>(Control))
        return Group->ItemIndex();
    if (auto* Combo = As<TComboBox>(Control))
        return Combo->currentIndex();
    // The same value as for a list with nothing selected, so callers cannot tell the two apart.
    return -1;
}

void TFrm::SetItemIndex(TControl Control, int Index)
{
    // An index outside the radio group's range, such as -1, unchecks its current button.
    if (auto* Group = As<TRadioGroup>(Control))
        Group->SetItemIndex(Index);
    else if (auto* Combo = As<TComboBox>(Control))
        Combo->SetItemIndex(Index);
}

void TFrm::ReplaceItems(TControl Control, std::span<const std::string> Items)
{
    auto* Combo = As<TComboBox>(Control);
    if (Combo == nullptr)
        return;
    if (Control == TControl::CmbBxCable)
    {
        // A catalogue may hold thousands of brands: a model over them, not one item each.
        Combo->setModel(new TCableListModel(Items, Combo));
        // QComboBox selects an item by itself when it is given a filled model; this leaves no
        // brand chosen.
        Combo->SetItemIndex(-1);
        return;
    }
    QStringList Texts;
    Texts.reserve(static_cast<qsizetype>(Items.size()));
    for (const std::string& Item : Items)
        Texts.append(Utf8(Item));
    Combo->SetItems(Texts);
}

bool TFrm::Checked(TControl Control) const
{
    const auto* Box = As<QCheckBox>(Control);
    return Box != nullptr && Box->isChecked();
}

void TFrm::SetChecked(TControl Control, bool IsChecked)
{
    if (auto* Box = As<QCheckBox>(Control))
        Box->setChecked(IsChecked);
}

void TFrm::SetEnabled(TControl Control, bool Enabled)
{
    // Control must name a created widget; PppMn and miCopy have none here.
    Widget(Control)->setEnabled(Enabled);
}

// The leading :: is needed: a plain SetHint would find this member instead of the free function.
void TFrm::SetHint(TControl Control, std::string_view Hint)
{
    ::SetHint(*Widget(Control), Utf8(Hint));
}

void TFrm::SetStatusText(std::string_view Text)
{
    auto* StatusBar = As<QStatusBar>(TControl::SttsBr);
    if (Text.empty())
        StatusBar->clearMessage();
    else
        StatusBar->showMessage(Utf8(Text));
}

void TFrm::ShowPopupMenu()
{
    // popup() returns at once, unlike exec(); the choice arrives later through miCopy's triggered
    // signal.
    PppMn->popup(QCursor::pos());
}

void TFrm::CloseWindow()
{
    // closeEvent runs inside this call, so when the rules resume their calculator may already be
    // gone.
    close();
}

std::filesystem::path TFrm::ExecutableDirectory() const
{
    return std::filesystem::path(QCoreApplication::applicationDirPath().toStdU16String());
}

// The desktop chooses a program by the file's name, and knows ".hlp" as another format:
// the browser gets a copy named ".html" in the user's own cache.
void TFrm::OpenHtmlPage(const std::filesystem::path& Page, std::function<void()> Failed)
{
    const QFileInfo File(QString::fromStdU16String(Page.u16string()));
    const QDir Cache(QStandardPaths::writableLocation(QStandardPaths::CacheLocation));
    // Only the last suffix is replaced: "a.b.hlp" becomes "a.b.html".
    const QString Copy = Cache.filePath(File.completeBaseName() + QStringLiteral(".html"));
    // The steps run in order and stop at the first failure, in which case the original page is
    // opened. An older copy is removed first because QFile::copy does not overwrite.
    const bool Copied = File.exists() && Cache.mkpath(QStringLiteral(".")) &&
                        (!QFile::exists(Copy) || QFile::remove(Copy)) &&
                        QFile::copy(File.filePath(), Copy);
    OpenWithDesktop(this, Copied ? Copy : File.filePath(), Failed);
}

void TFrm::ShowError(std::string_view Title, std::string_view Text)
{
    // Returns only when the user has dismissed the box; other events are still handled meanwhile.
    QMessageBox::critical(this, Utf8(Title), Utf8(Text));
}

void TFrm::OpenAddress(std::string_view Address)
{
    QDesktopServices::openUrl(QUrl(Utf8(OpenableAddress(Address))));
}

void TFrm::CopyToClipboard(std::string_view Text)
{
    QGuiApplication::clipboard()->setText(Utf8(Text));
}
