#pragma once

// The rows of the journal window's list of failed lines, converted to Qt's text only
// for the rows a view shows: a long journal may fail on thousands of lines.

#include "JournalView.h"

#include <span>
#include <vector>

#include <QAbstractTableModel>

class TFailureListModel final : public QAbstractTableModel
{
public:
    explicit TFailureListModel(QObject* Parent);

    void SetRows(std::span<const TFailureRow> Rows);

    int rowCount(const QModelIndex& Parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& Parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& Index, int Role = Qt::DisplayRole) const override;
    QVariant headerData(int Section, Qt::Orientation Orientation,
                        int Role = Qt::DisplayRole) const override;

private:
    std::vector<TFailureRow> FRows;
};
