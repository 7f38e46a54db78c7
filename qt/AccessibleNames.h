#pragma once

// What a screen reader hears: every control is named by its own caption (a label's
// text for the control the label serves, a group's or a button's own text), without
// the accelerator mark; a spinner by the caption of its edit; the status bar by a
// fixed name, and it announces each new message. Descriptions are the hints (Hint.h).
// Applied once to a whole window after its controls exist.

#include <QString>

class QWidget;

// A caption as read aloud: "&" marks dropped, "&&" read as one "&".
QString WithoutAccelerators(const QString& Caption);
void NameControlsForAccessibility(QWidget& Window);
// A spinner is described by its edit's hint: applied once the edits have their hints.
void DescribeSpinnersByTheirEdits(QWidget& Window);
