#include "charts/PieLabels.h"

#include "charts/ChartLook.h"

#include <QChart>
#include <QGraphicsPathItem>
#include <QGraphicsSimpleTextItem>
#include <QPainterPath>
#include <QPen>
#include <QPieSeries>
#include <QPieSlice>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Where a leader bends, and where the columns of labels begin, in radii from the centre.
constexpr double KneeRadius = 1.1;
constexpr double ColumnRadius = 1.25;
// Pixels between a leader's end and its label, and between two labels of a column.
constexpr double Gap = 4;
constexpr double Spacing = 2;

} // namespace

struct PieLabels::Place
{
    qsizetype entry;
    QPointF anchor;
    double wantedY;
    double y;
    double height;
};

PieLabels::PieLabels(QChart *chart, QPieSeries *series) : QObject(chart), m_chart(chart), m_series(series)
{
    QPen pen(Qt::darkGray);
    pen.setWidthF(1);
    for (QPieSlice *slice : series->slices()) {
        slice->setLabelVisible(false);
        auto *text = new QGraphicsSimpleTextItem(slice->label(), chart);
        text->setFont(ChartLook::font());
        auto *leader = new QGraphicsPathItem(chart);
        leader->setPen(pen);
        // Above the slices, which the chart draws at its own z values.
        text->setZValue(10);
        leader->setZValue(10);
        m_entries.append({slice, text, leader});
    }
    connect(chart, &QChart::plotAreaChanged, this, &PieLabels::place);
}

void PieLabels::place()
{
    const QRectF area = m_chart->plotArea();
    const QPointF centre = area.center();
    const double radius = m_series->pieSize() * std::min(area.width(), area.height()) / 2;

    // Qt measures the angles in degrees clockwise from twelve o'clock.
    QList<Place> right;
    QList<Place> left;
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        const QPieSlice *slice = m_entries.at(i).slice;
        const double angle = (slice->startAngle() + slice->angleSpan() / 2) * std::numbers::pi / 180;
        const QPointF direction(std::sin(angle), -std::cos(angle));
        const Place place{i, centre + radius * direction, centre.y() + KneeRadius * radius * direction.y(), 0,
                          m_entries.at(i).text->boundingRect().height()};
        (direction.x() >= 0 ? right : left).append(place);
    }

    for (const Entry &entry : m_entries) {
        entry.text->setVisible(false);
        entry.leader->setVisible(false);
    }
    for (QList<Place> *side : {&right, &left}) {
        const bool onRight = side == &right;
        spread(*side);
        const double column = centre.x() + (onRight ? 1 : -1) * ColumnRadius * radius;
        const double knee = KneeRadius * radius;
        for (const Place &place : *side) {
            const Entry &entry = m_entries.at(place.entry);
            // The leader bends on a circle around the pie at the label's height (or at the
            // circle's top or bottom for a label above or under it), then runs level to the column.
            const double kneeY = std::clamp(place.y, centre.y() - knee, centre.y() + knee);
            const double kneeX = std::sqrt(std::max(0.0, knee * knee - std::pow(kneeY - centre.y(), 2)));
            QPainterPath path(place.anchor);
            path.lineTo(centre.x() + (onRight ? kneeX : -kneeX), kneeY);
            path.lineTo(column, place.y);
            entry.leader->setPath(path);
            const double width = entry.text->boundingRect().width();
            entry.text->setPos(onRight ? column + Gap : column - Gap - width, place.y - place.height / 2);
            entry.text->setVisible(true);
            entry.leader->setVisible(true);
        }
    }
}

void PieLabels::spread(QList<Place> &side) const
{
    const QRectF area = m_chart->plotArea();
    std::sort(side.begin(), side.end(), [](const Place &a, const Place &b) { return a.wantedY < b.wantedY; });
    const auto needed = [&side] {
        double height = 0;
        for (const Place &place : side)
            height += place.height + Spacing;
        return height - Spacing;
    };
    while (!side.isEmpty() && needed() > area.height()) {
        const auto smallest =
            std::min_element(side.begin(), side.end(), [this](const Place &a, const Place &b) {
                return m_entries.at(a.entry).slice->value() < m_entries.at(b.entry).slice->value();
            });
        side.erase(smallest);
    }
    // Down from the top, each label at its slice's height or just under the one before; then up
    // from the bottom, so that the last stays inside and each keeps its distance to the next.
    for (qsizetype i = 0; i < side.size(); ++i) {
        Place &place = side[i];
        const double lowest = i == 0
                                  ? area.top() + place.height / 2
                                  : side.at(i - 1).y + (side.at(i - 1).height + place.height) / 2 + Spacing;
        place.y = std::max(place.wantedY, lowest);
    }
    for (qsizetype i = side.size() - 1; i >= 0; --i) {
        Place &place = side[i];
        const double highest = i == side.size() - 1
                                   ? area.bottom() - place.height / 2
                                   : side.at(i + 1).y - (side.at(i + 1).height + place.height) / 2 - Spacing;
        place.y = std::min(place.y, highest);
    }
}
