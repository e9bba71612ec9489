#include "ui/FocusFrameStyle.h"

#include <QAbstractButton>
#include <QPainter>
#include <QStyleOption>
#include <QTabBar>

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

void FocusFrameStyle::drawTabFocusFrame(const QStyleOption *option, QPainter *painter, const QRect &tabRect)
{
    // The bottom edge is where the tab meets its page: the frame stays clear of the page's border.
    drawFocusFrame(option, painter, tabRect.adjusted(FrameWidth, FrameWidth, -FrameWidth, 0));
}

void FocusFrameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                    const QWidget *widget) const
{
    if (element == PE_FrameFocusRect) {
        // The frame the underlying style asks for round a button's or a tab's caption is placed by
        // left-to-right rules and, in a right-to-left window, cuts through the Persian caption:
        // buttons get their frame round the whole button (drawControl), the current tab round
        // the whole tab.
        if (qobject_cast<const QAbstractButton *>(widget))
            return;
        if (const auto *tabs = qobject_cast<const QTabBar *>(widget)) {
            drawTabFocusFrame(option, painter, tabs->tabRect(tabs->currentIndex()));
            return;
        }
        drawFocusFrame(option, painter, option->rect);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void FocusFrameStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                                  const QWidget *widget) const
{
    QProxyStyle::drawControl(element, option, painter, widget);
    if (!(option->state & State_HasFocus))
        return;
    switch (element) {
    case CE_PushButton:
    case CE_CheckBox:
    case CE_RadioButton:
        drawFocusFrame(option, painter, option->rect);
        break;
    case CE_TabBarTab:
        // Styles without a style sheet ask for no focus frame on tabs at all; with one, the
        // request comes as PE_FrameFocusRect above. Only the current tab of a focused tab bar
        // carries the focus state.
        drawTabFocusFrame(option, painter, option->rect);
        break;
    default:
        break;
    }
}

int FocusFrameStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                               QStyleHintReturn *returnData) const
{
    if (hint == SH_UnderlineShortcut)
        return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}
