/*
 * Builds pairs of Solar Hijri date texts around the current day. The month and year ranges cut
 * their parts out of today's "YYYY/MM/DD" text by position, which relies on a four-digit year,
 * while the week counts days on the QDate and so may cross a month or year end.
 */
#include "calendar/PeriodRanges.h"

#include "calendar/Clock.h"
#include "calendar/SolarHijriCalendar.h"

namespace {

QString today()
{
    return dateToSolarHijriText(Clock::today());
}

// "/01" to the month's last day, appended to "YYYY/MM".
DateTextRange wholeMonth(const QString &yearAndMonth, int year, int month)
{
    return {yearAndMonth + QStringLiteral("/01"),
            yearAndMonth + u'/' + QString::number(daysInMonth(year, month, true))};
}

} // namespace

DateTextRange todayRange()
{
    const QString text = today();
    return {text, text};
}

DateTextRange thisWeekRange()
{
    // On a Monday the position is 3, so the week runs from two days back to four days ahead.
    const QDate now = Clock::today();
    const int position = weekPosition(now);
    return {dateToSolarHijriText(addDays(now, 1 - position)),
            dateToSolarHijriText(addDays(now, 7 - position))};
}

DateTextRange thisMonthRange()
{
    const QString text = today();
    return wholeMonth(text.left(7), text.left(4).toInt(), text.mid(5, 2).toInt());
}

DateTextRange thisYearRange()
{
    const QString year = today().left(4);
    return {year + QStringLiteral("/01/01"),
            year + (isLeapYear(year.toInt(), true) ? QStringLiteral("/12/30") : QStringLiteral("/12/29"))};
}

DateTextRange monthRange(int month)
{
    // Must come before wholeMonth, as daysInMonth indexes its table with month - 1 unchecked.
    if (month < 1 || month > 12)
        return {};
    const QString year = today().left(4);
    return wholeMonth(year + u'/' + QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0')), year.toInt(),
                      month);
}
