#pragma once

#include <QString>

// How often a recurring transaction falls due.
enum class RecurringUnit
{
    Days,
    Weeks,
    Months,
    Years
};

// Which day of the month a monthly or yearly occurrence takes.
enum class RecurringMonthDay
{
    StartDay, // the day of the start date, clamped to the month's length
    FixedDay, // day monthDay (1-31), clamped to the month's length
    LastDay   // the month's last day
};

// What becomes of an occurrence that falls on a Friday, the weekly holiday.
enum class RecurringFriday
{
    Keep,
    Before, // the Thursday before
    After   // the Saturday after
};

// The schedule of a rule: every `every` units from `start`, until the date `until` (empty: no
// end) or for `count` occurrences (0: no limit). Dates are Solar Hijri date texts.
struct RecurringSchedule
{
    QString start;
    int every = 1;
    RecurringUnit unit = RecurringUnit::Months;
    RecurringMonthDay monthDay = RecurringMonthDay::StartDay;
    int day = 0; // the day of RecurringMonthDay::FixedDay
    RecurringFriday friday = RecurringFriday::Keep;
    QString until;
    int count = 0;

    bool operator==(const RecurringSchedule &) const = default;
};
