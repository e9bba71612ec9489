#include "charts/BarMarks.h"

#include "charts/ChartOverlay.h"
#include "core/DisplayFormat.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChart>

void addBarMarks(QChart *chart, QBarSeries *series)
{
    auto *overlay = new ChartOverlay(chart);
    // The sets of one category share the series' bar width, each set its own slot from the
    // left, as Qt Charts lays out side-by-side bars.
    const double width = series->barWidth();
    const int sets = series->count();
    for (int set = 0; set < sets; ++set) {
        const double slot = width / sets;
        const QBarSet *bars = series->barSets().at(set);
        for (int category = 0; category < bars->count(); ++category) {
            const double value = bars->at(category);
            const QString text = DisplayFormat::amount(value);
            if (text.isEmpty())
                continue;
            const double x = category - width / 2 + (set + 0.5) * slot;
            overlay->addBarMark(text, QPointF(x, value), slot, series);
        }
    }
}
