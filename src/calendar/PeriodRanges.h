#pragma once

#include <QString>

// A period as the two Solar Hijri date texts the windows put into their "from" and "to" date
// pickers. Both ends are included: queries compare date texts with Between.
struct DateTextRange
{
    QString from;
    QString to;
};

// The periods behind the windows' date-range buttons, all measured from Clock::today().
// Today only.
DateTextRange todayRange();
// The week of today, Saturday to Friday.
DateTextRange thisWeekRange();
// Day 01 to the last day of today's month.
DateTextRange thisMonthRange();
// 01/01 to 12/29, or 12/30 in a leap year, of today's year.
DateTextRange thisYearRange();
// The whole month (1-12) of today's year; both texts empty for any other number.
DateTextRange monthRange(int month);
