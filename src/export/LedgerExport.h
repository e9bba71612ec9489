#pragma once

#include "core/ledger/LedgerRow.h"

#include <QList>
#include <QString>
#include <QStringList>

class ExcelExport;

// The ledger's spreadsheet: one sheet "لیست تراکنش ها" with the eight shown fields under
// their titles on row 2, the rows from row 3, fitted columns, and the program's Persian font.
inline const QString LedgerWorksheetName = QStringLiteral("لیست تراکنش‌ها");
// The typeface of the exports: it has the Persian letters and reads well at 11 and 12 points.
inline const QString LedgerExportFontName = QStringLiteral("Noto Sans Arabic");
// The titles stand on row 2 and the rows start on row 3, leaving row 1 for a heading.
inline constexpr int LedgerTitlesRow = 2;
inline constexpr int LedgerFirstDataRow = 3;
// Header and titles in bold at 12 points over the data at 11.
inline constexpr double LedgerHeadingFontSize = 12;
inline constexpr double LedgerDataFontSize = 11;
// Header and titles fill: red 179, green 201, blue 253.
inline constexpr quint32 LedgerExportTitleFill = 0xB3C9FD;

// The eight column titles, in the grid's order.
QStringList LedgerExportTitles();

// Puts the ledger's settings into an exporter (everything else keeps the exporter's defaults).
void ConfigureLedgerExport(ExcelExport &exporter);

// Writes the rows to a new workbook at filePath, the amounts with `decimals` decimals (those of
// the account's unit). Throws ExcelExportError.
void ExportLedgerWorkbook(const QList<LedgerRow> &rows, const QString &filePath, int decimals = 0);
