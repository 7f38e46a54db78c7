/*
 * Selects the text of edits and editable lists from one event filter object, which the window
 * owns. The filter watches the window for its first show, and each text control for focus that
 * comes from the keyboard. Only controls that exist at the time of the call are watched, so it
 * belongs after their creation.
 */
#include "AutoSelect.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QWidget>

namespace
{

QLineEdit* TextOf(QWidget* Control)
{
    // Null for a box that is not editable, which therefore counts as having no text.
    if (auto* Combo = qobject_cast<QComboBox*>(Control))
        return Combo->lineEdit();
    return qobject_cast<QLineEdit*>(Control);
}

bool FromKeyboard(Qt::FocusReason Reason)
{
    return Reason == Qt::TabFocusReason || Reason == Qt::BacktabFocusReason ||
           Reason == Qt::ShortcutFocusReason;
}

class TAutoSelect final : public QObject
{
public:
    explicit TAutoSelect(QWidget& Window) : QObject(&Window), FWindow(Window)
    {
        Window.installEventFilter(this);
        for (QWidget* Control : Window.findChildren<QWidget*>())
            if (TextOf(Control) != nullptr)
                Control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Watched == &FWindow && Event->type() == QEvent::Show && !FShown)
        {
            // The first focus comes with the window's activation, after the start-up
            // values have been written.
            FShown = true;
            if (QLineEdit* Edit = TextOf(FWindow.focusWidget()))
                Edit->selectAll();
        }
        else if (Event->type() == QEvent::FocusIn &&
                 FromKeyboard(static_cast<QFocusEvent*>(Event)->reason()))
        {
            if (QLineEdit* Edit = TextOf(static_cast<QWidget*>(Watched)))
                Edit->selectAll();
        }
        // The event is never consumed: the control still handles its own focus.
        return false;
    }

private:
    QWidget& FWindow;
    bool FShown = false;
};

} // namespace

void SelectTextOnKeyboardFocus(QWidget& Window)
{
    new TAutoSelect(Window);
}
