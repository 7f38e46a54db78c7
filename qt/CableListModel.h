#pragma once

// The items of the cable brand list, read straight from the calculator's catalogue:
// a catalogue may hold thousands of brands, and copying each of them into a model of
// the combo box's own would cost more start-up time than building the whole window.

#include <string>
#include <vector>

#include <QAbstractListModel>

class TCableListModel final : public QAbstractListModel
{
public:
    TCableListModel(const std::vector<std::string>& Brands, QObject* Parent);

    // The catalogue is about to go with its calculator: the list becomes empty.
    void Detach();

    int rowCount(const QModelIndex& Parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& Index, int Role = Qt::DisplayRole) const override;

private:
    const std::vector<std::string>* FBrands;
};
