#pragma once

#include <QString>

class Database;

// An account's balance from every transaction dated strictly before date (Solar Hijri date
// text), counted by side for every type of transaction and every kind of account: minus where
// the account pays, plus where it receives (BalanceRule.h), as the ledger counts its rows.
// It reads the monthly totals kept in the file (BalanceMonthTotals.h), checking them first.
double accountBalanceBefore(Database &db, const QString &accountId, const QString &date);

// The balance after every transaction dated up to and including date: the balance before the next
// day, which is also the last running balance of a ledger that ends on date.
double accountBalanceAtEndOf(Database &db, const QString &accountId, const QString &date);

// The statements behind it (named parameters :AccID, :Date and, for the first, :Month), so that
// their query plans can be checked against the indexes they rely on. The first adds the monthly
// totals of the months before the date's month to the rows of that month dated before the date;
// the second, for an id that is not a number, sums the rows themselves.
const QString &accountBalanceByMonthsSql();
const QString &accountBalanceSql();
