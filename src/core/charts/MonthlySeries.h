#pragma once

#include "core/charts/ChartKind.h"

#include <QList>
#include <QString>

class Database;

// One bar of the monthly chart: the sum of one calendar month over every year.
struct MonthSum
{
    int monthNo = 0;
    QString monthName;
    double transAmount = 0;
};

namespace ChartSeries {

// The months that have transactions of the kind, in month order, each summed over all years
// ("مهر" adds up month 7 of every year); transactions without a group are left out. Months
// without any transaction have no row. Throws DbError.
QList<MonthSum> monthlySums(Database &db, ChartKind kind);

} // namespace ChartSeries
