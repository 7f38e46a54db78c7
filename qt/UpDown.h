#pragma once

// The arrows of an up-down spinner bound to an edit. The position and its range are
// the form's: the spinner only reports a step, from its arrows or from the Up and Down
// keys in its edit.

#include <QWidget>

class QLineEdit;
class QToolButton;

class TUpDown final : public QWidget
{
    Q_OBJECT

public:
    TUpDown(QWidget* Parent, QLineEdit* Associate);

    QLineEdit* Associate() const { return FAssociate; }

signals:
    void Step(int Delta);

protected:
    void resizeEvent(QResizeEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    QLineEdit* FAssociate;
    QToolButton* FUp;
    QToolButton* FDown;
};
