#pragma once

#include "core/ledger/LedgerRow.h"
#include "export/ExportDataSet.h"

#include <QList>

// The ledger's rows as an exportable table, field for field as the ledger holds them; the
// fields the ledger grid shows are the visible ones, in the grid's order. It shares the rows
// (an implicitly shared copy), so the caller may let its own list go. The amounts are in the
// account's unit and show its decimals (`decimals`; a rial account has none).
class LedgerExportDataSet : public ExportDataSet
{
public:
    explicit LedgerExportDataSet(const QList<LedgerRow> &rows, int decimals = 0);

    QString name() const override;
    bool isActive() const override { return true; }
    QList<ExportField> fields() const override;
    int rowCount() const override { return int(m_rows.size()); }
    QVariant value(int row, int field) const override;

    // The number format of an amount with that many decimals: "#,#" for whole amounts (zero shows
    // as an empty cell, as in the grid), "#,##0.00" for two.
    static QString amountFormat(int decimals);

private:
    QList<LedgerRow> m_rows;
    int m_decimals;
};
