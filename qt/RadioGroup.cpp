#include "RadioGroup.h"

#include "GroupClient.h"

#include <algorithm>

#include <QButtonGroup>
#include <QRadioButton>

namespace
{
// Space around the column of items inside the client area.
constexpr int ItemSpacing = 6;
} // namespace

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
    const int ClientWidth = width() - GroupFrameWidth;
    const int ClientHeight = height() - GroupFrameHeight;
    // The right-hand spacing stays free of the column but may hold the end of a caption.
    const int ItemWidth = ClientWidth - ItemSpacing;
    const double ItemHeight = double(ClientHeight - 2 * ItemSpacing) / ItemCount();
    for (int Index = 0; Index < ItemCount(); ++Index)
    {
        const int Top = ItemSpacing + static_cast<int>(Index * ItemHeight);
        const int Bottom = ItemSpacing + static_cast<int>((Index + 1) * ItemHeight);
        Item(Index)->setGeometry(GroupClientOrigin.x() + ItemSpacing, GroupClientOrigin.y() + Top,
                                 ItemWidth, Bottom - Top);
    }
}
