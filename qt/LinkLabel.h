#pragma once

// A label that reports mouse buttons: MouseDown for any button pressed over it,
// Click for a left button pressed and released over it; a double click is one Click.

#include <QLabel>

class TLinkLabel final : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;

signals:
    void MouseDown(Qt::MouseButton Button);
    void Click();

protected:
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;

private:
    bool FLeftPressed = false;
};
