#pragma once

#include <QList>
#include <QObject>
#include <QStringList>

class QChart;
class QGraphicsItem;
class QGraphicsRectItem;
class QGraphicsSimpleTextItem;
class QPieSeries;

// The legend of a pie, drawn over the chart instead of Qt's: Qt stacks every entry in one column
// and leaves out those that pass the chart's bottom edge, so a pie of many groups lost its last
// ones. Here the entries run from top to bottom in columns at the chart's right edge, the first
// column outermost, and a new column begins when one is full, so every entry is seen at any
// size that holds one line; the chart keeps the room of all columns free of the pie. Each entry
// is its slice's colour square at the right of its caption, where a Persian reader starts, and
// the squares of a column line up. Placed again whenever the chart changes its size.
class PieLegend : public QObject
{
public:
    // Owned by the chart; one caption per slice, in the slices' order. Call once the slices have
    // their colours; Qt's legend is hidden.
    PieLegend(QChart *chart, QPieSeries *series, const QStringList &captions);

private:
    struct Entry
    {
        QGraphicsItem *item; // holds the square and the caption
        QGraphicsRectItem *square;
        QGraphicsSimpleTextItem *caption;
    };

    void place();

    QChart *m_chart;
    QList<Entry> m_entries;
};
