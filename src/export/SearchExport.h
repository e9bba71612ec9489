#pragma once

#include "core/search/TransactionSearchResult.h"

#include <QList>
#include <QString>
#include <QStringList>

// What a search found, written as the ledger is written (LedgerExport.h, LedgerCsvExport.h): the
// same fonts, fills and rows in the workbook, the same encoding and quoting in the text, with
// the six columns of the results grid.
inline const QString SearchWorksheetName = QStringLiteral("نتیجه جستجو");

// The six column titles, in the grid's order.
QStringList SearchExportTitles();

// Both throw ExcelExportError when the file cannot be written.
void ExportSearchWorkbook(const QList<FoundTransaction> &rows, const QString &filePath);
void ExportSearchCsv(const QList<FoundTransaction> &rows, const QString &filePath, const QString &delimiter);
