#pragma once

#include "core/units/Unit.h"

#include <QList>
#include <QString>

#include <optional>

class Database;

// What every account and counterparty paid and received over a period, counting every type of
// transaction on the side on which the account takes part (BalanceRule.h): the remaining amount
// is what it received minus what it paid. Each account's figures are in its own unit; the totals,
// which add accounts of different units, are in rials, every unit counted at its price on the
// last day of the period.
namespace AccountBalancesReport {

// What a report shows for a total it could not price.
inline const QString UnknownTotal = QStringLiteral("نامعلوم");

struct Row
{
    QString accId;
    QString name;
    Unit unit;
    double dbSum = 0; // paid
    double crSum = 0; // received
    double remain = 0;
};

struct Result
{
    QList<Row> rows; // accounts with at least one transaction in the range, in Persian name order
    // In rials; nothing when an account's unit has no price at or before the period's end.
    std::optional<double> dbTotal = 0;
    std::optional<double> crTotal = 0;
    // The line the report carries when it priced amounts (empty when every account is in rials).
    QString pricesNote;
};

// Transactions whose account no longer exists are left out. Throws DbError.
Result load(Database &db, const QString &dateFrom, const QString &dateTo);

} // namespace AccountBalancesReport
