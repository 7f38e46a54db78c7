/*
 * Builds a window of widgets from the layout table, passes what the user does in it to FRules and
 * carries out what FRules asks through the TJournalView overrides. The table is walked once to
 * create the widgets and again to place them, and FControls, indexed by the control's enum value,
 * is the state the steps share. Widgets therefore have to exist before they are placed, connected
 * or written to. Texts arrive as UTF-8 and paths as std::filesystem paths, and both are converted
 * here at the border with Qt.
 */
#include "JournalWindow.h"

#include "FailureListModel.h"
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
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>
#include <QUrl>

namespace
{

using enum TJournalControl;

// A dialog's filter as Qt reads one: the shown text, then the patterns in parentheses,
// separated by blanks and also in capitals (names on Linux are case-sensitive). Qt hides
// that last part and shows the text as it is.
QString QtFilter(const TFileFilter& Filter)
{
    // Patterns holding only "*.csv" under the text "Tables" give "Tables (*.csv *.CSV)".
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
    // The minimum is taken in size_t before the cast, so 3000000000 becomes 2147483647 instead of
    // a negative int.
    return static_cast<int>(std::min<std::size_t>(Value, std::numeric_limits<int>::max()));
}

// Room on either side of a button's caption, as a dialog's buttons have it.
QPushButton* CreateButton(const QString& Caption, QWidget* Parent)
{
    auto* Button = new QPushButton(Caption, Parent);
    // Measured from the caption given at creation; a later SetText does not recompute this
    // minimum.
    Button->setMinimumWidth(Button->sizeHint().width() +
                            2 * Button->fontMetrics().averageCharWidth());
    return Button;
}

// Rows chosen whole, read only; a message is read whole, over as many lines as it takes.
QTableView* CreateFailureList(QWidget* Parent)
{
    auto* List = new QTableView(Parent);
    // setModel takes no ownership, so the list is also made the model's parent and deletes it.
    // SetFailures casts the model back to TFailureListModel, so the type must change in both
    // places.
    List->setModel(new TFailureListModel(List));
    List->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    List->horizontalHeader()->setStretchLastSection(true);
    List->horizontalHeader()->setHighlightSections(false);
    List->verticalHeader()->hide();
    // Rows of one line of text each, unless fitted to their messages.
    List->verticalHeader()->setDefaultSectionSize(List->fontMetrics().lineSpacing() + 6);
    List->setSelectionBehavior(QAbstractItemView::SelectRows);
    List->setSelectionMode(QAbstractItemView::SingleSelection);
    List->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the list for the next control instead of moving from cell to cell, as the tab
    // order set in PlaceControls needs.
    List->setTabKeyNavigation(false);
    List->setShowGrid(false);
    List->setWordWrap(true);
    List->setTextElideMode(Qt::ElideNone);
    return List;
}

} // namespace

// FWorker is declared before FRules, so it exists when FRules receives it and outlives it on
// destruction. FControls holds only nulls until CreateControls has run; Start comes last so that
// whatever it asks of the view finds its widget.
TJournalWindow::TJournalWindow(QWidget* Parent)
    : QWidget(Parent), FRules(*this, FWorker, CatalogueSearchPlaces)
{
    setWindowTitle(Utf8(JournalWindowTitle));
    CreateControls();
    PlaceControls();
    ConnectEvents();
    ConnectKeyboard();
    // Every dropped file is let through here; whether it is a usable journal is left to
    // FRules.Open.
    new TFileDrop(
        *this, [](const std::filesystem::path&) { return true; },
        [this](const std::filesystem::path& File) { FRules.Open(File); });
    resize(JournalWindowWidth, JournalWindowHeight);
    FRules.Start();
}

// A window destroyed without being closed gets no closeEvent, so the rules are told here too,
// while the child widgets and the worker still exist. After an ordinary close this is a further
// call, which Closing has to bear.
TJournalWindow::~TJournalWindow()
{
    FRules.Closing();
}

