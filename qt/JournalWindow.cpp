#include "JournalWindow.h"

#include "JournalDrop.h"
#include "JournalTexts.h"
#include "ProgramPlaces.h"
#include "QtPath.h"
#include "QtText.h"

#include <algorithm>
#include <limits>

#include <QCloseEvent>
#include <QDesktopServices>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QTreeWidget>
#include <QUrl>

namespace
{

using enum TJournalControl;

// A dialog's filter as Qt reads one: the shown text, then the patterns in parentheses,
// separated by blanks and also in capitals (names on Linux are case-sensitive). Qt hides
// that last part and shows the text as it is.
QString QtFilter(const TFileFilter& Filter)
{
    QStringList Patterns;
    for (const std::string_view Pattern : Filter.Patterns)
    {
        Patterns << Utf8(Pattern) << Utf8(Pattern).toUpper();
    }
    return Utf8(Filter.Text) + QStringLiteral(" (") + Patterns.join(u' ') + u')';
}

constexpr QFileDialog::Options DialogOptions = QFileDialog::HideNameFilterDetails;

// The progress bar takes int; a journal's rows may be more.
int ProgressValue(std::size_t Value)
{
    return static_cast<int>(std::min<std::size_t>(Value, std::numeric_limits<int>::max()));
}

} // namespace

TJournalWindow::TJournalWindow(QWidget* Parent)
    : QWidget(Parent), FRules(*this, FWorker, CatalogueSearchPlaces)
{
    setWindowTitle(Utf8(JournalWindowTitle));
    CreateControls();
    PlaceControls();
    ConnectEvents();
    new TFileDrop(
        *this, [](const std::filesystem::path&) { return true; },
        [this](const std::filesystem::path& File) { FRules.Open(File); });
    resize(JournalWindowWidth, JournalWindowHeight);
    FRules.Start();
}

TJournalWindow::~TJournalWindow()
{
    FRules.Closing();
}

QWidget* TJournalWindow::CreateControl(const TJournalControlInfo& Info)
{
    const QString Caption = Utf8(Info.Caption);
    QWidget* Control = nullptr;
    switch (Info.Kind)
    {
    case TJournalControlKind::Label:
    {
        auto* Label = new QLabel(Caption, this);
        Label->setTextFormat(Qt::PlainText);
        Label->setWordWrap(Info.ColumnSpan > 1);
        Label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        Control = Label;
        break;
    }
    case TJournalControlKind::Button:
        Control = new QPushButton(Caption, this);
        break;
    case TJournalControlKind::Progress:
        Control = new QProgressBar(this);
        break;
    case TJournalControlKind::List:
    {
        auto* List = new QTreeWidget(this);
        QStringList Headers;
        for (const std::string_view Column : FailureColumns)
            Headers << Utf8(Column);
        List->setHeaderLabels(Headers);
        List->setRootIsDecorated(false);
        List->setUniformRowHeights(true);
        List->setAllColumnsShowFocus(true);
        Control = List;
        break;
    }
    }
    if (!Info.AccessibleName.empty())
        Control->setAccessibleName(Utf8(Info.AccessibleName));
    return Control;
}

void TJournalWindow::CreateControls()
{
    for (const TJournalControlInfo& Info : JournalWindowLayout())
        FControls[static_cast<std::size_t>(Info.Control)] = CreateControl(Info);
    // A label's accelerator gives the focus to the list it names.
    qobject_cast<QLabel*>(Widget(FailuresCaption))->setBuddy(Widget(Failures));
}

void TJournalWindow::PlaceControls()
{
    auto* Grid = new QGridLayout;
    auto* Buttons = new QHBoxLayout;
    Buttons->addStretch();
    for (const TJournalControlInfo& Info : JournalWindowLayout())
    {
        if (Info.Row == JournalButtonRow)
            Buttons->addWidget(Widget(Info.Control));
        else
            Grid->addWidget(Widget(Info.Control), Info.Row, Info.Column, 1, Info.ColumnSpan);
    }
    Grid->setColumnStretch(1, 1);
    Grid->setRowStretch(JournalStretchRow, 1);
    Grid->addLayout(Buttons, JournalButtonRow, 0, 1, JournalGridColumns);
    setLayout(Grid);
    // The table's order is the reading order, and so the order of Tab.
    QWidget* Previous = nullptr;
    for (const TJournalControlInfo& Info : JournalWindowLayout())
    {
        QWidget* Control = Widget(Info.Control);
        if (Info.Kind == TJournalControlKind::Label)
            continue;
        if (Previous != nullptr)
            setTabOrder(Previous, Control);
        Previous = Control;
    }
    Widget(OpenButton)->setFocus();
}

