#pragma once

#include <QString>

class Database;

// What a row's amount is worth in rials, for the sums that add rows of different accounts
// together (the budget's spending, the group reports): the amount is in the unit of the account
// it left (of the account it reached when nobody paid), so a dollar spent abroad or a coin given
// as a gift counts at its unit's price on the row's date. A row between a unit and the rial takes
// the rial side's own amount, which is exact.
namespace RialAmount {

// Whether any account counts in a unit other than the rial. Until one does, every amount is in
// rials and the sums read TransAmount through their covering index as they always did.
bool anyAccountInAUnit(Database &db);

// The SQL expression of the rial amount of the Transactions row named `row` (an alias such as
// "T"); NULL when its unit has no price at or before the row's date.
QString sql(const QString &row);
// 1 when sql() values the row at a price (its amount is in another unit and no side of it is in
// rials), else 0.
QString pricedSql(const QString &row);

// The line a report carries when it priced amounts: how many rows it counted at their unit's
// price and how many it left out for want of a price; empty when it priced none.
QString note(qint64 priced, qint64 unpriced);

} // namespace RialAmount
