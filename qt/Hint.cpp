#include "Hint.h"

#include <QVariant>
#include <QWidget>

namespace
{
constexpr const char* HintProperty = "korvelHint";
constexpr const char* ShowHintProperty = "korvelShowHint";

void ApplyHint(QWidget& Control)
{
    Control.setToolTip(ShowHint(Control) ? Hint(Control) : QString());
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
    return Control.property(ShowHintProperty).toBool();
}
