#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// The moment from which a reminder is due, as Reminders stores it: RemDate, the day as Gregorian
// date text "YYYY/MM/DD" (the only Gregorian date of the database), and RemTime, the time of day
// "hh:mm:ss" with leading zeros. Both texts sort as the moments they name, so the due test is a
// comparison of texts, in SQL as here.
namespace ReminderMoment {

// "2011/01/31" for 31 January 2011; empty text for an invalid date.
QString gregorianDateText(const QDate &date);
// "08:05:00".
QString timeText(const QTime &time);

// Due once the day has come and, on that day, once the time has: RemDate before today, or equal
// to it with RemTime not later than now.
bool isDue(const QString &remDate, const QString &remTime, const QDateTime &now);

// The reminder of a cheque or instalment dated dueDate (Solar Hijri date text) is due daysBefore
// days earlier. A stored due date naming a day its month lacks ("1389/07/31") counts from the
// month's last day. Empty text for a due date that is not a date.
QString reminderDateBefore(const QString &dueDate, int daysBefore);

// The time of day an instalment's reminder is due from: the start of its day, so that it is
// listed from the morning on, whatever the hour the loan happened to be saved at.
inline const QString DayStartTime = QStringLiteral("00:00:00");

// The choices of the alert window's postponement list, in their order and with their captions.
QStringList snoozeCaptions();
inline constexpr int DefaultSnoozeIndex = 0; // "5 دقيقه ديگر"

// Now plus the postponement at index: minutes, hours, days and weeks as lengths of time, months
// as Gregorian calendar months with the day clamped to the target month (31 January + 1 month is
// the last day of February). Any other index adds nothing.
QDateTime snoozedUntil(const QDateTime &now, int index);

} // namespace ReminderMoment
