#include "core/reminders/ReminderMoment.h"

#include "calendar/SolarHijriCalendar.h"

#include <array>

namespace ReminderMoment {

namespace {

QString padded(int value, int width)
{
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

enum class Unit
{
    Minutes,
    Days,
    Months
};

struct SnoozeChoice
{
    const char16_t *caption;
    Unit unit;
    int amount;
};

// The list as the alert window shows it; hours are whole multiples of 60 minutes and weeks of
// seven days. "2 روز  ديگر" has two spaces, as the window has always shown it.
constexpr std::array<SnoozeChoice, 23> SnoozeChoices{{
    {u"5 دقیقه دیگر", Unit::Minutes, 5},
    {u"15 دقیقه دیگر", Unit::Minutes, 15},
    {u"30 دقیقه دیگر", Unit::Minutes, 30},
    {u"45 دقیقه دیگر", Unit::Minutes, 45},
    {u"1 ساعت دیگر", Unit::Minutes, 60},
    {u"2 ساعت دیگر", Unit::Minutes, 2 * 60},
    {u"3 ساعت دیگر", Unit::Minutes, 3 * 60},
    {u"4 ساعت دیگر", Unit::Minutes, 4 * 60},
    {u"5 ساعت دیگر", Unit::Minutes, 5 * 60},
    {u"10 ساعت دیگر", Unit::Minutes, 10 * 60},
    {u"15 ساعت دیگر", Unit::Minutes, 15 * 60},
    {u"1 روز دیگر", Unit::Days, 1},
    {u"2 روز  دیگر", Unit::Days, 2},
    {u"3 روز دیگر", Unit::Days, 3},
    {u"4 روز دیگر", Unit::Days, 4},
    {u"5 روز دیگر", Unit::Days, 5},
    {u"6 روز دیگر", Unit::Days, 6},
    {u"1 هفته دیگر", Unit::Days, 7},
    {u"2 هفته دیگر", Unit::Days, 14},
    {u"3 هفته دیگر", Unit::Days, 21},
    {u"1 ماه دیگر", Unit::Months, 1},
    {u"2 ماه دیگر", Unit::Months, 2},
    {u"3 ماه دیگر", Unit::Months, 3},
}};

} // namespace

QString gregorianDateText(const QDate &date)
{
    if (!date.isValid())
        return QString();
    return padded(date.year(), 4) + u'/' + padded(date.month(), 2) + u'/' + padded(date.day(), 2);
}

QString timeText(const QTime &time)
{
    return padded(time.hour(), 2) + u':' + padded(time.minute(), 2) + u':' + padded(time.second(), 2);
}

bool isDue(const QString &remDate, const QString &remTime, const QDateTime &now)
{
    const QString today = gregorianDateText(now.date());
    return remDate < today || (remDate == today && remTime <= timeText(now.time()));
}

QString reminderDateBefore(const QString &dueDate, int daysBefore)
{
    const QDate due = solarHijriTextToDate(dueDate);
    return due.isValid() ? gregorianDateText(due.addDays(-daysBefore)) : QString();
}

QStringList snoozeCaptions()
{
    QStringList captions;
    for (const SnoozeChoice &choice : SnoozeChoices)
        captions << QString::fromUtf16(choice.caption);
    return captions;
}

QDateTime snoozedUntil(const QDateTime &now, int index)
{
    if (index < 0 || index >= int(SnoozeChoices.size()))
        return now;
    const SnoozeChoice &choice = SnoozeChoices[index];
    switch (choice.unit) {
    case Unit::Minutes: {
        // Counted on the wall clock: the stored moment is a date and a time of day, so a change of
        // daylight saving time in between must not move it by an hour.
        const QDateTime wall = QDateTime(now.date(), now.time(), Qt::UTC).addSecs(qint64(choice.amount) * 60);
        return QDateTime(wall.date(), wall.time());
    }
    case Unit::Days:
        return QDateTime(now.date().addDays(choice.amount), now.time());
    case Unit::Months:
        // QDate::addMonths clamps the day to the target month's length.
        return QDateTime(now.date().addMonths(choice.amount), now.time());
    }
    return now;
}

} // namespace ReminderMoment
