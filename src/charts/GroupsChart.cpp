/*
 * Builds a pie from group sums: a first pass adds up the total, which every label needs, then a
 * second turns each group into a slice labelled with its share.
 */
#include "charts/GroupsChart.h"

#include "charts/ChartLook.h"
#include "charts/PieLabels.h"
#include "charts/PieLegend.h"
#include "core/DisplayFormat.h"

#include <QChart>
#include <QPieSeries>
#include <QPieSlice>

QString groupSliceLabel(const QString &title, double amount, double total)
{
    // A total of zero or less gives a share of 0 instead of dividing by it; 30 out of 120 gives
    // 25.
    const double share = total > 0 ? 100 * amount / total : 0;
    return title + u' ' + DisplayFormat::percent(share);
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
    QStringList captions;
    for (qsizetype i = 0; i < groups.size(); ++i) {
        const GroupSum &group = groups.at(i);
        const QString label = groupSliceLabel(group.grpTitle, group.transAmount, total);
        QPieSlice *slice = series->append(label, group.transAmount);
        // Captions grow in step with the slices, so caption i belongs to slice i; each adds the
        // sum to the slice's label.
        captions << label + QStringLiteral("  ") + DisplayFormat::amount(group.transAmount);
        // A thin white edge keeps two slices apart even where their colours come near.
        slice->setBrush(ChartLook::sliceColor(i, groups.size()));
        slice->setBorderColor(Qt::white);
        slice->setBorderWidth(1);
    }
    // From here the chart owns the series.
    chart->addSeries(series);
    new PieLabels(chart, series);
    new PieLegend(chart, series, captions);
    return chart;
}
