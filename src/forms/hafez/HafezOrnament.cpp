/*
 * Paints the picture in layers, each over the one before: paper colour, double border, filled
 * arch, then three translucent rosettes down the middle. Every position is derived from the
 * requested size through the frame and inner rectangles.
 */
#include "forms/hafez/HafezOrnament.h"

#include <QPainter>
#include <QPainterPath>

namespace {

void drawRosette(QPainter &painter, const QPointF &centre, qreal radius)
{
    painter.save();
    painter.translate(centre);
    for (int petal = 0; petal < 8; ++petal) {
        // The rotation adds up, 45 degrees before each petal, so eight petals close the circle.
        // Each ellipse reaches from the centre out to the radius; save and restore keep the
        // turning away from the caller.
        painter.rotate(45);
        painter.drawEllipse(QPointF(0, -radius / 2), radius / 4, radius / 2);
    }
    painter.drawEllipse(QPointF(0, 0), radius / 5, radius / 5);
    painter.restore();
}

} // namespace

QPixmap hafezOrnament(const QSize &size)
{
    QPixmap pixmap(size);
    pixmap.fill(QColor(0xF6, 0xEE, 0xD9));
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor gold(0xB0, 0x8A, 0x3E);
    const QColor lapis(0x2F, 0x4B, 0x8A);
    const QRectF frame = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(6, 6, -6, -6);

    painter.setPen(QPen(gold, 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(frame);
    painter.setPen(QPen(lapis, 1.5));
    painter.drawRect(frame.adjusted(6, 6, -6, -6));

    // A pointed arch over the middle, as over a manuscript's opening page.
    const QRectF inner = frame.adjusted(18, 18, -18, -18);
    // At 150 by 360 the inner area is 102 by 312 from (24, 24), so the sides rise to y = 85.2 and
    // curve from there to the top.
    QPainterPath arch;
    arch.moveTo(inner.left(), inner.bottom());
    arch.lineTo(inner.left(), inner.top() + inner.width() * 0.6);
    arch.quadTo(inner.left(), inner.top(), inner.center().x(), inner.top());
    arch.quadTo(inner.right(), inner.top(), inner.right(), inner.top() + inner.width() * 0.6);
    arch.lineTo(inner.right(), inner.bottom());
    painter.setPen(QPen(gold, 2));
    painter.setBrush(QColor(0xE9, 0xDC, 0xB8));
    painter.drawPath(arch);

    painter.setPen(QPen(lapis, 1.2));
    painter.setBrush(QColor(0x6F, 0x8F, 0xC8, 120));
    // Quarters of the height place the three centres evenly: at height 312 the step is 78.
    const qreal step = inner.height() / 4;
    for (int i = 1; i <= 3; ++i)
        drawRosette(painter, QPointF(inner.center().x(), inner.top() + step * i), inner.width() / 3);
    return pixmap;
}
