/*
 * Turns month sums into a bar chart with one series. The list is walked backwards, filling
 * categories and bars in step, so a bar and its month share an index, while the largest amount is
 * tracked to size the amount axis.
 */
#include "charts/MonthlyChart.h"

#include "charts/BarMarks.h"
#include "charts/ChartLook.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QLegend>

#include <algorithm>

namespace {

// Room above the tallest bar for its mark.
constexpr double MarkHeadroom = 1.2;

} // namespace

QChart *buildMonthlyChart(const QList<MonthSum> &months, ChartKind kind, const QString &title)
{
    QChart *chart = ChartLook::createChart(title);
    const bool income = kind == ChartKind::Income;
    auto *bars = new QBarSet(income ? QStringLiteral("درآمد") : QStringLiteral("هزینه"));
    bars->setColor(income ? ChartLook::IncomeColor : ChartLook::ExpenseColor);
    QStringList categories;
    double highest = 0;
    // From the last month, so that the first stands at the right.
    for (auto month = months.crbegin(); month != months.crend(); ++month) {
        categories.append(month->monthName);
        bars->append(month->transAmount);
        highest = std::max(highest, month->transAmount);
    }
    auto *series = new QBarSeries;
    series->append(bars);
    // Qt attaches an axis only to a series already on the chart, so this comes before both axes.
    chart->addSeries(series);

    ChartLook::addCategoryAxis(chart, series, categories);
    // A tallest bar of 500 gives an axis from 0 to 600.
    ChartLook::addAmountAxis(chart, series, 0, highest * MarkHeadroom);
    addBarMarks(chart, series);
    chart->legend()->setAlignment(Qt::AlignTop);
    return chart;
}
