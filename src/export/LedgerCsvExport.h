#pragma once

#include "core/ledger/LedgerRow.h"

#include <QList>
#include <QString>
#include <QStringList>

// The ledger as delimited text: a line of the eight column titles, then one line per row with
// the shown fields, amounts as plain numbers. UTF-8 with a byte-order mark, lines ended by
// CR LF, so that spreadsheet programs read the Persian text and split the lines at once. A
// field holding the delimiter, a quote or a line break is quoted, its quotes doubled.
// Throws ExcelExportError when the file cannot be written.
void ExportLedgerCsv(const QList<LedgerRow> &rows, const QString &filePath, const QString &delimiter);

// One line of such a file: the fields joined by the delimiter, quoted where needed, and CR LF.
QString CsvLine(const QStringList &fields, const QString &delimiter);

// The user's field delimiter (the CVSDelimeter setting), "," when none is set.
QString LedgerCsvDelimiter();
