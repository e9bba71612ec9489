#include "ui/TitleBarWidth.h"

#include <QFontMetrics>
#include <QStyle>
#include <QWidget>

int titleBarWidth(const QWidget *window)
{
    QFont font = window->font();
    font.setBold(true);
    const int caption = QFontMetrics(font).horizontalAdvance(window->windowTitle());
    // An icon and up to three buttons, each about as wide as the bar is high, and the bar's margins.
    const int bar = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
    return caption + 4 * bar + 2 * bar / 2;
}
