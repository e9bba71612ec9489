#pragma once

#include "export/CellBorder.h"
#include "export/ExcelExportTypes.h"
#include "export/ExcelFont.h"
#include "export/GroupOptions.h"

#include <QString>
#include <QStringList>

class ExportDataSet;

// Copies the rows of a data set into a new spreadsheet workbook (.xlsx) of one right-to-left
// sheet: optional header lines, a row of column titles, the data with each column's number
// format, fonts, fills and borders for the five areas (header, titles, data, summary, group
// rows), an optional summary formula row and optional group rows folded in the sheet's outline.
// The settings are public and read by execute; their defaults are those of a new component.
class ExcelExport
{
public:
    QString worksheetName; // empty: the data set's name
    ExportDataSet *dataset = nullptr;
    StyleColumnWidth styleColumnWidth = StyleColumnWidth::cwDefault;
    int columnWidth = 0; // for cwOwnerWidth, in characters
    bool visibleFieldsOnly = true;
    bool showTitles = true;
    QStringList headerText;
    QStringList fieldsTitle; // titles in export order, instead of the fields' display names

    ExcelFont fontHeader;
    ExcelFont fontTitles;
    ExcelFont fontData;
    ExcelFont fontSummary;
    ExcelFont fontGroup;
    CellBorder borderHeader;
    CellBorder borderTitles;
    CellBorder borderData;
    CellBorder borderSummary;
    CellBorder borderGroup;

    SummarySelection summarySelection = SummarySelection::ssNone;
    QStringList summaryFields; // field names, any letter case, for ssGiven
    SummaryCalculation summaryCalculation = SummaryCalculation::scSUM;

    QStringList groupFields; // outermost first
    GroupOptions groupOptions;

    // Rows and columns count from 1, as the spreadsheet shows them.
    int beginRowHeader = 1;
    int beginColumnHeader = 1;
    int beginRowTitles = 1;
    int beginRowData = 2;
    int beginColumnData = 1;

    // Writes the workbook to filePath, replacing any file there. Throws ExcelExportError:
    // "No dataset connected", "Dataset not active", or the reason the file could not be written.
    void execute(const QString &filePath);

    // Of the last execute: how many rows were exported and the sheet row of the last one.
    int exportedRows() const { return m_exportedRows; }
    int lastDataRow() const { return m_lastDataRow; }

    // Every font the given name, for windows that export in one typeface.
    void setFontName(const QString &name);

private:
    // Throws unless there is an active data set to read.
    void checkDataSet() const;

    int m_exportedRows = 0;
    int m_lastDataRow = 0;
};
