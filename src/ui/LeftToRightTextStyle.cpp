#include "ui/LeftToRightTextStyle.h"

#include <QPainter>

void LeftToRightTextStyle::drawItemText(QPainter *painter, const QRect &rect, int flags,
                                        const QPalette &palette, bool enabled, const QString &text,
                                        QPalette::ColorRole textRole) const
{
    const Qt::LayoutDirection direction = painter->layoutDirection();
    painter->setLayoutDirection(Qt::LeftToRight);
    QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
    painter->setLayoutDirection(direction);
}
