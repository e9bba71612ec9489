/*
 * Turns a recurring schedule into its occurrence dates. The public queries share one walk,
 * forEachOccurrence(), which validates the schedule, computes each nominal date from the start,
 * applies the Friday move and hands the result to a callback that collects it or stops the walk.
 * The walk begins at the schedule's start whatever range is asked for, because duplicates and the
 * count can only be settled from there. Arithmetic runs on Gregorian QDate values, while callers
 * pass and receive Solar Hijri texts.
 */
#include "core/recurring/RecurringDates.h"

#include "calendar/SolarHijriCalendar.h"

#include <QDate>

#include <algorithm>
#include <functional>

namespace RecurringDates {

namespace {

QDate solarDate(int year, int month, int day)
{
    // The conversion overwrites its three arguments, so the QDate below is built from Gregorian
    // numbers. A failed conversion gives an invalid date, which ends the walk.
    if (!solarHijriToGregorian(year, month, day))
        return {};
    return QDate(year, month, day);
}

// The k-th date before any Friday move; invalid once it lies beyond the calendar.
QDate nominalDate(const RecurringSchedule &schedule, const QDate &start, int startYear, int startMonth,
                  int startDay, qint64 k)
{
    switch (schedule.unit) {
    case RecurringUnit::Days:
        return start.addDays(k * schedule.every);
    case RecurringUnit::Weeks:
        return start.addDays(7 * k * schedule.every);
    case RecurringUnit::Months:
    case RecurringUnit::Years:
        break;
    }
    const qint64 months =
        schedule.unit == RecurringUnit::Months ? k * schedule.every : 12 * k * schedule.every;
    // Counting months from zero lets one division carry the year: start month 11 of 1403 plus 3
    // months is 1403 * 12 + 10 + 3 = 16849, which gives year 1404 and remainder 1, so month 2.
    const qint64 monthIndex = qint64(startYear) * 12 + (startMonth - 1) + months;
    const qint64 year = monthIndex / 12;
    const int month = int(monthIndex % 12) + 1;
    // Tested while the year is still 64-bit, before it is narrowed to int.
    if (year > 9999)
        return {};
    const int length = daysInMonth(int(year), month, true);
    int day = startDay;
    if (schedule.monthDay == RecurringMonthDay::FixedDay)
        day = schedule.day;
    else if (schedule.monthDay == RecurringMonthDay::LastDay)
        day = length;
    // The clamp starts from the wanted day each time, not from the previous occurrence, so a start
    // on day 31 gives 30 in month 7 and 31 again in the next month 1.
    return solarDate(int(year), month, std::min(day, length));
}

QDate movedOffFriday(const QDate &date, RecurringFriday friday)
{
    if (date.dayOfWeek() != Qt::Friday)
        return date;
    switch (friday) {
    case RecurringFriday::Keep:
        break;
    case RecurringFriday::Before:
        return date.addDays(-1);
    case RecurringFriday::After:
        return date.addDays(1);
    }
    return date;
}

// Calls visit with each occurrence, in order, until it returns false, the schedule ends or the
// dates pass `last` (an invalid `last`: no such bound).
void forEachOccurrence(const RecurringSchedule &schedule, const QDate &last,
                       const std::function<bool(const QDate &)> &visit)
{
    if (!validate(schedule).ok())
        return;
    const QDate start = solarHijriTextToDate(schedule.start);
    const QDate until = schedule.until.isEmpty() ? QDate() : solarHijriTextToDate(schedule.until);
    const int startYear = schedule.start.left(4).toInt();
    const int startMonth = schedule.start.mid(5, 2).toInt();
    const int startDay = schedule.start.mid(8, 2).toInt();
    QDate previous;
    int written = 0;
    for (qint64 k = 0;; ++k) {
        const QDate nominal = nominalDate(schedule, start, startYear, startMonth, startDay, k);
        // Dates whose text is not ten characters long end the walk, since callers compare these
        // texts as strings and that needs a fixed width.
        if (!nominal.isValid() || dateToSolarHijriText(nominal).size() != 10)
            return;
        // A move goes back one day at most: past that, nothing later can come inside the bounds.
        if ((until.isValid() && nominal.addDays(-1) > until) ||
            (last.isValid() && nominal.addDays(-1) > last))
            return;
        // The nominal date is compared, not the moved one: a start on a Friday that moves back is
        // kept although it lands one day before the start.
        if (nominal < start)
            continue;
        const QDate date = movedOffFriday(nominal, schedule.friday);
        // With a daily rule moved forward, Friday becomes Saturday and the nominal Saturday then
        // repeats it. The repeat is dropped here, before it can use up one of the count.
        if (previous.isValid() && date <= previous)
            continue;
        if (until.isValid() && date > until)
            continue;
        if (last.isValid() && date > last)
            return;
        previous = date;
        if (!visit(date))
            return;
        // The count includes occurrences the visitor ignores for being too early: with a count of
        // 3 and two dates before the asked range, only one is left to return. A count of 0 sets no
        // limit.
        if (schedule.count > 0 && ++written >= schedule.count)
            return;
    }
}

} // namespace

ValidationResult validate(const RecurringSchedule &schedule)
{
    if (!isValidSolarHijriText(schedule.start))
        return ValidationResult::failure(StartField, StartMissingMessage);
    if (schedule.every < 1 || schedule.every > EveryMax)
        return ValidationResult::failure(EveryField, EveryRangeMessage);
    if (schedule.monthDay != RecurringMonthDay::StartDay &&
        (schedule.unit == RecurringUnit::Days || schedule.unit == RecurringUnit::Weeks))
        return ValidationResult::failure(DayField, DayNeedsMonthsMessage);
    if (schedule.monthDay == RecurringMonthDay::FixedDay && (schedule.day < 1 || schedule.day > 31))
        return ValidationResult::failure(DayField, DayRangeMessage);
    // The texts are compared as strings, which matches date order because both have passed the
    // format check by then. An end on the start day itself is accepted.
    if (!schedule.until.isEmpty() &&
        (!isValidSolarHijriText(schedule.until) || schedule.until < schedule.start))
        return ValidationResult::failure(UntilField, UntilInvalidMessage);
    if (schedule.count < 0 || schedule.count > CountMax)
        return ValidationResult::failure(CountField, CountRangeMessage);
    return ValidationResult::success();
}

QStringList between(const RecurringSchedule &schedule, const QString &from, const QString &to)
{
    const QDate first = solarHijriTextToDate(from);
    const QDate last = solarHijriTextToDate(to);
    QStringList dates;
    if (!isValidSolarHijriText(from) || !isValidSolarHijriText(to))
        return dates;
    forEachOccurrence(schedule, last, [&](const QDate &date) {
        if (date >= first)
            dates << dateToSolarHijriText(date);
        return true;
    });
    return dates;
}

QStringList next(const RecurringSchedule &schedule, const QString &from, int limit)
{
    QStringList dates;
    if (!isValidSolarHijriText(from) || limit <= 0)
        return dates;
    const QDate first = solarHijriTextToDate(from);
    // No last date is given, so the walk stops at the limit, at the schedule's own end or at the
    // calendar's. Dates before the first wanted one leave the list empty and the walk going.
    forEachOccurrence(schedule, QDate(), [&](const QDate &date) {
        if (date >= first)
            dates << dateToSolarHijriText(date);
        return dates.size() < limit;
    });
    return dates;
}

QString firstOnOrAfter(const RecurringSchedule &schedule, const QString &from)
{
    const QStringList dates = next(schedule, from, 1);
    return dates.isEmpty() ? QString() : dates.first();
}

} // namespace RecurringDates
