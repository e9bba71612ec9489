/*
 * Reads and writes cheque leaf numbers as 64-bit integers; value() lets isDigits() turn away bad
 * text first, so its digit arithmetic meets only '0' to '9'.
 */
#include "core/cheques/LeafNumber.h"

namespace LeafNumber {

bool isDigits(const QString &text)
{
    if (text.isEmpty())
        return false;
    for (const QChar ch : text) {
        if (ch < u'0' || ch > u'9')
            return false;
    }
    return true;
}

std::optional<qint64> value(const QString &text)
{
    if (!isDigits(text))
        return std::nullopt;
    qsizetype first = 0;
    // Stops before the last digit, so "000" still reads as 0.
    while (first < text.size() - 1 && text.at(first) == u'0')
        ++first;
    if (text.size() - first > MaxReadableDigits)
        return std::nullopt;
    qint64 number = 0;
    for (qsizetype i = first; i < text.size(); ++i)
        number = number * 10 + (text.at(i).unicode() - u'0');
    return number;
}

QString text(qint64 number)
{
    return QString::number(number);
}

} // namespace LeafNumber