void TJournalWindow::ConnectEvents()
{
    const auto Button = [this](TJournalControl Control, void (TJournalRules::*Clicked)())
    {
        connect(qobject_cast<QPushButton*>(Widget(Control)), &QPushButton::clicked, this,
                [this, Clicked] { (FRules.*Clicked)(); });
    };
    Button(OpenButton, &TJournalRules::OpenClicked);
    Button(CatalogueButton, &TJournalRules::CatalogueClicked);
    Button(CancelButton, &TJournalRules::CancelClicked);
    Button(ReportButton, &TJournalRules::ReportClicked);
    Button(SaveButton, &TJournalRules::SaveClicked);
    Button(CloseButton, &TJournalRules::CloseClicked);
    auto* List = qobject_cast<QTreeWidget*>(Widget(Failures));
    // Enter or a double-click.
    connect(List, &QTreeWidget::itemActivated, this,
            [this, List](QTreeWidgetItem* Item)
            { FRules.FailureChosen(static_cast<std::size_t>(List->indexOfTopLevelItem(Item))); });
    auto* Escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(Escape, &QShortcut::activated, this, [this] { FRules.CloseClicked(); });
}

void TJournalWindow::closeEvent(QCloseEvent* Event)
{
    FRules.Closing();
    Event->accept();
}

void TJournalWindow::SetText(TJournalControl Control, std::string_view Text)
{
    if (auto* Label = qobject_cast<QLabel*>(Widget(Control)))
        Label->setText(Utf8(Text));
    else if (auto* Button = qobject_cast<QPushButton*>(Widget(Control)))
        Button->setText(Utf8(Text));
}

void TJournalWindow::SetEnabled(TJournalControl Control, bool Enabled)
{
    Widget(Control)->setEnabled(Enabled);
}

void TJournalWindow::SetProgress(std::size_t Done, std::size_t Total)
{
    auto* Bar = qobject_cast<QProgressBar*>(Widget(Progress));
    Bar->setRange(0, ProgressValue(Total)); // 0 to 0: busy
    Bar->setValue(ProgressValue(Done));
}

void TJournalWindow::SetFailures(std::span<const TFailureRow> Rows)
{
    auto* List = qobject_cast<QTreeWidget*>(Widget(Failures));
    List->clear();
    QList<QTreeWidgetItem*> Items;
    Items.reserve(static_cast<qsizetype>(Rows.size()));
    for (const TFailureRow& Row : Rows)
    {
        QStringList Texts;
        for (const std::string& Text : Row)
            Texts << Utf8(Text);
        auto* Item = new QTreeWidgetItem(Texts);
        Item->setToolTip(3, Texts[3]);
        Items << Item;
    }
    List->addTopLevelItems(Items);
    for (int Column = 0; Column + 1 < List->columnCount(); ++Column)
        List->resizeColumnToContents(Column);
    if (!Items.isEmpty())
        List->setCurrentItem(Items.front());
}

void TJournalWindow::ShowMessage(std::string_view Title, std::string_view Text, TMessageKind Kind)
{
    if (Kind == TMessageKind::Error)
        QMessageBox::critical(this, Utf8(Title), Utf8(Text));
    else
        QMessageBox::information(this, Utf8(Title), Utf8(Text));
}

std::optional<std::filesystem::path> TJournalWindow::AskOpenFile(std::string_view Title,
                                                                 const TFileFilter& Filter)
{
    const QString File = QFileDialog::getOpenFileName(this, Utf8(Title), {}, QtFilter(Filter),
                                                      nullptr, DialogOptions);
    if (File.isEmpty())
        return std::nullopt;
    return StdPath(File);
}

std::optional<std::filesystem::path>
TJournalWindow::AskSaveFile(std::string_view Title, const TFileFilter& Filter,
                            const std::filesystem::path& Proposed)
{
    const QString File = QFileDialog::getSaveFileName(this, Utf8(Title), QtPath(Proposed),
                                                      QtFilter(Filter), nullptr, DialogOptions);
    if (File.isEmpty())
        return std::nullopt;
    return StdPath(File);
}

void TJournalWindow::OpenFile(const std::filesystem::path& File)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(QtPath(File)));
}

void TJournalWindow::CloseWindow()
{
    close();
}

void TJournalWindow::Post(std::function<void()> Action)
{
    QMetaObject::invokeMethod(this, std::move(Action), Qt::QueuedConnection);
}
