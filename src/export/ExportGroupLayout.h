#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One group of an exported sheet: its group row holds the value, and the rows below it up to
// endRow (data rows and the group rows of inner levels) fold under it in the sheet's outline.
struct ExportGroup
{
    int level = 0;
    int startRow = 0;
    int endRow = 0;
    QString value;
};

// Where each data row and each group row lands once group rows are put in.
struct ExportGroupLayout
{
    QList<int> dataRows;
    QList<ExportGroup> groups;
    // The last sheet row used; beginRowData - 1 for no rows.
    int lastRow = 0;
};

// values[k] holds the texts of the group fields (outermost first) of data row k. Every level
// opens a group row above the first data row; when a level's value changes, that level and every
// inner one close their groups and open new ones above the row. Rows count from beginRowData.
ExportGroupLayout LayoutExportGroups(const QList<QStringList> &values, int levelCount, int beginRowData);

// The outline level of each sheet row from beginRowData to layout.lastRow: how many groups fold
// it away.
QList<int> ExportOutlineLevels(const ExportGroupLayout &layout, int beginRowData);
