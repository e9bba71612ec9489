#include "charts/GroupsChart.h"

#include "charts/ChartLook.h"
#include "core/AmountFormat.h"

#include <QChart>
#include <QLegend>
#include <QPieLegendMarker>
#include <QPieSeries>
#include <QPieSlice>

namespace {

// A slice narrower than this share of the whole leaves too little arc between its label and the
// next one's.
constexpr double NarrowShare = 0.05;
constexpr double ShortestArm = 0.08;
constexpr double ArmStep = 0.22;
constexpr int ArmLengths = 3;

} // namespace

QString groupSliceLabel(const QString &title, double amount, double total)
{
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
    int narrowRun = 0;
    for (const GroupSum &group : groups) {
        QPieSlice *slice = series->append(groupSliceLabel(group.grpTitle, group.transAmount, total),
                                          group.transAmount);
        slice->setLabelVisible(true);
        slice->setLabelFont(ChartLook::font());
        // Qt places every label at the end of its arm without looking at its neighbours: the
        // labels of a run of narrow slices would lie on each other, so their arms take turns in
        // length and the labels stand at different heights.
        const bool narrow = total > 0 && group.transAmount / total < NarrowShare;
        narrowRun = narrow ? narrowRun + 1 : 0;
        slice->setLabelArmLengthFactor(ShortestArm + ArmStep * (narrowRun % ArmLengths));
    }
    chart->addSeries(series);

    chart->legend()->setAlignment(Qt::AlignRight);
    const QList<QLegendMarker *> markers = chart->legend()->markers(series);
    for (qsizetype i = 0; i < markers.size() && i < groups.size(); ++i) {
        const GroupSum &group = groups.at(i);
        markers.at(i)->setLabel(groupSliceLabel(group.grpTitle, group.transAmount, total) + QStringLiteral("  ")
                                + FormatAmount(group.transAmount));
    }
    return chart;
}
