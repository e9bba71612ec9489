/*
 * Draws the group sums as a pie: it totals them, gives each group a slice labelled with its share,
 * and rewrites the legend's entries to show the sum as well. The series must be on the chart
 * before the legend has markers for it.
 */
#include "charts/GroupsChart.h"

#include "charts/ChartLook.h"
#include "charts/PieLabels.h"
#include "core/AmountFormat.h"

#include <QChart>
#include <QLegend>
#include <QPieLegendMarker>
#include <QPieSeries>
#include <QPieSlice>

QString groupSliceLabel(const QString &title, double amount, double total)
{
    // With a total of 1000 an amount of 250 gives "25.0%"; a total of zero or less gives "0.0%"
    // instead of a division by zero.
    const double share = total > 0 ? 100 * amount / total : 0;
    return title + u' ' + QString::number(share, 'f', 1) + u'%';
}

QChart *buildGroupsChart(const QList<GroupSum> &groups, const QString &title)
{
    QChart *chart = ChartLook::createChart(title);
    double total = 0;
    for (const GroupSum &group : groups)
        total += group.transAmount;

    auto *series = new QPieSeries;
    // Room around the pie for the labels on their arms.
    series->setPieSize(0.55);
    for (const GroupSum &group : groups)
        series->append(groupSliceLabel(group.grpTitle, group.transAmount, total), group.transAmount);
    chart->addSeries(series);
    new PieLabels(chart, series);

    chart->legend()->setAlignment(Qt::AlignRight);
    const QList<QLegendMarker *> markers = chart->legend()->markers(series);
    // Markers and groups are paired by index, as the slices were appended in group order; the
    // double bound keeps both lookups in range.
    for (qsizetype i = 0; i < markers.size() && i < groups.size(); ++i) {
        const GroupSum &group = groups.at(i);
        markers.at(i)->setLabel(groupSliceLabel(group.grpTitle, group.transAmount, total) + QStringLiteral("  ")
                                + FormatAmount(group.transAmount));
    }
    return chart;
}
