#pragma once

// An up-down spinner bound to an edit: the edit's text is the spinner's value.
// Setting the position writes the edit's text (and so raises the edit's change);
// reading it parses the edit's text, clamped to the range, and a text that is not
// a whole number made of digits leaves the position as it was. The Up and Down keys
// in the edit step it too.

#include <QWidget>

class QLineEdit;
class QToolButton;

class TUpDown final : public QWidget
{
    Q_OBJECT

public:
    TUpDown(QWidget* Parent, QLineEdit* Associate, int Min, int Max, int Position);

    QLineEdit* Associate() const { return FAssociate; }
    int Min() const { return FMin; }
    int Max() const { return FMax; }
    int Position() const;
    void SetPosition(int Value);

protected:
    void resizeEvent(QResizeEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void Step(int Delta);

    QLineEdit* FAssociate;
    int FMin;
    int FMax;
    mutable int FPosition; // the last position the edit's text gave
    QToolButton* FUp;
    QToolButton* FDown;
};
