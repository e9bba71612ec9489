#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The rows of a statement as cells of text, however the file held them (CSV, TSV, a workbook's
// sheet), each with the line (or sheet row) it began on, counted from 1, for the reasons the user
// is shown.
struct StatementTable
{
    QList<QStringList> records;
    QList<int> lines;
};
