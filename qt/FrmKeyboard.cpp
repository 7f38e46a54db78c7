// The window's keyboard in one place: the cancel key, the second accelerator of the
// current's caption, context help, the decimal key filter of the load fields and
// Ctrl+C in the links' popup menu. The controls' own keys (Tab, the arrows in a
// radio group or in a spinner's edit, Escape in an open list) stay theirs.

#include "KorvelFrm.h"

#include "ComboBox.h"
#include "NumberText.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>

namespace
{
// The keys that carry the decimal point on an English or a Russian keyboard.
bool IsDecimalKey(const QString& Typed)
{
    static const QString DecimalKeys = QStringLiteral(",./БЮбю");
    return Typed.size() == 1 && DecimalKeys.contains(Typed[0]);
}
} // namespace

void TFrm::ConnectKeyboard()
{
    // Qt takes only the first "&" of a caption as its accelerator; the current's
    // caption marks two letters, so the second one ("т") gets a shortcut of its own.
    auto* SecondAccelerator = new QShortcut(QKeySequence(Qt::ALT | Qt::Key(0x0422)), this);
    connect(SecondAccelerator, &QShortcut::activated, EdtCurrent,
            [this] { EdtCurrent->setFocus(Qt::ShortcutFocusReason); });

    // Context help: the same help file as the Help button.
    auto* F1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(F1, &QShortcut::activated, this, &TFrm::BtnHelpClick);

    PppMn->installEventFilter(this);
    for (QWidget* Field : {static_cast<QWidget*>(EdtPower), static_cast<QWidget*>(EdtCurrent),
                           static_cast<QWidget*>(CmbBxVoltage), static_cast<QWidget*>(CmbBxPF)})
    {
        Field->installEventFilter(this);
        if (auto* Combo = qobject_cast<TComboBox*>(Field))
            Combo->lineEdit()->installEventFilter(this);
    }
}

// BtnClose is the cancel button. Escape reaches the window only when the focused
// control has no use for it: an open list or menu closes on it and keeps it.
void TFrm::keyPressEvent(QKeyEvent* Event)
{
    if (Event->matches(QKeySequence::Cancel))
    {
        BtnClose->click();
        return;
    }
    QWidget::keyPressEvent(Event);
}

bool TFrm::EdtKeyPress(QObject* Sender, const QKeyEvent& Key)
{
    constexpr auto Chords = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    if ((Key.modifiers() & Chords) != 0 || !IsDecimalKey(Key.text()))
        return false;
    auto* Edit = qobject_cast<QLineEdit*>(Sender);
    if (auto* Combo = qobject_cast<TComboBox*>(Sender))
        Edit = Combo->lineEdit();
    if (Edit == nullptr)
        return false;
    Edit->insert(QString::fromStdString(DecimalSeparator()));
    return true;
}

// Qt matches the shortcut of an item of a popup-only menu nowhere, so the menu hears
// it itself: Ctrl+C copies while the menu is open; closed, Ctrl+C keeps its usual
// meaning in the edits and never copies a caption that nobody sees.
bool TFrm::PppMnKeyPress(const QKeyEvent& Key)
{
    if (QKeySequence(Key.keyCombination()) != miCopy->shortcut())
        return false;
    PppMn->close();
    miCopy->trigger();
    return true;
}

bool TFrm::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(Watched, Event);
    const auto& Key = *static_cast<QKeyEvent*>(Event);
    if (Watched == PppMn)
        return PppMnKeyPress(Key);
    return EdtKeyPress(Watched, Key);
}
