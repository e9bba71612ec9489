#include "charts/IncomeExpenseChart.h"

#include "charts/BarMarks.h"
#include "charts/ChartLook.h"
#include "core/DisplayFormat.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QLegend>

#include <algorithm>

namespace {

// Room above the tallest bar for its mark, which stands upright when the bars are narrow.
constexpr double MarkHeadroom = 1.3;

} // namespace

QChart *buildIncomeExpenseChart(const QList<IncomeExpenseMonth> &months, const QString &title)
{
    // The title is the chart's caption with its year: the year in the chosen digits.
    QChart *chart = ChartLook::createChart(DisplayFormat::digits(title));
    // Qt lays out categories and the sets of a category from the left. A Persian reader starts
    // at the right: the months go in from the last, and "درآمد" before "هزينه", so that the
    // first month and the first series stand at the right (in the legend too).
    auto *income = new QBarSet(QStringLiteral("درآمد"));
    auto *expense = new QBarSet(QStringLiteral("هزینه"));
    income->setColor(ChartLook::IncomeColor);
    expense->setColor(ChartLook::ExpenseColor);
    QStringList categories;
    double highest = 0;
    for (auto month = months.crbegin(); month != months.crend(); ++month) {
        categories.append(month->monthName);
        income->append(month->income);
        expense->append(month->expense);
        highest = std::max({highest, month->income, month->expense});
    }
    auto *series = new QBarSeries;
    series->append(income);
    series->append(expense);
    chart->addSeries(series);

    ChartLook::addCategoryAxis(chart, series, categories);
    ChartLook::addAmountAxis(chart, series, 0, highest * MarkHeadroom);
    addBarMarks(chart, series);
    chart->legend()->setAlignment(Qt::AlignTop);
    return chart;
}
