#pragma once

// A captioned group of radio buttons in one column, told apart by item index
// (-1: none selected). Click is raised by the user only, never by SetItemIndex.
// The group is one tab stop, at its checked item.

#include <QGroupBox>

class QButtonGroup;
class QRadioButton;

class TRadioGroup final : public QGroupBox
{
    Q_OBJECT

public:
    TRadioGroup(QWidget* Parent, const QString& Caption, const QStringList& Items);

    int ItemIndex() const;
    void SetItemIndex(int Index);
    int ItemCount() const;
    QRadioButton* Item(int Index) const;

signals:
    void Click();

protected:
    void resizeEvent(QResizeEvent* Event) override;

private:
    void UpdateTabStop();

    QButtonGroup* FButtons;
};
