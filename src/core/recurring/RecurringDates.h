#pragma once

#include "core/ValidationResult.h"
#include "core/recurring/RecurringSchedule.h"

#include <QString>
#include <QStringList>

// The occurrence dates of a schedule: the one function behind the rules, their preview and the
// command line, so that what is shown is what is written.
//
// The k-th date (k = 0, 1, ...) is start + k·every days or weeks; for months and years the month
// moves on by k·every months (or years) from the start's, and the day is the start's day, the fixed
// day or the last day, each clamped to that month's length (day 31 in Mehr is 07/30, day 30 in
// Esfand of a common year is 12/29). A date before the start (a fixed day earlier in the start's
// month) is no occurrence. A Friday then moves to the day before or after when asked; a moved date
// that is not after the previous occurrence (every day, moved) is the same occurrence and counts
// once. The end date and the count bound the moved dates.
namespace RecurringDates {

inline const QString StartField = QStringLiteral("Start");
inline const QString EveryField = QStringLiteral("Every");
inline const QString DayField = QStringLiteral("Day");
inline const QString UntilField = QStringLiteral("Until");
inline const QString CountField = QStringLiteral("Count");

inline constexpr int EveryMax = 999;
inline constexpr int CountMax = 9999;

inline const QString StartMissingMessage = QStringLiteral("تاریخ شروع تکرار معتبر نیست.");
inline const QString EveryRangeMessage = QStringLiteral("فاصلهٔ تکرار باید عددی از 1 تا 999 باشد.");
inline const QString DayRangeMessage = QStringLiteral("روز ماه باید عددی از 1 تا 31 باشد.");
inline const QString DayNeedsMonthsMessage =
    QStringLiteral("روز ماه فقط برای تکرار ماهانه یا سالانه معنا دارد.");
inline const QString UntilInvalidMessage =
    QStringLiteral("تاریخ پایان تکرار معتبر نیست یا پیش از تاریخ شروع است.");
inline const QString CountRangeMessage = QStringLiteral("تعداد دفعات باید عددی از 0 تا 9999 باشد.");

// The first failure of the schedule, naming its field; success for a schedule with dates.
ValidationResult validate(const RecurringSchedule &schedule);

// Every occurrence date from `from` to `to` (both included, date texts), in order. A schedule
// that validate() refuses has none.
QStringList between(const RecurringSchedule &schedule, const QString &from, const QString &to);

// The first occurrence on or after `from`; empty when the schedule ended before it.
QString firstOnOrAfter(const RecurringSchedule &schedule, const QString &from);

// The first `limit` occurrences on or after `from` (the editor's preview).
QStringList next(const RecurringSchedule &schedule, const QString &from, int limit);

} // namespace RecurringDates
