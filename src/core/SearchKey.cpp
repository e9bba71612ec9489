#include "core/SearchKey.h"

namespace {
constexpr char16_t ArabicYeh = u'\u064A';
constexpr char16_t ArabicAlefMaksura = u'\u0649';
constexpr char16_t PersianYeh = u'\u06CC';
constexpr char16_t ArabicKaf = u'\u0643';
constexpr char16_t PersianKeheh = u'\u06A9';
constexpr char16_t ZeroWidthNonJoiner = u'\u200C';
constexpr char16_t PersianZero = u'\u06F0';
constexpr char16_t ArabicIndicZero = u'\u0660';
} // namespace

QChar searchKeyChar(QChar ch)
{
    const char16_t unit = ch.unicode();
    // Alef maksura is what some keyboards give for a final yeh; it reads the same.
    if (unit == ArabicYeh || unit == ArabicAlefMaksura)
        return QChar(PersianYeh);
    if (unit == ArabicKaf)
        return QChar(PersianKeheh);
    if (unit >= PersianZero && unit <= PersianZero + 9)
        return QChar(u'0' + (unit - PersianZero));
    if (unit >= ArabicIndicZero && unit <= ArabicIndicZero + 9)
        return QChar(u'0' + (unit - ArabicIndicZero));
    // Who does not type the half-space types a space in its place.
    if (unit == ZeroWidthNonJoiner)
        return QChar(u' ');
    return ch;
}

QString searchKey(const QString &text)
{
    QString key = text.toCaseFolded();
    for (QChar &ch : key)
        ch = searchKeyChar(ch);
    return key;
}

bool searchKeyContains(const QString &text, const QString &pattern)
{
    return searchKey(text).contains(searchKey(pattern));
}
