#pragma once

#include <QString>

class Database;

// An account's balance from every transaction dated strictly before date (Solar Hijri date
// text). A payment counts minus and a receipt plus whichever side the account is on (once when
// it is on both); a transfer counts minus on the paying side and plus on the receiving side.
// The first call on a connection builds the monthly totals it reads (BalanceMonthTotals.h).
double AccountBalanceBefore(Database &db, const QString &accountId, const QString &date);

// The statements behind it (named parameters :AccID, :Date and, for the first, :Month), so that
// their query plans can be checked against the indexes they rely on. The first adds the monthly
// totals of the months before the date's month to the rows of that month dated before the date;
// the second, for an id that is not a number, sums the rows themselves.
const QString &accountBalanceByMonthsSql();
const QString &accountBalanceSql();
