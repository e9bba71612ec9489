#include "ui/skins/IndicatorRingStyle.h"

#include <QPainter>
#include <QStyleOption>

namespace {
// How far from the window colour towards the text the edge lies: far enough for 3:1 on the
// lightest and the darkest window of the skins, near enough not to look like text.
constexpr double EdgeShare = 0.55;
} // namespace

IndicatorRingStyle::IndicatorRingStyle(QStyle *base) : QProxyStyle(base) {}

void IndicatorRingStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                       QPainter *painter, const QWidget *widget) const
{
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    if (element != PE_IndicatorRadioButton && element != PE_IndicatorCheckBox)
        return;
    const QColor window = option->palette.color(QPalette::Window);
    const QColor text = option->palette.color(QPalette::WindowText);
    const auto channel = [](double from, double to) { return from + (to - from) * EdgeShare; };
    const QColor edge = QColor::fromRgbF(float(channel(window.redF(), text.redF())),
                                         float(channel(window.greenF(), text.greenF())),
                                         float(channel(window.blueF(), text.blueF())));
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(QPen(edge, 1));
    painter->setBrush(Qt::NoBrush);
    // On the middle of the outermost pixels, where Fusion draws its own edge.
    const QRectF outline = QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5);
    if (element == PE_IndicatorRadioButton)
        painter->drawEllipse(outline);
    else
        painter->drawRect(outline);
    painter->restore();
}
