/*
 * The result is two characters longer than the text, even when empty.
 */
#include "core/LeftToRight.h"

QString leftToRightIsolate(const QString &text)
{
    return QChar(0x2066) + text + QChar(0x2069);
}
