#pragma once

// A control's hint and its own shown/hidden switch: the tooltip shows the hint
// only while the switch is on, so a hint can be kept without being shown.

#include <QString>

class QWidget;

void SetHint(QWidget& Control, const QString& Text);
QString Hint(const QWidget& Control);
void SetShowHint(QWidget& Control, bool Show);
bool ShowHint(const QWidget& Control);
