#pragma once

#include <QObject>

class QChart;
class QLegend;

// Qt Charts draws each legend entry as its colour square and then its caption, from the left,
// whatever the layout direction; a Persian reader looks for the square at the start of the
// caption, on its right. This mirrors every entry within its own room (in a legend at the side,
// within the widest entry's, so that the squares line up); the legend keeps Qt's sizes and order.
// It runs once the chart has laid out its legend, before a picture is drawn, and again whenever
// Qt lays an entry out anew (a new font, a new width), which Qt shows by moving the caption back.
// It relies on how Qt 6.4 builds an entry (one text item and one shape item under one parent);
// an entry built otherwise is left as Qt drew it.
class LegendMirror : public QObject
{
public:
    // Owned by the chart.
    explicit LegendMirror(QChart *chart);

private:
    void mirror();

    QLegend *m_legend;
};
