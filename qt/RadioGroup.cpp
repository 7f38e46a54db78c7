#include "RadioGroup.h"

#include "FormLayout.h"

#include <algorithm>

#include <QButtonGroup>
#include <QRadioButton>

TRadioGroup::TRadioGroup(QWidget* Parent, const QString& Caption, const QStringList& Items)
    : QGroupBox(Caption, Parent), FButtons(new QButtonGroup(this))
{
    for (int Index = 0; Index < Items.size(); ++Index)
    {
        auto* Button = new QRadioButton(Items[Index], this);
        FButtons->addButton(Button, Index);
        if (Index > 0)
            setTabOrder(Item(Index - 1), Button);
    }
    connect(FButtons, &QButtonGroup::idClicked, this, &TRadioGroup::Click);
    connect(FButtons, &QButtonGroup::idToggled, this, &TRadioGroup::UpdateTabStop);
    UpdateTabStop();
}

// Tab stops at the checked item only (at the first while none is checked), so Tab
// lands on the user's choice and leaves the group at once; the arrow keys move
// between the items.
void TRadioGroup::UpdateTabStop()
{
    const int Stop = std::max(ItemIndex(), 0);
    for (int Index = 0; Index < ItemCount(); ++Index)
        Item(Index)->setFocusPolicy(Index == Stop ? Qt::StrongFocus : Qt::ClickFocus);
}

int TRadioGroup::ItemIndex() const
{
    return FButtons->checkedId();
}

void TRadioGroup::SetItemIndex(int Index)
{
    if (Index >= 0 && Index < ItemCount())
    {
        Item(Index)->setChecked(true);
        return;
    }
    // An exclusive group refuses to uncheck its last checked button.
    FButtons->setExclusive(false);
    if (auto* Checked = FButtons->checkedButton())
        Checked->setChecked(false);
    FButtons->setExclusive(true);
}

int TRadioGroup::ItemCount() const
{
    return static_cast<int>(FButtons->buttons().size());
}

QRadioButton* TRadioGroup::Item(int Index) const
{
    return qobject_cast<QRadioButton*>(FButtons->button(Index));
}

void TRadioGroup::resizeEvent(QResizeEvent* Event)
{
    QGroupBox::resizeEvent(Event);
    if (ItemCount() == 0)
        return;
    const TBounds Group{.Left = 0, .Top = 0, .Width = width(), .Height = height()};
    for (int Index = 0; Index < ItemCount(); ++Index)
    {
        const TBounds At = RadioItemBounds(Group, Index, ItemCount());
        Item(Index)->setGeometry(At.Left, At.Top, At.Width, At.Height);
    }
}
