#pragma once

#include "core/search/TransactionSearchResult.h"
#include "export/ExportDataSet.h"

#include <QList>

// The rows a search found as an exportable table: the six fields of the results grid, in its
// order, with the transaction number kept but hidden, as the ledger's export keeps it.
class SearchExportDataSet : public ExportDataSet
{
public:
    explicit SearchExportDataSet(const QList<FoundTransaction> &rows);

    QString name() const override;
    bool isActive() const override { return true; }
    QList<ExportField> fields() const override;
    int rowCount() const override { return int(m_rows.size()); }
    QVariant value(int row, int field) const override;

private:
    QList<FoundTransaction> m_rows;
};
