#pragma once

#include <QList>
#include <QString>

#include <optional>

class QChart;
class QColor;

// One month of the net-worth chart: its caption, the worth at its end in the unit chosen (none
// when a price was missing and nothing could be counted), and whether a price was missing.
struct NetWorthBar
{
    QString caption;
    std::optional<double> total;
    bool priceMissing = false;
};

// The household's net worth month by month, one bar per month, the first at the right, each
// bar's value over it, in the unit the caller names in the legend. A month counted without
// every price (or not at all) is drawn in grey and its caption starred, and then the legend says
// what the star means. The caller owns the chart.
QChart *buildNetWorthChart(const QList<NetWorthBar> &months, const QString &unitName);

// The grey of a month with a price missing.
QColor netWorthMissingColor();
