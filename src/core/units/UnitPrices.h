#pragma once

#include <QList>
#include <QString>

#include <optional>

class Database;

struct UnitPrice
{
    QString date; // Solar Hijri date text
    double price; // rials for one unit
};

// The price of a unit in rials, one per date (table UnitPrices). The price on any day is the
// latest one given at or before it; before the first one a unit has no price.
namespace UnitPrices {

inline const QString DateField = QStringLiteral("PriceDate");
inline const QString PriceField = QStringLiteral("Price");

inline const QString PriceNotPositiveMessage = QStringLiteral("نرخ باید بیشتر از صفر باشد.");
inline const QString RialPriceMessage =
    QStringLiteral("نرخ ریال همیشه یک است و ثبت نمی‌شود.");

// In date order, within from and to (each included) where given.
QList<UnitPrice> list(Database &db, qint64 unitId, const QString &from = {}, const QString &to = {});
// Sets the price of that date, replacing one already there. Refuses (WriteRefused) a price not
// above zero or above the amount limit, an invalid date, the rial and an unknown unit.
void set(Database &db, qint64 unitId, const QString &date, double price);
void remove(Database &db, qint64 unitId, const QString &date);
// The latest price at or before date; the rial is always 1; nothing before the first price.
std::optional<double> priceOn(Database &db, qint64 unitId, const QString &date);

// An amount of one unit in another at their prices on the date (the rial's is 1), rounded to the
// target unit's decimals: what a transfer between the two would bring at the day's rate, for the
// dialog to offer. Nothing when either unit lacks a price or is unknown.
std::optional<double> convert(Database &db, double amount, qint64 fromUnitId, qint64 toUnitId,
                              const QString &date);

// Reads a file of "date,price" rows (UTF-8; Persian or Latin digits; a first line that is not a
// date is taken for a header; blank lines skipped) and sets every price in one step. Any bad line
// refuses the whole file (WriteRefused naming the line numbers and what is wrong) and nothing is
// saved. Returns the number of prices set.
int importCsv(Database &db, qint64 unitId, const QString &path);

} // namespace UnitPrices
