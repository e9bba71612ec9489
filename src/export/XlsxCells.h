#pragma once

#include "export/ExportField.h"

#include <QString>
#include <QVariant>

#include <xlsxwriter.h>

// Writing single cells of a sheet. Rows and columns count from 1, as the spreadsheet shows
// them; every failure of the library throws ExcelExportError with the library's reason.

// Throws ExcelExportError unless the library reported success.
void checkXlsx(lxw_error error);

// The library counts rows and columns from 0.
lxw_row_t xlsxRow(int row);
lxw_col_t xlsxColumn(int column);

// The number format of a field's column: text fields keep their text (codes with leading
// zeros stay codes), numeric fields take their display format, dates and times get a
// Solar-Hijri-style ordering of their parts; empty for the general format.
QString xlsxNumberFormat(const ExportField &field);

// Writes one value as the spreadsheet's matching kind of cell: a text field always as text, a
// number as a number, a date as a date; a null or empty value leaves a formatted blank cell.
void writeXlsxValue(lxw_worksheet *sheet, int row, int column, const QVariant &value, ExportFieldType type,
                    lxw_format *format);

// A formatted cell with nothing in it.
void writeXlsxBlank(lxw_worksheet *sheet, int row, int column, lxw_format *format);
