#pragma once

#include "core/charts/AccountSeries.h"

#include <QString>

class QChart;

// The account chart: "پرداخت" (red), "دريافت" (green) and the running balance "مانده" (blue) as
// three lines over the account's transactions in date order, the first transaction at the right,
// dates under the points; the amounts in the account's unit, labelled with its decimals. The
// caller owns the chart.
QChart *buildAccountChart(const QList<AccountPoint> &points, const QString &title, int decimals = 0);
