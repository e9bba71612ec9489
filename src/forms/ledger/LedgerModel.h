#pragma once

#include "core/ledger/LedgerRow.h"
#include "core/units/Unit.h"

#include <QAbstractTableModel>
#include <QList>

struct Preferences;

// The rows of the ledger grid: the eight shown fields of the loaded ledger rows, right to left
// date, payer, receiver, title, group, paid, received and balance, with the amounts in "#,#" and
// each row's background from the user's colour preferences, read as each row is painted so that
// changed preferences show at once. Read-only.
class LedgerModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column
    {
        TransDateColumn,
        PayeerNameColumn,
        ReceiverNameColumn,
        TransTitleColumn,
        GrpTitleColumn,
        DbAmountColumn,
        crAmountColumn,
        Remain1Column,
        ColumnCount,
    };

    explicit LedgerModel(const Preferences &preferences, QObject *parent = nullptr);

    // The rows of an account and the unit its amounts count (the rial by default): the amounts
    // are shown with the unit's decimals.
    void setRows(const QList<LedgerRow> &rows, const Unit &unit = {});
    const Unit &unit() const { return m_unit; }
    const QList<LedgerRow> &rows() const { return m_rows; }
    const LedgerRow &row(int index) const { return m_rows.at(index); }

    // The grid's starting width of each column.
    static int defaultColumnWidth(int column);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    QVariant displayText(const LedgerRow &row, int column) const;
    QVariant background(const LedgerRow &row) const;
    QString amountText(double amount) const;

    const Preferences &m_preferences;
    QList<LedgerRow> m_rows;
    Unit m_unit;
};
