#pragma once

#include <QList>
#include <QObject>

class QChart;
class QGraphicsPathItem;
class QGraphicsSimpleTextItem;
class QPieSeries;
class QPieSlice;

// The labels of a pie, drawn over the chart instead of Qt's own: Qt puts each label at the end
// of its slice's arm without looking at its neighbours, so the labels of a run of narrow slices
// lie on each other and their arms cross the labels beside them. Here the labels stand in a
// column on each side of the pie, in the order of their slices from top to bottom and pushed
// apart so that none touches the next; a line runs from each slice's edge to its label and stays
// between the pie and the columns. When a side has more labels than its height holds, the
// smallest slices lose theirs (the legend still lists them). Placed again whenever the plot area
// moves; the pie must stand in the middle of the plot area.
class PieLabels : public QObject
{
public:
    // Owned by the chart. Call after the series is on the chart and its slices carry their
    // labels; Qt's own labels are turned off.
    PieLabels(QChart *chart, QPieSeries *series);

private:
    struct Entry
    {
        QPieSlice *slice;
        QGraphicsSimpleTextItem *text;
        QGraphicsPathItem *leader;
    };
    struct Place;

    void place();
    // Gives each label of one side its height, top to bottom, within the plot area; drops the
    // smallest slices' labels until the rest fit.
    void spread(QList<Place> &side) const;

    QChart *m_chart;
    QPieSeries *m_series;
    QList<Entry> m_entries;
};
