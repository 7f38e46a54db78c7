#pragma once

// A combo box whose Change is raised by the user's edits only (choosing an item,
// typing into the editable style), never by the program's writes through SetText
// and SetItemIndex, so the form never hears its own writes.

#include <QComboBox>

class TComboBox final : public QComboBox
{
    Q_OBJECT

public:
    enum TStyle
    {
        csDropDown,     // editable text with a list of suggestions
        csDropDownList, // a choice from the list only
    };

    TComboBox(QWidget* Parent, TStyle Style);

    // Editable: the text itself. List: selects the item with this text, or none.
    void SetText(const QString& Text);
    void SetItemIndex(int Index);
    // Replaces the items and selects none.
    void SetItems(const QStringList& Items);

signals:
    void Change();
};
