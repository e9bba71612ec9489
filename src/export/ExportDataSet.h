#pragma once

#include "export/ExportField.h"

#include <QList>
#include <QString>
#include <QVariant>

// The rows an export reads: a table of fields, read by row and field index. Values keep their
// type (a number stays a number, a text a text, a QDate a date); a null value is an empty cell.
class ExportDataSet
{
public:
    virtual ~ExportDataSet() = default;

    // The data set's own name, the sheet's name when the export names none.
    virtual QString name() const = 0;
    // Whether the rows can be read at all (an open query, a loaded table).
    virtual bool isActive() const = 0;
    virtual QList<ExportField> fields() const = 0;
    virtual int rowCount() const = 0;
    virtual QVariant value(int row, int field) const = 0;
};
