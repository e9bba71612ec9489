#pragma once

#include <QString>

// The dates of statements and of other programs' files as the Solar Hijri date text the ledger
// stores. Digits may be Persian or Latin and a time of day may follow. Forms:
// - year first: "1405/10/09", "1405-10-09", "1405.10.09", "05/10/09", and "14051009" without
//   separators; a year before 1700 is Solar Hijri, a later one Gregorian (converted), and a short
//   year is completed by the short-year rule as Solar Hijri;
// - year last: "31/12/2024", "12/31/2024", "12/31'2024", day or month first as the order says
//   (day first for YearFirst);
// - three short parts: "05/10/09" year first as Solar Hijri for YearFirst, else "12/31/24" as a
//   Gregorian date with a short year last, day or month first.
namespace StatementDate {

enum class Order
{
    YearFirst,
    DayFirst,
    MonthFirst,
};

// The Solar Hijri text "YYYY/MM/DD", or empty text for what is not a valid date.
QString toSolarHijri(const QString &text, Order order);

// The order of a column of dates: day first when one of its year-last dates (three short parts
// count as year last unless `otherwise` is YearFirst) has a first part above 12, month first
// when one has a second part above 12, else `otherwise`.
Order orderOf(const QStringList &texts, Order otherwise);

} // namespace StatementDate
