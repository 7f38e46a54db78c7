/*
 * Turns clicks on two stacked arrow buttons, and Up and Down presses caught by an event filter on
 * the associated edit, into one Step signal of +1 or -1.
 */
#include "UpDown.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

namespace
{
QToolButton* MakeArrow(QWidget* Parent, Qt::ArrowType Arrow)
{
    auto* Button = new QToolButton(Parent);
    Button->setArrowType(Arrow);
    // Holding an arrow down repeats clicked, and so Step.
    Button->setAutoRepeat(true);
    Button->setFocusPolicy(Qt::NoFocus);
    return Button;
}
} // namespace

TUpDown::TUpDown(QWidget* Parent, QLineEdit* Associate)
    : QWidget(Parent), FAssociate(Associate), FUp(MakeArrow(this, Qt::UpArrow)),
      FDown(MakeArrow(this, Qt::DownArrow))
{
    setFocusPolicy(Qt::NoFocus);
    FUp->setAccessibleName(QStringLiteral("Больше"));
    FDown->setAccessibleName(QStringLiteral("Меньше"));
    connect(FUp, &QToolButton::clicked, this, [this] { emit Step(+1); });
    connect(FDown, &QToolButton::clicked, this, [this] { emit Step(-1); });
    // Associate must not be null, so the edit has to be created before its spinner.
    FAssociate->installEventFilter(this);
}

void TUpDown::resizeEvent(QResizeEvent* /*Event*/)
{
    // The lower arrow takes the odd pixel: a height of 21 splits into 10 and 11.
    const int UpperHeight = height() / 2;
    FUp->setGeometry(0, 0, width(), UpperHeight);
    FDown->setGeometry(0, UpperHeight, width(), height() - UpperHeight);
}

bool TUpDown::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == FAssociate && Event->type() == QEvent::KeyPress)
    {
        const int Key = static_cast<QKeyEvent*>(Event)->key();
        if (Key == Qt::Key_Up || Key == Qt::Key_Down)
        {
            emit Step(Key == Qt::Key_Up ? +1 : -1);
            return true;
        }
    }
    return QWidget::eventFilter(Watched, Event);
}
