// The window's keyboard in one place: context help, the cancel key, the second
// accelerator of a caption, the decimal key filter of the load fields and Ctrl+C in
// the links' popup menu. The controls' own keys (Tab, the arrows in a radio group or
// in a spinner's edit, Escape in an open list) stay theirs.

#include "KorvelFrm.h"

#include "ComboBox.h"
#include "QtText.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>

void TFrm::ConnectKeyboard()
{
    // Context help: the same help file as the Help button.
    auto* F1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(F1, &QShortcut::activated, this, [this] { Rules.Clicked(TControl::BtnHelp); });

    for (const TLayoutRow& Row : FormLayout)
    {
        // Qt takes only the first "&" of a caption as its accelerator; the others get
        // shortcuts of their own.
        const auto Letters = Accelerators(Row.Caption);
        for (std::size_t Index = 1; Index < Letters.size() && Row.Associate != TControl::None;
             ++Index)
        {
            const QChar Upper = Utf8(Letters[Index]).toUpper().at(0);
            auto* Shortcut = new QShortcut(QKeySequence(Qt::ALT | Qt::Key(Upper.unicode())), this);
            QWidget* Target = Widget(Row.Associate);
            connect(Shortcut, &QShortcut::activated, Target,
                    [Target] { Target->setFocus(Qt::ShortcutFocusReason); });
        }
        // Every typed key of an edit or combo box is offered to the rules' filter.
        QWidget* Control = Widget(Row.Name);
        if (qobject_cast<QLineEdit*>(Control) != nullptr)
            Control->installEventFilter(this);
        else if (auto* Combo = qobject_cast<TComboBox*>(Control); Combo && Combo->lineEdit())
        {
            // The box has the focus and passes keys on to its edit: both may see them.
            Combo->installEventFilter(this);
            Combo->lineEdit()->installEventFilter(this);
        }
    }
    PppMn->installEventFilter(this);
}

// The cancel button takes Escape only when the focused control has no use for it: an
// open list or menu closes on it and keeps it.
void TFrm::keyPressEvent(QKeyEvent* Event)
{
    if (Event->matches(QKeySequence::Cancel))
    {
        for (const TLayoutRow& Row : FormLayout)
            if (Row.Cancel)
                As<QPushButton>(Row.Name)->click();
        return;
    }
    QWidget::keyPressEvent(Event);
}

bool TFrm::EdtKeyPress(TControl Control, QObject* Sender, const QKeyEvent& Key)
{
    constexpr auto Chords = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    if ((Key.modifiers() & Chords) != 0 || Key.text().isEmpty())
        return false;
    const auto Replacement = Rules.KeyTyped(Control, Key.text().toStdString());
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
    const auto* Typed = qobject_cast<const QWidget*>(Watched);
    return EdtKeyPress(ControlOf(Typed), Watched, Key);
}
