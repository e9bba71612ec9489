#pragma once

#include "core/charts/ChartKind.h"

#include <QString>

class Database;

// The line under a chart of sums in rials when the sums priced amounts of other units
// (RialAmount::note), over the same rows the chart sums; empty while every account counts in
// rials. Throws DbError.
namespace ChartSeries {

// The rows of incomeExpenseByMonth(): payments and receipts with a group, in the year.
QString incomeExpenseNote(Database &db, int year);
// The rows of groupSums(): those of the groups of the kind, in the range.
QString groupSumsNote(Database &db, ChartKind kind, const QString &dateFrom, const QString &dateTo);

} // namespace ChartSeries
