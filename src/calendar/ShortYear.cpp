/*
 * Expands a typed year of one to three digits to a full one, judged against the current year of
 * the chosen calendar; other text passes through unchanged.
 */
#include "calendar/ShortYear.h"

#include "calendar/Clock.h"
#include "calendar/SolarHijriCalendar.h"

namespace {

bool isAsciiDigits(const QString &text)
{
    for (const QChar ch : text) {
        if (ch < u'0' || ch > u'9')
            return false;
    }
    return true;
}

} // namespace

QString completeShortYear(const QString &yearText, bool solarHijri, int currentYear)
{
    if (yearText.isEmpty() || yearText.size() > 3 || !isAsciiDigits(yearText))
        return yearText;
    if (yearText.size() == 3)
        return (solarHijri ? u'1' : u'2') + yearText;
    // The hundred-year window [current - 79, current + 20] holds exactly one year with the typed
    // last two digits.
    const int lastTwo = yearText.toInt();
    const int earliest = currentYear - ShortYearYearsBack;
    // With 1404 current, earliest is 1325 and its century 1300: "30" gives 1330 at once, while
    // "05" gives 1305, too early, and moves on to 1405.
    int year = earliest - earliest % 100 + lastTwo;
    if (year < earliest)
        year += 100;
    return QString::number(year);
}

QString completeShortYear(const QString &yearText, bool solarHijri)
{
    return completeShortYear(yearText, solarHijri, currentYear(solarHijri));
}

int currentYear(bool solarHijri)
{
    const QDate today = Clock::today();
    int year = today.year();
    int month = today.month();
    int day = today.day();
    // The conversion rewrites its arguments in place and needs the whole date, since the Solar
    // Hijri year changes in March.
    if (solarHijri)
        gregorianToSolarHijri(year, month, day);
    return year;
}
