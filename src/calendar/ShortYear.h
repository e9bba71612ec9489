#pragma once

#include <QString>

// The year a user means by a short year. Typing "05/10/01" today means 1405, not 1305: a year of
// one or two digits is the year ending in those digits that lies between 79 years before and 20
// years after the current year of the calendar ("89" is 1389, "05" and "5" are 1405, "30" is
// 1330 while the current year is 1404; Gregorian "26" is 2026). A year of three digits takes the
// calendar's thousand ("389" is 1389, "026" is 2026), and four digits stay as typed.
//
// Every typed date goes through here: the date box, kelvaro-cli and the engine's own
// normalisation (normalizeSolarHijriText).

inline constexpr int ShortYearYearsBack = 79;
inline constexpr int ShortYearYearsAhead = 20;

// The full year for `yearText` as typed (ASCII digits) when the current year of the calendar is
// currentYear. A text that is not one to three digits comes back unchanged, so that the caller's
// own check refuses it.
QString completeShortYear(const QString &yearText, bool solarHijri, int currentYear);

// The same against the current year of Clock::today().
QString completeShortYear(const QString &yearText, bool solarHijri);

// The year of Clock::today() in that calendar.
int currentYear(bool solarHijri);
