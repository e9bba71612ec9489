#pragma once

#include <QList>
#include <QObject>
#include <QPointF>
#include <QString>

class QAbstractSeries;
class QChart;
class QGraphicsSimpleTextItem;

// Texts that Qt Charts cannot draw as the program needs them, drawn over the chart at points
// given in the series' values and placed again whenever the plot area moves (a resize, the
// first layout):
// - marks on bars, "#,#" (Qt's own bar labels print exponents and cannot leave zero empty):
//   level above the bar when the text fits the bar's slot, else upright along it;
// - the date labels of the account chart under the plot area, upright, one per run of equal
//   dates and none where it would crowd the one before (a category axis needs unique labels,
//   and one day often has several transactions).
class ChartOverlay : public QObject
{
public:
    // Owned by the chart. Add the texts before the chart is first laid out: they are placed
    // whenever the plot area changes.
    explicit ChartOverlay(QChart *chart);

    // A mark above the bar whose top is at value; slotWidth is the bar's width in x units.
    void addBarMark(const QString &text, const QPointF &value, double slotWidth, QAbstractSeries *series);
    // A label under the plot area at x of value.
    void addAxisLabel(const QString &text, const QPointF &value, QAbstractSeries *series);

    // The room the axis labels need under the plot area, in pixels.
    int axisLabelHeight() const;

private:
    enum class Kind
    {
        BarMark,
        AxisLabel,
    };
    struct Entry
    {
        Kind kind;
        QGraphicsSimpleTextItem *item;
        QPointF value;
        double slotWidth;
        QAbstractSeries *series;
    };

    void add(Kind kind, const QString &text, const QPointF &value, double slotWidth, QAbstractSeries *series);
    void place();
    void placeBarMark(const Entry &entry);
    // Returns the x (pixels) taken by the label, or the previous one when it was hidden.
    double placeAxisLabel(const Entry &entry, double previousX);

    QChart *m_chart;
    QList<Entry> m_entries;
};
