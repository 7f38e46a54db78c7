#include "ComboBox.h"

#include <QLineEdit>

TComboBox::TComboBox(QWidget* Parent, TStyle Style) : QComboBox(Parent)
{
    // The layout fixes every size: measuring each item (thousands in a large cable
    // catalogue) for a size hint would only slow the start down.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    connect(this, &QComboBox::activated, this, &TComboBox::Change);
    if (Style == csDropDownList)
        return;
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    connect(lineEdit(), &QLineEdit::textEdited, this, &TComboBox::Change);
}

void TComboBox::SetText(const QString& Text)
{
    const int Index = findText(Text);
    if (!isEditable())
    {
        setCurrentIndex(Index);
        return;
    }
    // Point the index at a matching item too: otherwise leaving the box would make
    // Qt select that item and report it as the user's choice.
    if (Index >= 0)
        setCurrentIndex(Index);
    setEditText(Text);
}

void TComboBox::SetItemIndex(int Index)
{
    setCurrentIndex(Index);
}

void TComboBox::SetItems(const QStringList& Items)
{
    clear();
    addItems(Items);
    // Items added to an empty box select the first.
    setCurrentIndex(-1);
}
