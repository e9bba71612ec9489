#include "ui/FocusFrameStyle.h"

#include <QPainter>
#include <QStyleOption>

FocusFrameStyle::FocusFrameStyle() : QProxyStyle() {}

void FocusFrameStyle::drawFocusFrame(const QStyleOption *option, QPainter *painter, const QRect &rect)
{
    painter->save();
    QPen pen(option->palette.color(QPalette::Active, QPalette::Highlight), FrameWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    // The pen is centred on the outline: inset by half its width to stay inside the rect.
    const int inset = FrameWidth / 2;
    painter->drawRect(rect.adjusted(inset, inset, -inset - 1 + FrameWidth % 2, -inset - 1 + FrameWidth % 2));
    painter->restore();
}

void FocusFrameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                    const QWidget *widget) const
{
    if (element == PE_FrameFocusRect) {
        drawFocusFrame(option, painter, option->rect);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void FocusFrameStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                                  const QWidget *widget) const
{
    QProxyStyle::drawControl(element, option, painter, widget);
    // Some styles mark a focused push button only by a faint tint of its border.
    if (element == CE_PushButton && (option->state & State_HasFocus))
        drawFocusFrame(option, painter, option->rect);
}
