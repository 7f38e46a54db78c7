/*
 * Serves a view from strings it does not own, converting one row at a time when asked.
 */
#include "CableListModel.h"

TCableListModel::TCableListModel(std::span<const std::string> Brands, QObject* Parent)
    : QAbstractListModel(Parent), FBrands(Brands)
{
}

void TCableListModel::Detach()
{
    // The reset makes views drop their indexes and reread the row count, now zero.
    beginResetModel();
    FBrands = {};
    endResetModel();
}

int TCableListModel::rowCount(const QModelIndex& Parent) const
{
    // The list is flat: no item has children.
    if (Parent.isValid())
        return 0;
    return static_cast<int>(FBrands.size());
}

QVariant TCableListModel::data(const QModelIndex& Index, int Role) const
{
    if (Role != Qt::DisplayRole && Role != Qt::EditRole)
        return {};
    if (!Index.isValid() || Index.row() >= rowCount())
        return {};
    return QString::fromStdString(FBrands[static_cast<std::size_t>(Index.row())]);
}