// The switch has no default and Control starts as null, so a new TJournalControlKind needs its own
// case here.
QWidget* TJournalWindow::CreateControl(const TJournalControlInfo& Info)
{
    const QString Caption = Utf8(Info.Caption);
    QWidget* Control = nullptr;
    switch (Info.Kind)
    {
    case TJournalControlKind::Label:
    {
        auto* Label = new QLabel(Caption, this);
        // Plain text keeps a "<" in a message or file name from being read as markup.
        Label->setTextFormat(Qt::PlainText);
        // Only a label spanning several columns wraps; a caption in a single column keeps its full
        // width on one line.
        Label->setWordWrap(Info.ColumnSpan > 1);
        Label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        Control = Label;
        break;
    }
    case TJournalControlKind::Button:
        Control = CreateButton(Caption, this);
        break;
    case TJournalControlKind::Progress:
        Control = new QProgressBar(this);
        break;
    case TJournalControlKind::List:
        Control = CreateFailureList(this);
        break;
    case TJournalControlKind::Edit:
    {
        auto* Edit = new QLineEdit(this);
        Edit->setPlaceholderText(QStringLiteral("0"));
        // A few digits: the field stays short at the left of its cell.
        Edit->setMaximumWidth(Edit->fontMetrics().horizontalAdvance(QStringLiteral("000000000")));
        Control = Edit;
        break;
    }
    }
    if (!Info.AccessibleName.empty())
        Control->setAccessibleName(Utf8(Info.AccessibleName));
    return Control;
}

// Widget returns null for a control that the table lacks, so each control used by name in this
// class needs its row there. The buddies are set after the loop because both label and partner
// must exist by then.
void TJournalWindow::CreateControls()
{
    for (const TJournalControlInfo& Info : JournalWindowLayout())
        FControls[static_cast<std::size_t>(Info.Control)] = CreateControl(Info);
    // The buddy underlines the label's letter; the key itself is the accelerators'.
    qobject_cast<QLabel*>(Widget(FailuresCaption))->setBuddy(Widget(Failures));
    qobject_cast<QLabel*>(Widget(AllowanceCaption))->setBuddy(Widget(Allowance));
}

void TJournalWindow::PlaceControls()
{
    auto* Grid = new QGridLayout;
    auto* Buttons = new QHBoxLayout;
    Buttons->addStretch();
    for (const TJournalControlInfo& Info : JournalWindowLayout())
    {
        // Controls of the button row go into their own box, pushed right by the stretch added
        // first and kept in table order. That box then fills the row across all the grid's
        // columns.
        if (Info.Row == JournalButtonRow)
            Buttons->addWidget(Widget(Info.Control));
        else
            Grid->addWidget(Widget(Info.Control), Info.Row, Info.Column, 1, Info.ColumnSpan,
                            Info.Kind == TJournalControlKind::Edit ? Qt::AlignLeft
                                                                   : Qt::Alignment());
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
        // Linked pair by pair: controls A, B, C in the table give setTabOrder(A, B), then
        // setTabOrder(B, C).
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
        // Clicked is captured by value because the connection outlives this call.
        connect(qobject_cast<QPushButton*>(Widget(Control)), &QPushButton::clicked, this,
                [this, Clicked] { (FRules.*Clicked)(); });
    };
    Button(OpenButton, &TJournalRules::OpenClicked);
    Button(CatalogueButton, &TJournalRules::CatalogueClicked);
    Button(LoadsButton, &TJournalRules::LoadsClicked);
    Button(CancelButton, &TJournalRules::CancelClicked);
    Button(ReportButton, &TJournalRules::ReportClicked);
    Button(DiagramButton, &TJournalRules::DiagramClicked);
    Button(SaveButton, &TJournalRules::SaveClicked);
    Button(CloseButton, &TJournalRules::CloseClicked);
    // textChanged also fires when SetText changes this edit, so the rules hear their own writes to
    // it as well as the user's typing.
    connect(qobject_cast<QLineEdit*>(Widget(Allowance)), &QLineEdit::textChanged, this,
            [this](const QString& Text) { FRules.AllowanceChanged(Text.toStdString()); });
    // Enter or a double-click.
    connect(qobject_cast<QTableView*>(Widget(Failures)), &QTableView::activated, this,
            [this](const QModelIndex& Index)
            { FRules.FailureChosen(static_cast<std::size_t>(Index.row())); });
    // Escape does what the close button does, not what CancelButton does, whichever control of the
    // window has the focus.
    auto* Escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(Escape, &QShortcut::activated, this, [this] { FRules.CloseClicked(); });
}

