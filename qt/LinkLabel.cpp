#include "LinkLabel.h"

#include <QMouseEvent>

void TLinkLabel::mousePressEvent(QMouseEvent* Event)
{
    FLeftPressed = Event->button() == Qt::LeftButton;
    emit MouseDown(Event->button());
}

void TLinkLabel::mouseReleaseEvent(QMouseEvent* Event)
{
    const bool Clicked = FLeftPressed && Event->button() == Qt::LeftButton &&
                         rect().contains(Event->position().toPoint());
    FLeftPressed = false;
    if (Clicked)
        emit Click();
}

void TLinkLabel::mouseDoubleClickEvent(QMouseEvent* /*Event*/)
{
    // The second press of a double click has been told already; its release must not
    // open the link a second time.
    FLeftPressed = false;
}
