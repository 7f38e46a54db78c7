#include "UpDown.h"

#include <algorithm>
#include <optional>

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

namespace
{
// A whole number made only of digits, saturated well above any spinner's range.
std::optional<long long> ParseDigits(const QString& Text)
{
    constexpr long long Saturation = 1'000'000'000;
    if (Text.isEmpty())
        return std::nullopt;
    long long Number = 0;
    for (const QChar Char : Text)
    {
        if (Char < u'0' || Char > u'9')
            return std::nullopt;
        Number = std::min(Saturation, Number * 10 + (Char.unicode() - u'0'));
    }
    return Number;
}

QToolButton* MakeArrow(QWidget* Parent, Qt::ArrowType Arrow)
{
    auto* Button = new QToolButton(Parent);
    Button->setArrowType(Arrow);
    Button->setAutoRepeat(true);
    Button->setFocusPolicy(Qt::NoFocus);
    return Button;
}
} // namespace

TUpDown::TUpDown(QWidget* Parent, QLineEdit* Associate, int Min, int Max, int Position)
    : QWidget(Parent), FAssociate(Associate), FMin(Min), FMax(Max),
      FPosition(std::clamp(Position, Min, Max)), FUp(MakeArrow(this, Qt::UpArrow)),
      FDown(MakeArrow(this, Qt::DownArrow))
{
    setFocusPolicy(Qt::NoFocus);
    FUp->setAccessibleName(QStringLiteral("Больше"));
    FDown->setAccessibleName(QStringLiteral("Меньше"));
    connect(FUp, &QToolButton::clicked, this, [this] { Step(+1); });
    connect(FDown, &QToolButton::clicked, this, [this] { Step(-1); });
    FAssociate->installEventFilter(this);
}

int TUpDown::Position() const
{
    if (const auto Number = ParseDigits(FAssociate->text()))
        FPosition = static_cast<int>(std::clamp<long long>(*Number, FMin, FMax));
    return FPosition;
}

void TUpDown::SetPosition(int Value)
{
    FPosition = std::clamp(Value, FMin, FMax);
    FAssociate->setText(QString::number(FPosition));
}

void TUpDown::Step(int Delta)
{
    SetPosition(Position() + Delta);
}

void TUpDown::resizeEvent(QResizeEvent* /*Event*/)
{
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
            Step(Key == Qt::Key_Up ? +1 : -1);
            return true;
        }
    }
    return QWidget::eventFilter(Watched, Event);
}
