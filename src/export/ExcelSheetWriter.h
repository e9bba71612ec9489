#pragma once

#include "export/ExcelColumnWidths.h"
#include "export/ExportField.h"
#include "export/ExportGroupLayout.h"
#include "export/XlsxFormats.h"

#include <QList>
#include <QString>

class ExcelExport;
struct lxw_workbook;
struct lxw_worksheet;

// Writes one sheet of an export area by area, in the settings of an ExcelExport. The areas are
// written in the order of the methods: the header lines, the column titles, the data rows (placed
// between group rows when the export groups), the summary row, the group rows, and last the column
// widths, which depend on everything written before.
class ExcelSheetWriter
{
public:
    ExcelSheetWriter(const ExcelExport &settings, lxw_workbook *workbook, lxw_worksheet *sheet);

    void writeHeader();
    void writeTitles();
    void writeData();
    void writeSummary();
    void writeGroupRows();
    void setColumnWidths();

    // The sheet row of the last data or group row (beginRowData - 1 for none).
    int lastDataRow() const { return m_layout.lastRow; }

private:
    struct ExportedField
    {
        int index = 0; // in the data set
        ExportField field;
        QString numberFormat;
    };

    QList<ExportedField> exportedFields() const;
    QList<int> groupFieldIndexes() const;
    ExportGroupLayout layOutGroups() const;
    // A group's value stands in the column of the field's place in the data set.
    int groupColumn(int level) const;
    int lastColumn() const;
    QString titleOf(qsizetype position) const;

    const ExcelExport &m_settings;
    lxw_worksheet *m_sheet;
    XlsxFormats m_formats;
    QList<ExportField> m_fields;
    QList<ExportedField> m_exported;
    QList<int> m_groupFieldIndexes;
    ExportGroupLayout m_layout;
    FittedWidths m_fitted;
};
