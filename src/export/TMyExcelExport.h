#pragma once

#include "export/ExcelExportTypes.h"
#include "export/TCellBorder.h"
#include "export/TGroupOptions.h"
#include "export/TxlFont.h"

#include <QString>
#include <QStringList>

class ExportDataSet;

// Copies the rows of a data set into a new spreadsheet workbook (.xlsx) of one right-to-left
// sheet: optional header lines, a row of column titles, the data with each column's number
// format, fonts, fills and borders for the five areas (header, titles, data, summary, group
// rows), an optional summary formula row and optional group rows folded in the sheet's outline.
// The settings are public and read by Execute; their defaults are those of a new component.
class TMyExcelExport
{
public:
    QString WorksheetName; // empty: the data set's name
    ExportDataSet *Dataset = nullptr;
    TStyleColumnWidth StyleColumnWidth = TStyleColumnWidth::cwDefault;
    int ColumnWidth = 0; // for cwOwnerWidth, in characters
    bool VisibleFieldsOnly = true;
    bool ShowTitles = true;
    QStringList HeaderText;
    QStringList FieldsTitle; // titles in export order, instead of the fields' display names

    TxlFont FontHeader;
    TxlFont FontTitles;
    TxlFont FontData;
    TxlFont FontSummary;
    TxlFont FontGroup;
    TCellBorder BorderHeader;
    TCellBorder BorderTitles;
    TCellBorder BorderData;
    TCellBorder BorderSummary;
    TCellBorder BorderGroup;

    TSummarySelection SummarySelection = TSummarySelection::ssNone;
    QStringList SummaryFields; // field names, any letter case, for ssGiven
    TSummaryCalculation SummaryCalculation = TSummaryCalculation::scSUM;

    QStringList GroupFields; // outermost first
    TGroupOptions GroupOptions;

    // Rows and columns count from 1, as the spreadsheet shows them.
    int BeginRowHeader = 1;
    int BeginColumnHeader = 1;
    int BeginRowTitles = 1;
    int BeginRowData = 2;
    int BeginColumnData = 1;

    // Writes the workbook to filePath, replacing any file there. Throws ExcelExportError:
    // "No dataset connected", "Dataset not active", or the reason the file could not be written.
    void Execute(const QString &filePath);

    // Of the last Execute: how many rows were exported and the sheet row of the last one.
    int exportedRows() const { return m_exportedRows; }
    int lastDataRow() const { return m_lastDataRow; }

    // Every font the given name, for windows that export in one typeface.
    void setFontName(const QString &name);

private:
    int m_exportedRows = 0;
    int m_lastDataRow = 0;
};
