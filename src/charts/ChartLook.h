#pragma once

#include <QColor>
#include <QFont>
#include <QSize>
#include <QString>

class QAbstractSeries;
class QBarCategoryAxis;
class QChart;
class QValueAxis;

// What every chart of the program shares: the application font in legend, titles, axes and
// marks, amounts grouped as "#,#" (never in scientific notation), a white background, and the
// value axis at the right, where a Persian reader starts. Qt Charts mirrors nothing by itself in
// right-to-left mode, so the builders also lay out categories from right to left themselves.
namespace ChartLook {

// The chart's size in a window at its default size, and of kelvaro-cli's pictures: wide enough
// for twelve months of two bars with every month name whole (Qt elides a category label wider
// than its share of the axis).
inline const QSize DefaultSize{1000, 560};

inline const QColor ExpenseColor{0xC6, 0x28, 0x28};
inline const QColor IncomeColor{0x2E, 0x7D, 0x32};
inline const QColor BalanceColor{0x15, 0x65, 0xC0};

// The colour of slice `index` of a pie of `count` slices. The colours stand out from the white
// background (a contrast of 3:1 at least, enough for a shape) and from each other, neighbours
// most; they come round again after twelve, and the last slice never takes the colour of the
// first, which it touches.
QColor sliceColor(qsizetype index, qsizetype count);

// The application font; the marks use it one point smaller.
QFont font();
QFont markFont();

// An empty chart in the program's look, with the title (none when empty); each legend entry has
// its colour square at the right of its caption.
QChart *createChart(const QString &title);

// A value axis at the right of the chart, attached to the series, from min to max rounded out
// to nice steps, its labels grouped by three, in whole rials or with the decimals of the unit
// the amounts count (half a gram of gold would otherwise read 0 and 1). With nothing to show
// (both 0) it still runs over a round range so that the zero bars stand on a readable scale.
QValueAxis *addAmountAxis(QChart *chart, QAbstractSeries *series, double min, double max, int decimals = 0);

// A category axis at the bottom, attached to the series, with its labels in the chart's font.
// Qt cuts a label wider than its share of the axis to "...": DefaultSize leaves every month
// name whole.
QBarCategoryAxis *addCategoryAxis(QChart *chart, QAbstractSeries *series, const QStringList &categories);

} // namespace ChartLook
