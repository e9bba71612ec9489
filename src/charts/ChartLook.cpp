#include "charts/ChartLook.h"

#include "charts/LegendMirror.h"
#include "core/DisplayFormat.h"

#include <QApplication>
#include <QBarCategoryAxis>
#include <QChart>
#include <QLegend>
#include <QValueAxis>

#include <iterator>

namespace ChartLook {

namespace {

// The axis numbers in the digits the user chose, grouped by three as the grids group them: "," and
// ASCII digits, or Persian digits with "٬".
QLocale amountLocale()
{
    QLocale locale = DisplayFormat::current().persianDigits
                         ? QLocale(QLocale::Persian, QLocale::Iran)
                         : QLocale(QLocale::English, QLocale::UnitedStates);
    locale.setNumberOptions(QLocale::DefaultNumberOptions);
    return locale;
}

// Twelve hues in an order that sets far hues side by side, each dark enough for white.
const QColor SliceColors[] = {
    QColor(0x1F77B4), QColor(0xD62728), QColor(0x2CA02C), QColor(0x8E44AD),
    QColor(0xE6550D), QColor(0x00897B), QColor(0xC2185B), QColor(0x6D8E00),
    QColor(0x5C6BC0), QColor(0xA0522D), QColor(0x9A7B00), QColor(0x7B7B7B),
};
constexpr qsizetype SliceColorCount = std::size(SliceColors);

// The scale of a chart with nothing on it.
constexpr double EmptyScale = 1000000;

} // namespace

QColor sliceColor(qsizetype index, qsizetype count)
{
    qsizetype place = index % SliceColorCount;
    // The last slice would repeat the first one's colour beside it: it takes the next, which
    // neither of its neighbours has.
    if (count > 1 && index == count - 1 && place == 0)
        place = 1;
    return SliceColors[place];
}

QFont font()
{
    return QApplication::font();
}

QFont markFont()
{
    QFont smaller = font();
    smaller.setPointSizeF(std::max(6.0, smaller.pointSizeF() - 1));
    return smaller;
}

QChart *createChart(const QString &title)
{
    auto *chart = new QChart;
    // Pictures are saved and printed at once after building: no animation may be half way.
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setTheme(QChart::ChartThemeLight);
    chart->setBackgroundBrush(Qt::white);
    chart->setBackgroundRoundness(0);
    chart->setLocalizeNumbers(true);
    chart->setLocale(amountLocale());
    chart->setFont(font());
    QFont titleFont = font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() + 2);
    chart->setTitleFont(titleFont);
    chart->setTitle(title);
    chart->legend()->setFont(font());
    new LegendMirror(chart);
    return chart;
}

QValueAxis *addAmountAxis(QChart *chart, QAbstractSeries *series, double min, double max, int decimals)
{
    auto *axis = new QValueAxis;
    // With localized numbers "%.0f" prints through the chart's locale: "12,500,000".
    axis->setLabelFormat(QStringLiteral("%.%1f").arg(decimals));
    axis->setLabelsFont(font());
    if (min == 0 && max == 0)
        max = EmptyScale;
    axis->setRange(min, max);
    axis->applyNiceNumbers();
    chart->addAxis(axis, Qt::AlignRight);
    series->attachAxis(axis);
    return axis;
}

QBarCategoryAxis *addCategoryAxis(QChart *chart, QAbstractSeries *series, const QStringList &categories)
{
    auto *axis = new QBarCategoryAxis;
    for (const QString &category : categories)
        axis->append(DisplayFormat::figure(category));
    axis->setLabelsFont(font());
    chart->addAxis(axis, Qt::AlignBottom);
    series->attachAxis(axis);
    return axis;
}

} // namespace ChartLook
