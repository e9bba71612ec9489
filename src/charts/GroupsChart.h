#pragma once

#include "core/charts/GroupSeries.h"

#include <QString>

class QChart;

// The group chart: one pie slice per group, labelled with the group's title and its share of
// the whole, largest first, each slice in a colour of its own; the legend at the right lists each
// group with its share and sum, in as many columns as it needs. No groups
// give an empty chart. The caller owns the chart.
QChart *buildGroupsChart(const QList<GroupSum> &groups, const QString &title);

// "خوراک 35.2%": the slice's label for a sum out of the total.
QString groupSliceLabel(const QString &title, double amount, double total);
