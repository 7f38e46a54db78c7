/*
 * Answers a table view from its own copy of the failure rows. SetRows replaces the whole copy
 * inside a model reset, so views drop their old indexes, and data converts one cell at a time. The
 * number of columns and their headings both follow FailureColumns.
 */
#include "FailureListModel.h"

#include "JournalWindowLayout.h"
#include "QtText.h"

TFailureListModel::TFailureListModel(QObject* Parent) : QAbstractTableModel(Parent) {}

void TFailureListModel::SetRows(std::span<const TFailureRow> Rows)
{
    beginResetModel();
    FRows.assign(Rows.begin(), Rows.end());
    endResetModel();
}

int TFailureListModel::rowCount(const QModelIndex& Parent) const
{
    return Parent.isValid() ? 0 : static_cast<int>(FRows.size());
}

int TFailureListModel::columnCount(const QModelIndex& Parent) const
{
    return Parent.isValid() ? 0 : static_cast<int>(FailureColumns.size());
}

QVariant TFailureListModel::data(const QModelIndex& Index, int Role) const
{
    if (!Index.isValid())
        return {};
    // Neither number is compared with the sizes: the index must come from this model, since its
    // last reset.
    const std::string& Text =
        FRows[static_cast<std::size_t>(Index.row())][static_cast<std::size_t>(Index.column())];
    switch (Role)
    {
    case Qt::DisplayRole:
    // The tooltip repeats the cell whole, for text that the column cuts short.
    case Qt::ToolTipRole:
        return Utf8(Text);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    default:
        return {};
    }
}

QVariant TFailureListModel::headerData(int Section, Qt::Orientation Orientation, int Role) const
{
    if (Orientation != Qt::Horizontal || Role != Qt::DisplayRole || Section < 0 ||
        static_cast<std::size_t>(Section) >= FailureColumns.size())
        return {};
    return Utf8(FailureColumns[static_cast<std::size_t>(Section)]);
}
