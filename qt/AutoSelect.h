#pragma once

// An edit (or the text of an editable list) that takes the focus from the keyboard
// (Tab, Shift+Tab, an Alt accelerator) or when its window is first shown has its
// whole text selected, so typing replaces it; a mouse click places the caret.

class QWidget;

void SelectTextOnKeyboardFocus(QWidget& Window);
