#include "charts/ChartOverlay.h"

#include "charts/ChartLook.h"

#include <QChart>
#include <QGraphicsSimpleTextItem>

#include <cmath>
#include <limits>

namespace {

// Pixels between a mark and its bar, and between labels and the plot area.
constexpr double Gap = 3;

} // namespace

ChartOverlay::ChartOverlay(QChart *chart) : QObject(chart), m_chart(chart)
{
    connect(chart, &QChart::plotAreaChanged, this, &ChartOverlay::place);
}

void ChartOverlay::addBarMark(const QString &text, const QPointF &value, double slotWidth,
                              QAbstractSeries *series)
{
    add(Kind::BarMark, text, value, slotWidth, series);
}

void ChartOverlay::addAxisLabel(const QString &text, const QPointF &value, QAbstractSeries *series)
{
    add(Kind::AxisLabel, text, value, 0, series);
}

int ChartOverlay::axisLabelHeight() const
{
    double widest = 0;
    for (const Entry &entry : m_entries) {
        if (entry.kind == Kind::AxisLabel)
            widest = std::max(widest, entry.item->boundingRect().width());
    }
    return static_cast<int>(std::ceil(widest + 2 * Gap));
}

void ChartOverlay::add(Kind kind, const QString &text, const QPointF &value, double slotWidth,
                       QAbstractSeries *series)
{
    auto *item = new QGraphicsSimpleTextItem(text, m_chart);
    item->setFont(ChartLook::markFont());
    // Above the series, which the chart draws at its own z values.
    item->setZValue(10);
    m_entries.append({kind, item, value, slotWidth, series});
}

void ChartOverlay::place()
{
    double previousAxisX = std::numeric_limits<double>::quiet_NaN();
    for (const Entry &entry : m_entries) {
        if (entry.kind == Kind::BarMark)
            placeBarMark(entry);
        else
            previousAxisX = placeAxisLabel(entry, previousAxisX);
    }
}

void ChartOverlay::placeBarMark(const Entry &entry)
{
    const QPointF top = m_chart->mapToPosition(entry.value, entry.series);
    const double left =
        m_chart->mapToPosition(entry.value - QPointF(entry.slotWidth / 2, 0), entry.series).x();
    const double right =
        m_chart->mapToPosition(entry.value + QPointF(entry.slotWidth / 2, 0), entry.series).x();
    const QRectF text = entry.item->boundingRect();
    if (text.width() <= std::abs(right - left) + 2 * Gap) {
        entry.item->setRotation(0);
        entry.item->setPos(top.x() - text.width() / 2, top.y() - text.height() - Gap);
    } else {
        // Turned a quarter to the left the text reads upwards from the bar's top; its height
        // now runs across the bar.
        entry.item->setRotation(-90);
        entry.item->setPos(top.x() - text.height() / 2, top.y() - Gap);
    }
}

double ChartOverlay::placeAxisLabel(const Entry &entry, double previousX)
{
    const QPointF at = m_chart->mapToPosition(entry.value, entry.series);
    const QRectF text = entry.item->boundingRect();
    const bool crowded = !std::isnan(previousX) && std::abs(at.x() - previousX) < text.height();
    entry.item->setVisible(!crowded);
    if (crowded)
        return previousX;
    // Upright, ending just under the plot area so that all labels line up at the axis.
    entry.item->setRotation(-90);
    const double bottom = m_chart->plotArea().bottom() + Gap;
    entry.item->setPos(at.x() - text.height() / 2, bottom + text.width());
    return at.x();
}
