// The journal window's Alt with a letter, where the journal window's accelerators say:
// the same key whichever layout is active. Qt's own mnemonics would match only the
// letter the active layout types, so they never see the key.

#include "JournalWindow.h"

#include "AltKeys.h"
#include "JournalAccelerators.h"

#include <QAbstractButton>
#include <QKeyEvent>

void TJournalWindow::ConnectKeyboard()
{
    installEventFilter(this);
    for (QWidget* Control : findChildren<QWidget*>())
        if (Control->focusPolicy() != Qt::NoFocus)
            Control->installEventFilter(this);
}

void TJournalWindow::Carry(const TJournalAccelerator& Accelerator)
{
    QWidget* Control = Widget(Accelerator.Target);
    Control->setFocus(Qt::ShortcutFocusReason);
    if (auto* Button = qobject_cast<QAbstractButton*>(Control); Button && Accelerator.Press)
        Button->click();
}

bool TJournalWindow::eventFilter(QObject* Watched, QEvent* Event)
{
    const QEvent::Type Type = Event->type();
    if (Type != QEvent::KeyPress && Type != QEvent::ShortcutOverride)
        return QWidget::eventFilter(Watched, Event);
    auto& Key = *static_cast<QKeyEvent*>(Event);
    if (!IsAltLetter(Key))
        return false;
    if (Type == QEvent::ShortcutOverride)
    {
        // The key press comes here instead of going to a mnemonic.
        Key.accept();
        return true;
    }
    const std::string Typed = TypedLetter(Key).toStdString();
    if (const auto Found =
            JournalAcceleratorOfKey({Typed, ScanCodeOf(Key)}, [this](TJournalControl Control)
                                    { return Widget(Control)->isEnabled(); }))
        Carry(*Found);
    // A letter that selects nothing goes nowhere else either.
    return true;
}
