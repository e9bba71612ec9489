#pragma once

#include "core/units/Unit.h"

#include <QList>
#include <QPair>
#include <QString>

#include <optional>

class Database;

// What the household owns, counted in one unit: each account's balance in its own unit (the one
// balance rule, accountBalanceAtEndOf) valued at its unit's price on the date (UnitPrices::priceOn,
// the latest price at or before it), in rials or in a chosen unit (the value in rials divided by
// the chosen unit's price on the date). A balance of zero is worth zero without a price, and an
// account in the chosen unit is worth its balance.
namespace NetWorth {

struct WorthRow
{
    QString accountId;
    QString name;
    Unit unit;
    double balance = 0;          // in the account's unit
    std::optional<double> value; // in the chosen unit; none when a price it needs is missing
};

struct Worth
{
    QList<WorthRow> rows; // every account, in Persian name order
    // The sum of every value; none when any value is missing, since a total that leaves an
    // account out is no total.
    std::optional<double> total;
    QList<QPair<qint64, QString>> missingPrices; // unit id and the date it has no price at or before
};

// One balance of an account of that unit in rials at the unit's price on the date; zero is worth
// zero, and without a price there is no value.
std::optional<double> rialValue(Database &db, const Unit &unit, double balance, const QString &date);

// The worth at the end of date. An unknown inUnitId counts in rials.
Worth on(Database &db, const QString &date, qint64 inUnitId = RialUnitId);

struct WorthMonth
{
    int year = 0;
    int month = 0;
    // The worth at the month's end (toDate's own day in the last month), summed over the accounts
    // that could be valued; none only when the chosen unit itself has no price then.
    std::optional<double> total;
    bool priceMissing = false; // some account could not be valued: the total leaves it out
};

// One entry per month from fromDate's month to toDate's month, both included.
QList<WorthMonth> byMonth(Database &db, const QString &fromDate, const QString &toDate,
                          qint64 inUnitId = RialUnitId);

// The line under a chart of byMonth() when it priced balances: every account whose unit is not
// inUnitId counts at the prices of each month's end, and the months marked lack a price; empty
// when every account counts in inUnitId. unitName names inUnitId. Throws DbError.
QString pricesNote(Database &db, const QList<WorthMonth> &months, qint64 inUnitId, const QString &unitName);

// Gain or loss of an account of a unit: its value in rials on the date against what it cost.
// The cost is the rials paid into it from rial accounts. Anything else that came in (a gift, a
// transfer from an account of another unit) came at no cost. What leaves the account takes its
// share of the cost with it at the average cost of what the account held just before (half
// the coins sold carry half the cost away), so the cost is always that of what is still held.
// For a rial account both are its balance.
struct UnitGain
{
    QString accountId;
    double costRials = 0;
    double valueRials = 0;     // 0 when the price is missing
    bool priceMissing = false; // no price of the unit at or before the date
    double gain() const { return valueRials - costRials; }
};

UnitGain gainOf(Database &db, const QString &accountId, const QString &date);

} // namespace NetWorth
