#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

// One row of a statement file as the parser read it: the table, the columns and their values
// (NULL as a null QVariant, texts as QString, whole numbers as qlonglong, other numbers as
// double, X'…' as QByteArray). Names are as written; the restore matches them to the schema.
struct InsertStatement
{
    QString table;
    QStringList columns;
    QVariantList values;
};
