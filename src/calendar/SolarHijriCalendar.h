#pragma once

#include "calendar/PeriodRanges.h"

#include <QDate>
#include <QString>

// The calendar arithmetic of the whole program: leap years, month lengths, validity and day-of-year
// numbering of the Gregorian and the Solar Hijri calendar, conversion between them, and the date
// text "YYYY/MM/DD" in which every date is stored. All functions are pure; "today" is never read
// here except by the period ranges (PeriodRanges.h) and the completion of a typed short year
// (ShortYear.h), which ask Clock::today().
//
// Functions serving both calendars take a flag: solarHijri false = Gregorian, true = Solar Hijri.
// Years, months and days are plain ints; a (year, month, day) is valid when 1 <= year <= 9999,
// 1 <= month <= 12 and 1 <= day <= the month's length in that calendar and year.
//
// Solar Hijri leap years follow the 33-year arithmetic rule, which agrees with the official
// (astronomical) calendar for the years 1178 to 1634; outside that span the same rule is simply
// continued. Both conversions go through one count of days (the Julian Day Number), so they are
// exact inverses of each other for every valid date.

// The messages of the date texts, exactly as the user sees them.
inline const QString InvalidDateValueMessage = QStringLiteral("  تاریخ معتبر نیست  ");
inline const QString InvalidDateTextMessage =
    QStringLiteral("تاریخ وارد شده معتبر نمی‌باشد");

// Gregorian: divisible by 4, and not by 100 unless by 400. Solar Hijri: (25·year + 11) mod 33 < 8.
bool isLeapYear(int year, bool solarHijri);

// Length of the month in that year; the month (1-12) is not checked: callers check it first.
int daysInMonth(int year, int month, bool solarHijri);

// The bounds above, checked in the order year, month, day.
bool isValidDate(int year, int month, int day, bool solarHijri);

// 1-based day of the year; 0 when the date is not valid in that calendar.
int dayOfYear(int year, int month, int day, bool solarHijri);

// Month and day of the dayOfYear-th day of the year (both 0 when dayOfYear lies beyond the year);
// returns whether the result is a valid date.
bool dayOfYearToDate(int dayOfYear, int year, bool solarHijri, int &month, int &day);

// In and out: on true the three values hold the Solar Hijri date. False, with the values left
// unchanged, when the input is not a valid Gregorian date or falls before Solar Hijri year 1.
bool gregorianToSolarHijri(int &year, int &month, int &day);

// The other way: false, values unchanged, when the input is not a valid Solar Hijri date or the
// Gregorian result lies beyond the year 9999.
bool solarHijriToGregorian(int &year, int &month, int &day);

// The date plus that many days (days may be negative).
QDate addDays(const QDate &date, int days);

// "1389/01/16": the year without padding, month and day with a leading zero to two digits (ten
// characters for the years 1000-9999). Empty text for a date that has no Solar Hijri text (an
// invalid QDate, or before Solar Hijri year 1); error, when given, then gets
// InvalidDateValueMessage.
QString dateToSolarHijriText(const QDate &date, QString *error = nullptr);

// Completes and checks a typed date "year/month/day": a year of fewer than four characters is
// completed as completeShortYear does ("89/1/5" -> "1389/01/05", "05/1/5" -> "1405/01/05" in the
// 1400s), month and day get a leading zero. Returns true
// with the text in out; false with InvalidDateTextMessage in error (out untouched) for a part that
// is not a number, a missing "/" or a date that is not a valid Solar Hijri date.
bool normalizeSolarHijriText(const QString &typed, QString &out, QString &error);

// True exactly for a stored date text: ten characters "YYYY/MM/DD", a four-digit year, and a date
// the Solar Hijri calendar has ("1389/13/45" and "2222222222" are not). Every writer checks its
// dates with it before storing them.
bool isValidSolarHijriText(const QString &text);

// The Gregorian date of a Solar Hijri date text (year in characters 1-4, month 6-7, day 9-10).
// A day beyond the month's length (the loan schedule steps "1389/06/31" to "1389/07/31") gives the
// month's last day. An invalid QDate when a part is not a number, the month or the year is out of
// range, or the day is 0.
QDate solarHijriTextToDate(const QString &text);

// The date text of the next day ("1403/05/31" -> "1403/06/01", "1403/12/30" -> "1404/01/01");
// empty text for a text that is not a valid date (isValidSolarHijriText).
QString nextDayText(const QString &text);

// The same day one month later; the day is kept, not clamped: "1389/06/31" -> "1389/07/31",
// "1389/12/15" -> "1390/01/15". Empty text when the parts are not numbers.
QString addOneMonth(const QString &text);

// "يكم" ... "سي و يكم" for days 1-31; empty text for any other number.
QString dayOrdinalWord(int day);

// "فروردين" ... "اسفند" for months 1-12; empty text for any other number.
QString solarHijriMonthName(int month);

// The Persian names of the Gregorian months 1-12 ("ژانويه" ...); empty text for any other number.
QString gregorianMonthName(int month);

// The Persian name of a weekday numbered 1 = Sunday ... 7 = Saturday; empty text otherwise.
QString dayName(int sundayBasedDayOfWeek);

// The Persian name of the date's weekday ("شنبه" for a Saturday).
QString dayName(const QDate &date);

// Position of a valid date in the week that runs from Saturday (1) to Friday (7).
int weekPosition(const QDate &date);

// Formats a date with a pattern of date letters, case-insensitive: "d" and "dd" the day (the
// second with a leading zero), "ddd" or longer the Persian weekday name; "m", "mm" the month,
// "mmm" or longer the Persian month name of the chosen calendar; "y" or "yy" the last two year
// digits, "yyy" or longer the year in four digits; text in single or double quotes is copied
// without the quotes, every other character as it is. With solarHijri the numbers and names
// are those of the Solar Hijri date.
// formatCalendarDate("MMMM YYYY", 2010-03-21, true) gives "فروردین 1389".
QString formatCalendarDate(const QString &pattern, const QDate &date, bool solarHijri);
