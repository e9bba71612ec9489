/*
 * Writes found transactions to a workbook or to delimited text, borrowing the ledger's settings
 * for the one and its line quoting for the other. Both take their column titles from
 * SearchExportTitles.
 */
#include "export/SearchExport.h"

#include "core/WholeFileWriter.h"
#include "db/DataHelpers.h"
#include "export/ExcelExport.h"
#include "export/ExcelExportError.h"
#include "export/LedgerCsvExport.h"
#include "export/LedgerExport.h"
#include "export/SearchExportDataSet.h"

QStringList SearchExportTitles()
{
    return {QStringLiteral("تاریخ"),
            QStringLiteral("پرداخت‌کننده"),
            QStringLiteral("دریافت‌کننده"),
            QStringLiteral("عنوان"),
            QStringLiteral("گروه"),
            QStringLiteral("مبلغ")};
}

void ExportSearchWorkbook(const QList<FoundTransaction> &rows, const QString &filePath)
{
    SearchExportDataSet dataSet(rows);
    ExcelExport exporter;
    // The ledger's settings must go in first: they also set the sheet name and the titles, and
    // applied later they would put the ledger's eight titles over these six columns.
    ConfigureLedgerExport(exporter);
    exporter.worksheetName = SearchWorksheetName;
    exporter.fieldsTitle = SearchExportTitles();
    exporter.dataset = &dataSet;
    exporter.execute(filePath);
}

void ExportSearchCsv(const QList<FoundTransaction> &rows, const QString &filePath, const QString &delimiter)
{
    const QString separator = delimiter.isEmpty() ? QStringLiteral(",") : delimiter;
    QString text = CsvLine(SearchExportTitles(), separator);
    for (const FoundTransaction &row : rows)
        text += CsvLine({row.date, row.payerName, row.receiverName, row.title, row.groupTitle,
                         sqlValueText(QVariant(row.amount))},
                        separator);
    WholeFileWriter file(filePath);
    if (file.begin())
        file.write(QByteArray("\xEF\xBB\xBF") + text.toUtf8());
    if (!file.commit())
        throw ExcelExportError(file.failure());
}
