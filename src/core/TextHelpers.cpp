/*
 * Small text conversions that return new values and leave their arguments untouched.
 */
#include "core/TextHelpers.h"

QString boolToText(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

bool textIsTrue(const QString &text)
{
    return text == u"1";
}

QString leftPad(QChar fill, const QString &text, int length)
{
    if (text.size() >= length)
        return text;
    // For example, fill '0', text "7" and length 2 give "07".
    return QString(length - text.size(), fill) + text;
}

QString replaceAll(const QString &text, const QString &find, const QString &replacement)
{
    // QString::replace would match an empty find between all characters and insert the replacement
    // there.
    if (find.isEmpty())
        return text;
    QString result = text;
    return result.replace(find, replacement);
}
