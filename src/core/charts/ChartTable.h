#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The numbers behind a chart as a table: column heads and one row of texts per bar, slice or
// point, amounts as plain whole rials so that a spreadsheet reads them as numbers.
struct ChartTable
{
    QStringList heads;
    QList<QStringList> rows;

    // One line per row, fields separated by tabs, each line ending in "\n"; with heads, the
    // head line first. Tabs and line breaks inside a text become spaces.
    QString toTsv(bool withHeads) const;
};
