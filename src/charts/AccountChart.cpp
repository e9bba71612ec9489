#include "charts/AccountChart.h"

#include "charts/ChartLook.h"
#include "charts/ChartOverlay.h"

#include <QChart>
#include <QLegend>
#include <QLineSeries>
#include <QPen>
#include <QValueAxis>

#include <algorithm>

namespace {

QLineSeries *line(const QString &name, const QColor &colour)
{
    auto *series = new QLineSeries;
    series->setName(name);
    QPen pen(colour);
    pen.setWidthF(2);
    series->setPen(pen);
    // A range of one transaction is a single point: without its dot nothing would show.
    series->setPointsVisible(true);
    return series;
}

} // namespace

QChart *buildAccountChart(const QList<AccountPoint> &points, const QString &title, int decimals)
{
    QChart *chart = ChartLook::createChart(title);
    QLineSeries *paid = line(QStringLiteral("پرداخت"), ChartLook::ExpenseColor);
    QLineSeries *received = line(QStringLiteral("دریافت"), ChartLook::IncomeColor);
    QLineSeries *balance = line(QStringLiteral("مانده"), ChartLook::BalanceColor);
    double lowest = 0;
    double highest = 0;
    for (qsizetype i = 0; i < points.size(); ++i) {
        const AccountPoint &point = points.at(i);
        paid->append(i, point.paid);
        received->append(i, point.received);
        balance->append(i, point.balance);
        lowest = std::min({lowest, point.balance});
        highest = std::max({highest, point.paid, point.received, point.balance});
    }
    // Added so that the legend reads "پرداخت", "دريافت", "مانده" from the right.
    for (QLineSeries *series : {balance, received, paid})
        chart->addSeries(series);

    // The transactions in order from the right: the axis runs backwards. Its own labels would
    // be numbers; the dates come from the overlay.
    auto *order = new QValueAxis;
    order->setReverse(true);
    order->setRange(-0.5, std::max<double>(0.5, points.size() - 0.5));
    order->setLabelsVisible(false);
    order->setGridLineVisible(false);
    order->setTickCount(2);
    chart->addAxis(order, Qt::AlignBottom);
    for (QLineSeries *series : {balance, received, paid})
        series->attachAxis(order);
    QValueAxis *amounts = ChartLook::addAmountAxis(chart, paid, lowest, highest, decimals);
    received->attachAxis(amounts);
    balance->attachAxis(amounts);

    auto *overlay = new ChartOverlay(chart);
    QString previousDate;
    for (qsizetype i = 0; i < points.size(); ++i) {
        const QString &date = points.at(i).transDate;
        if (date != previousDate)
            overlay->addAxisLabel(date, QPointF(i, 0), paid);
        previousDate = date;
    }
    QMargins margins = chart->margins();
    margins.setBottom(margins.bottom() + overlay->axisLabelHeight());
    chart->setMargins(margins);
    chart->legend()->setAlignment(Qt::AlignTop);
    return chart;
}
