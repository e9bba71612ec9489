/*
 * Compares names by Persian collation and keys by number or text.
 */
#include "core/NameOrder.h"

#include <QCollator>
#include <QLocale>

namespace {

const QCollator &persianCollator()
{
    // Built once, on the first call, because setting up a collator costs far more than one
    // comparison.
    static const QCollator collator = [] {
        QCollator persian{QLocale(QLocale::Persian, QLocale::Iran)};
        persian.setCaseSensitivity(Qt::CaseInsensitive);
        // Runs of digits compare by value, so a name ending in 9 sorts before the same name ending
        // in 10.
        persian.setNumericMode(true);
        return persian;
    }();
    return collator;
}

} // namespace

int comparePersianNames(const QString &a, const QString &b)
{
    return persianCollator().compare(a, b);
}

bool keyLess(const QString &a, const QString &b)
{
    bool aNumeric = false;
    bool bNumeric = false;
    const qlonglong aNumber = a.toLongLong(&aNumeric);
    const qlonglong bNumber = b.toLongLong(&bNumeric);
    if (aNumeric && bNumeric)
        return aNumber < bNumber;
    return a < b;
}
