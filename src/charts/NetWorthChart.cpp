#include "charts/NetWorthChart.h"

#include "charts/BarMarks.h"
#include "charts/ChartLook.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QColor>
#include <QLegend>

#include <algorithm>

namespace {
// Room above the tallest bar for its mark.
constexpr double MarkHeadroom = 1.2;
} // namespace

QColor netWorthMissingColor()
{
    return {0x9E, 0x9E, 0x9E};
}

QChart *buildNetWorthChart(const QList<NetWorthBar> &months, const QString &unitName)
{
    QChart *chart = ChartLook::createChart({});
    const bool anyMissing = std::any_of(months.cbegin(), months.cend(),
                                        [](const NetWorthBar &month) { return month.priceMissing; });
    auto *bars = new QBarSet(QStringLiteral("دارایی خالص به %1").arg(unitName) +
                             (anyMissing ? QStringLiteral(" (* نرخ ناقص)") : QString()));
    bars->setColor(ChartLook::BalanceColor);
    // Qt draws a selected bar in its own colour: the months counted without every price.
    bars->setSelectedColor(netWorthMissingColor());
    QStringList categories;
    double lowest = 0;
    double highest = 0;
    // From the last month, so that the first stands at the right.
    for (auto month = months.crbegin(); month != months.crend(); ++month) {
        const double value = month->total.value_or(0);
        categories.append(month->priceMissing ? month->caption + QStringLiteral(" *") : month->caption);
        bars->append(value);
        if (month->priceMissing)
            bars->selectBar(bars->count() - 1);
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
    }
    auto *series = new QBarSeries;
    series->append(bars);
    chart->addSeries(series);

    ChartLook::addCategoryAxis(chart, series, categories);
    ChartLook::addAmountAxis(chart, series, lowest * MarkHeadroom, highest * MarkHeadroom);
    addBarMarks(chart, series);
    chart->legend()->setAlignment(Qt::AlignTop);
    return chart;
}