// The event is accepted whatever the rules do in Closing, so they cannot keep the window open from
// there.
void TJournalWindow::closeEvent(QCloseEvent* Event)
{
    FRules.Closing();
    Event->accept();
}

// The casts find the widget's real kind; for the list and the progress bar none fits and the text
// is dropped silently.
void TJournalWindow::SetText(TJournalControl Control, std::string_view Text)
{
    if (auto* Label = qobject_cast<QLabel*>(Widget(Control)))
        Label->setText(Utf8(Text));
    else if (auto* Button = qobject_cast<QPushButton*>(Widget(Control)))
        Button->setText(Utf8(Text));
    else if (auto* Edit = qobject_cast<QLineEdit*>(Widget(Control)))
        Edit->setText(Utf8(Text));
}

void TJournalWindow::SetEnabled(TJournalControl Control, bool Enabled)
{
    Widget(Control)->setEnabled(Enabled);
}

void TJournalWindow::SetProgress(std::size_t Done, std::size_t Total)
{
    auto* Bar = qobject_cast<QProgressBar*>(Widget(Progress));
    // The range goes first because QProgressBar ignores a value outside its current range: with 0
    // to 100 still set, a Done of 150 out of 200 would be lost.
    Bar->setRange(0, ProgressValue(Total)); // 0 to 0: busy
    Bar->setValue(ProgressValue(Done));
}

// Fitting every row's height to its wrapped message costs a text layout a row: done for
// a list that a person reads through; a longer one keeps rows of one line, each message
// whole in its tooltip and in the line's details.
constexpr int FittedRows = 500;

// The rows must be in the model before anything is measured. 500 rows are still fitted, 501 are
// not, and wrapping and eliding are set on each call because the previous list may have been of
// the other size.
void TJournalWindow::SetFailures(std::span<const TFailureRow> Rows)
{
    auto* List = qobject_cast<QTableView*>(Widget(Failures));
    static_cast<TFailureListModel*>(List->model())->SetRows(Rows);
    const bool Fitted = Rows.size() <= FittedRows;
    List->setWordWrap(Fitted);
    List->setTextElideMode(Fitted ? Qt::ElideNone : Qt::ElideRight);
    // The last column is left out since it stretches over the remaining width; of three columns, 0
    // and 1 are resized.
    for (int Column = 0; Column + 1 < List->model()->columnCount(); ++Column)
        List->resizeColumnToContents(Column);
    // Heights come after widths, as the number of wrapped lines depends on the column's width.
    if (Fitted)
        List->resizeRowsToContents();
    // Making the first row current does not emit activated, so FailureChosen is not called by
    // this.
    if (!Rows.empty())
        List->setCurrentIndex(List->model()->index(0, 0));
}

// Returns only when the user has dismissed the box. Its own event loop runs meanwhile, so actions
// queued by Post can run before this call ends.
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
    // Qt returns an empty name when the user cancels; the rules get nullopt for it.
    if (File.isEmpty())
        return std::nullopt;
    return StdPath(File);
}

std::optional<std::filesystem::path>
TJournalWindow::AskSaveFile(std::string_view Title, const TFileFilter& Filter,
                            const std::filesystem::path& Proposed)
{
    // DialogOptions leaves Qt's question before overwriting an existing file in force. The filter
    // chosen is not reported back and no suffix is added here.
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
    // close() delivers closeEvent at once, so FRules.Closing runs before this returns, even when
    // the rules themselves made the call.
    close();
}

void TJournalWindow::Post(std::function<void()> Action)
{
    // Queued even when called on the window's own thread: Action runs later from that thread's
    // event loop, not inside this call. Actions still waiting when the window is destroyed are
    // discarded.
    QMetaObject::invokeMethod(this, std::move(Action), Qt::QueuedConnection);
}
