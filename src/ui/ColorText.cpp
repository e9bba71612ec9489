/*
 * Turns a colour into bare hexadecimal text and back, checking the text's form before parsing it.
 */
#include "ui/ColorText.h"

#include <QRegularExpression>

QString ColorToHexText(const QColor &color)
{
    // Each channel is padded to two digits, so red 255, green 10, blue 0 gives "FF0A00"; alpha is
    // not written.
    return QStringLiteral("%1%2%3")
        .arg(color.red(), 2, 16, QLatin1Char('0'))
        .arg(color.green(), 2, 16, QLatin1Char('0'))
        .arg(color.blue(), 2, 16, QLatin1Char('0'))
        .toUpper();
}

QColor HexTextToColor(const QString &text)
{
    static const QRegularExpression sixHexDigits(QStringLiteral("^[0-9A-Fa-f]{6}$"));
    if (!sixHexDigits.match(text).hasMatch())
        return {};
    bool okR = false, okG = false, okB = false;
    const int r = text.mid(0, 2).toInt(&okR, 16);
    const int g = text.mid(2, 2).toInt(&okG, 16);
    const int b = text.mid(4, 2).toInt(&okB, 16);
    if (!okR || !okG || !okB)
        return {};
    return QColor(r, g, b);
}
