// The window's keyboard in one place: context help, the cancel key, Alt with a letter
// (where the form's accelerators say; Qt's own mnemonics never see the key), the decimal
// key filter of the load fields and Ctrl+C in the links' popup menu. The controls' own
// keys (Tab, the arrows in a radio group or in a spinner's edit, Escape in an open list)
// stay theirs.

#include "KorvelFrm.h"

#include "AltKeys.h"
#include "ComboBox.h"
#include "FormAccelerators.h"
#include "QtText.h"
#include "RadioGroup.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>

void TFrm::ConnectKeyboard()
{
    // Context help: the same help file as the Help button.
    auto* F1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(F1, &QShortcut::activated, this, [this] { FRules.Clicked(FormWindow.HelpButton); });

    // Every key pressed in the window passes here first: Alt with a letter, and the
    // characters typed into the edits and combo boxes for the rules' filter (a box has
    // the focus and passes keys on to its edit: both may see them).
    for (QWidget* Control : findChildren<QWidget*>())
        if (Control->focusPolicy() != Qt::NoFocus || qobject_cast<QLineEdit*>(Control) != nullptr)
            Control->installEventFilter(this);
    PppMn->installEventFilter(this);
}

// The control with the focus, and the item when it is a radio button.
TFocusTarget TFrm::FocusTarget() const
{
    QWidget* Focus = QApplication::focusWidget();
    const TControl Control = ControlOf(Focus);
    if (auto* Group = As<TRadioGroup>(Control))
        for (int Index = 0; Index < Group->ItemCount(); ++Index)
            if (Group->Item(Index) == Focus)
                return {Control, Index};
    return {Control, -1};
}

std::optional<TAccelerator> TFrm::AcceleratorOf(const QKeyEvent& Key) const
{
    // Typing into an edit stays as quick as it was: only a button can take a plain letter.
    const bool WithAlt = IsAltLetter(Key);
    if (!WithAlt && qobject_cast<const QAbstractButton*>(QApplication::focusWidget()) == nullptr)
        return std::nullopt;
    const TFocusTarget Focus = FocusTarget();
    const bool Plain = (Key.modifiers() & Chords) == 0 && !TypedLetter(Key).isEmpty();
    if (!WithAlt && !(Plain && LetterWithoutAltIsAccelerator(Focus.Control)))
        return std::nullopt;
    const std::string Typed = TypedLetter(Key).toStdString();
    return AcceleratorOfKey({Typed, ScanCodeOf(Key)}, Focus,
                            [this](TControl Control) { return Widget(Control)->isEnabled(); });
}

void TFrm::Carry(const TAccelerator& Accelerator)
{
    const TFocusTarget& Target = Accelerator.Target;
    QWidget* Control = Widget(Target.Control);
    if (auto* Group = As<TRadioGroup>(Target.Control))
    {
        const int Index = Target.Item >= 0 ? Target.Item : std::max(Group->ItemIndex(), 0);
        Control = Group->Item(Index);
    }
    Control->setFocus(Qt::ShortcutFocusReason);
    if (auto* Button = qobject_cast<QAbstractButton*>(Control); Button && Accelerator.Press)
        Button->click();
}

// Alt with a letter goes where the form says; one that selects nothing goes nowhere
// else either.
bool TFrm::AcceleratorKeyPress(const QKeyEvent& Key)
{
    const auto Found = AcceleratorOf(Key);
    if (Found)
        Carry(*Found);
    return Found.has_value() || IsAltLetter(Key);
}

// The cancel button takes Escape only when the focused control has no use for it: an
// open list or menu closes on it and keeps it.
void TFrm::keyPressEvent(QKeyEvent* Event)
{
    if (Event->matches(QKeySequence::Cancel))
    {
        As<QPushButton>(CancelButton())->click();
        return;
    }
    QWidget::keyPressEvent(Event);
}

bool TFrm::EdtKeyPress(TControl Control, QObject* Sender, const QKeyEvent& Key)
{
    if ((Key.modifiers() & Chords) != 0 || Key.text().isEmpty())
        return false;
    const auto Replacement = FRules.KeyTyped(Control, Key.text().toStdString());
    auto* Edit = qobject_cast<QLineEdit*>(Sender);
    if (auto* Combo = qobject_cast<TComboBox*>(Sender))
        Edit = Combo->lineEdit();
    if (!Replacement || Edit == nullptr)
        return false;
    Edit->insert(Utf8(*Replacement));
    return true;
}

// Qt matches the shortcut of an item of a popup-only menu nowhere, so the menu hears
// it itself: Ctrl+C copies while the menu is open; closed, Ctrl+C keeps its usual
// meaning in the edits and never copies a caption that nobody sees.
bool TFrm::PopupMenuKeyPress(const QKeyEvent& Key)
{
    if (QKeySequence(Key.keyCombination()) != miCopy->shortcut())
        return false;
    PppMn->close();
    miCopy->trigger();
    return true;
}

bool TFrm::eventFilter(QObject* Watched, QEvent* Event)
{
    const QEvent::Type Type = Event->type();
    if (Type != QEvent::KeyPress && Type != QEvent::ShortcutOverride)
        return QWidget::eventFilter(Watched, Event);
    auto& Key = *static_cast<QKeyEvent*>(Event);
    if (Watched == PppMn)
        return Type == QEvent::KeyPress && PopupMenuKeyPress(Key);
    if (Type == QEvent::ShortcutOverride)
    {
        // Qt's own mnemonics never see Alt with a letter: the key press comes here.
        if (!IsAltLetter(Key))
            return false;
        Key.accept();
        return true;
    }
    if (AcceleratorKeyPress(Key))
        return true;
    if (qobject_cast<QLineEdit*>(Watched) == nullptr &&
        qobject_cast<TComboBox*>(Watched) == nullptr)
        return false;
    return EdtKeyPress(ControlOf(qobject_cast<const QWidget*>(Watched)), Watched, Key);
}
