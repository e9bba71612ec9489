#pragma once

#include "core/budget/BudgetRow.h"

#include <QHash>
#include <QList>
#include <QString>

class Database;

// The budget of one year as its window shows it: every expense group in code order, so that a
// parent comes before its sub-groups, with its line and what was spent.
namespace BudgetSheet {

// The first and the last day the year's spending is counted on: "YYYY/01/01" and "YYYY/12/30".
// Dates compare as text, so the 30th also closes a year whose last day is the 29th.
QString firstDay(const QString &year);
QString lastDay(const QString &year);

// The sum of the year's transactions per GrpCode in rials, whatever their type; groups without
// transactions are absent. One grouped query over the date index. An amount of an account in
// another unit counts at the unit's price on its date (RialAmount.h); one without a price there
// counts nothing.
QHash<QString, double> usedAmounts(Database &db, const QString &year);

// The line the sheet shows when it priced amounts of other units (RialAmount::note); empty
// when every amount of the year was in rials.
QString pricesNote(Database &db, const QString &year);

// The rows of the budget year bgyId, whose year is `year` (four digits).
QList<BudgetRow> load(Database &db, const QString &bgyId, const QString &year);

} // namespace BudgetSheet
