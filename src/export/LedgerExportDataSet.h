#pragma once

#include "core/ledger/LedgerRow.h"
#include "export/ExportDataSet.h"

#include <QList>

// The ledger's rows as an exportable table, field for field as the ledger holds them; the
// fields the ledger grid shows are the visible ones, in the grid's order. It shares the rows
// (an implicitly shared copy), so the caller may let its own list go.
class LedgerExportDataSet : public ExportDataSet
{
public:
    explicit LedgerExportDataSet(const QList<LedgerRow> &rows);

    QString name() const override;
    bool isActive() const override { return true; }
    QList<ExportField> fields() const override;
    int rowCount() const override { return int(m_rows.size()); }
    QVariant value(int row, int field) const override;

private:
    QList<LedgerRow> m_rows;
};
