#pragma once

#include "core/budget/BudgetRow.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QList>

// The rows of the budget grid, right to left: the group (a sub-group indented), the period, the
// amount per period, the year's amount, what the group spent, what it and its sub-groups spent
// (on parent rows), what remains and the share spent. Amounts in "#,#"; a group that spent more
// than its line allows is written in red. Read-only.
class BudgetModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column
    {
        GrpTitleColumn,
        FrequenceColumn,
        AmountColumn,
        EstimateColumn,
        UsedColumn,
        UsedWithSubgroupsColumn,
        RemainColumn,
        UsedPercentColumn,
        ColumnCount,
    };

    // The colour of an over-spent row's text.
    static inline const QColor OverspentColor = QColor(0xC0, 0x00, 0x00);

    using QAbstractTableModel::QAbstractTableModel;

    void setRows(const QList<BudgetRow> &rows);
    const BudgetRow &row(int index) const { return m_rows.at(index); }
    // Replaces one row in place, as after its line was saved or deleted.
    void updateRow(int index, const BudgetRow &row);

    // The grid's starting width of each column.
    static int defaultColumnWidth(int column);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    // What a cell shows.
    static QString cellText(const BudgetRow &row, int column);

    QList<BudgetRow> m_rows;
};
