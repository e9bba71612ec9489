#pragma once

#include "core/charts/ChartKind.h"
#include "core/charts/MonthlySeries.h"

#include <QString>

class QChart;

// The monthly chart of one kind: one bar per month that has data, green for incomes and red for
// expenses, the first month at the right, each bar's value over it. The caller owns the chart.
QChart *buildMonthlyChart(const QList<MonthSum> &months, ChartKind kind, const QString &title);
