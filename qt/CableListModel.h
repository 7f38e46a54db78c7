#pragma once

// The items of the cable brand list, read straight from the calculator's catalogue:
// a catalogue may hold thousands of brands, and copying each of them into a model of
// the combo box's own would cost more start-up time than building the whole window.

#include <span>
#include <string>

#include <QAbstractListModel>

class TCableListModel final : public QAbstractListModel
{
public:
    // Brands must stay in place until Detach.
    TCableListModel(std::span<const std::string> Brands, QObject* Parent);

    // The catalogue is about to go with its calculator: the list becomes empty.
    void Detach();

    int rowCount(const QModelIndex& Parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& Index, int Role = Qt::DisplayRole) const override;

private:
    std::span<const std::string> FBrands;
};
