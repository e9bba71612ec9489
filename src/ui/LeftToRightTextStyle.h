#pragma once

#include <QProxyStyle>

// Draws the captions of the widgets it is set on left to right, for a control that shows a path
// in a right-to-left window: a painter takes the application's direction whatever the direction
// of its widget, so "/home/user" would otherwise be drawn "home/user/".
class LeftToRightTextStyle : public QProxyStyle
{
    Q_OBJECT

public:
    LeftToRightTextStyle() = default;

    void drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &palette, bool enabled,
                      const QString &text, QPalette::ColorRole textRole = QPalette::NoRole) const override;
};
