#pragma once

#include <QColor>
#include <QString>

// The stored form of a colour preference: six upper-case hexadecimal digits, red, green, blue.
QString ColorToHexText(const QColor &color);
// Six hexadecimal digits back to a colour; anything else gives an invalid colour.
QColor HexTextToColor(const QString &text);
