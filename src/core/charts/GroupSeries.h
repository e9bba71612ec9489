#pragma once

#include "core/charts/ChartKind.h"

#include <QList>
#include <QString>

class Database;

// One slice of the group chart: a group and the sum of its transactions in the range.
struct GroupSum
{
    QString grpCode;
    QString grpTitle;
    double transAmount = 0;
};

namespace ChartSeries {

// Every income or expense group (by GrpType) with transactions dated in the range, largest sum
// first, ties by GrpCode. A subgroup is a row of its own: its sum is not added to its parent's.
// Groups whose transactions all lie outside the range have no row. Throws DbError.
QList<GroupSum> groupSums(Database &db, ChartKind kind, const QString &dateFrom, const QString &dateTo);

} // namespace ChartSeries
