/*
 * Maps two ranges of digits to ASCII on a copy, by each digit's offset from its range's zero.
 */
#include "core/AsciiDigits.h"

QString asciiDigits(const QString &text)
{
    QString result = text;
    for (QChar &ch : result) {
        const char16_t code = ch.unicode();
        // U+06F5 lies 5 past U+06F0, so it becomes "5".
        if (code >= 0x06F0 && code <= 0x06F9)
            ch = QChar(u'0' + (code - 0x06F0));
        else if (code >= 0x0660 && code <= 0x0669)
            ch = QChar(u'0' + (code - 0x0660));
    }
    return result;
}
