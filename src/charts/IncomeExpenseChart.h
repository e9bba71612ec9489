#pragma once

#include "core/charts/IncomeExpenseSeries.h"

#include <QString>

class QChart;

// The income/expense chart: two bars per month, "هزينه" (red) and "درآمد" (green), فروردين at
// the right, every month labelled even with zero bars, each bar's value over it. The caller
// owns the chart.
QChart *buildIncomeExpenseChart(const QList<IncomeExpenseMonth> &months, const QString &title);
