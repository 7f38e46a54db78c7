/*
 * Keeps the hint and its switch as dynamic properties of the control itself, so they live exactly
 * as long as it does. Each setter stores its value, then ApplyHint derives the tooltip from both
 * properties and the accessible description from the hint alone.
 */
#include "Hint.h"

#include <QComboBox>
#include <QLineEdit>
#include <QVariant>
#include <QWidget>

namespace
{
constexpr const char* HintProperty = "korvelHint";
constexpr const char* ShowHintProperty = "korvelShowHint";

void ApplyHint(QWidget& Control)
{
    Control.setToolTip(ShowHint(Control) ? Hint(Control) : QString());
    // Shown or not, the hint describes the control to a screen reader.
    Control.setAccessibleDescription(Hint(Control));
    if (auto* Combo = qobject_cast<QComboBox*>(&Control); Combo && Combo->lineEdit())
        Combo->lineEdit()->setAccessibleDescription(Hint(Control));
}
} // namespace

void SetHint(QWidget& Control, const QString& Text)
{
    Control.setProperty(HintProperty, Text);
    ApplyHint(Control);
}

QString Hint(const QWidget& Control)
{
    return Control.property(HintProperty).toString();
}

void SetShowHint(QWidget& Control, bool Show)
{
    Control.setProperty(ShowHintProperty, Show);
    ApplyHint(Control);
}

bool ShowHint(const QWidget& Control)
{
    // A property never set reads as false: a hint stays hidden until switched on.
    return Control.property(ShowHintProperty).toBool();
}
