#include "charts/PieLegend.h"

#include "charts/ChartLook.h"

#include <QBrush>
#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsItemGroup>
#include <QGraphicsLayout>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QLegend>
#include <QPen>
#include <QPieSeries>
#include <QPieSlice>

#include <algorithm>
#include <cmath>

namespace {

// Pixels around the legend, between two columns, between a square and its caption, and between
// two lines of a column.
constexpr double EdgeGap = 10;
constexpr double ColumnGap = 16;
constexpr double SquareGap = 6;
constexpr double LineGap = 3;

} // namespace

PieLegend::PieLegend(QChart *chart, QPieSeries *series, const QStringList &captions)
    : QObject(chart), m_chart(chart)
{
    chart->legend()->setVisible(false);
    const QFont font = ChartLook::font();
    const double side = std::round(QFontMetricsF(font).height() * 0.7);
    const QList<QPieSlice *> slices = series->slices();
    for (qsizetype i = 0; i < slices.size() && i < captions.size(); ++i) {
        auto *item = new QGraphicsItemGroup(chart);
        auto *square = new QGraphicsRectItem(0, 0, side, side, item);
        square->setBrush(slices.at(i)->brush());
        square->setPen(QPen(slices.at(i)->brush().color().darker(130), 1));
        auto *caption = new QGraphicsSimpleTextItem(captions.at(i), item);
        caption->setFont(font);
        // Above the slices and the plot area's background.
        item->setZValue(10);
        m_entries.append({item, square, caption});
    }
    connect(chart, &QGraphicsWidget::geometryChanged, this, &PieLegend::place);
}

void PieLegend::place()
{
    if (m_entries.isEmpty())
        return;
    const QSizeF size = m_chart->size();
    const double lineHeight = m_entries.first().caption->boundingRect().height() + LineGap;
    const double height = std::max(lineHeight, size.height() - 2 * EdgeGap);
    const qsizetype perColumn = std::max<qsizetype>(1, qsizetype((height + LineGap) / lineHeight));

    // From the right edge inwards, one column at a time, each as wide as its widest entry.
    double right = size.width() - EdgeGap;
    for (qsizetype first = 0; first < m_entries.size(); first += perColumn) {
        const qsizetype last = std::min(m_entries.size(), first + perColumn);
        double width = 0;
        for (qsizetype i = first; i < last; ++i) {
            const Entry &entry = m_entries.at(i);
            width = std::max(width, entry.square->rect().width() + SquareGap +
                                        entry.caption->boundingRect().width());
        }
        for (qsizetype i = first; i < last; ++i) {
            const Entry &entry = m_entries.at(i);
            const QRectF square = entry.square->rect();
            const QRectF caption = entry.caption->boundingRect();
            entry.item->setPos(right - width, EdgeGap + (i - first) * lineHeight);
            entry.square->setPos(width - square.width(), (caption.height() - square.height()) / 2);
            entry.caption->setPos(width - square.width() - SquareGap - caption.width(), 0);
        }
        right -= width + ColumnGap;
    }
    // The pie and its labels keep to the room left of the columns.
    const QMargins room{int(EdgeGap), int(EdgeGap), int(std::ceil(size.width() - right - ColumnGap)),
                        int(EdgeGap)};
    if (m_chart->margins() == room)
        return;
    m_chart->setMargins(room);
    // At once: a picture is drawn right after the chart is given its size, before Qt would lay
    // the chart out again by itself.
    if (QGraphicsLayout *layout = m_chart->layout())
        layout->activate();
}
