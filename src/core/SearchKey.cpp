#include "core/SearchKey.h"

namespace {
constexpr char16_t ArabicYeh = u'\u064A';
constexpr char16_t ArabicAlefMaksura = u'\u0649';
constexpr char16_t PersianYeh = u'\u06CC';
constexpr char16_t ArabicKaf = u'\u0643';
constexpr char16_t PersianKeheh = u'\u06A9';
} // namespace

QString searchKey(const QString &text)
{
    QString key = text.toCaseFolded();
    for (QChar &ch : key) {
        // Alef maksura is what some keyboards give for a final yeh; it reads the same.
        if (ch == ArabicYeh || ch == ArabicAlefMaksura)
            ch = QChar(PersianYeh);
        else if (ch == ArabicKaf)
            ch = QChar(PersianKeheh);
    }
    return key;
}

bool searchKeyContains(const QString &text, const QString &pattern)
{
    return searchKey(text).contains(searchKey(pattern));
}
