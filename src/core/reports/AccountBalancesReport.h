#pragma once

#include <QList>
#include <QString>

class Database;

// What every account and counterparty paid and received over a period, counting every type of
// transaction on the side on which the account takes part (BalanceRule.h): the remaining amount
// is what it received minus what it paid.
namespace AccountBalancesReport {

struct Row
{
    QString accId;
    QString name;
    double dbSum = 0; // paid
    double crSum = 0; // received
    double remain = 0;
};

struct Result
{
    QList<Row> rows; // accounts with at least one transaction in the range, in Persian name order
    double dbTotal = 0;
    double crTotal = 0;
};

// Transactions whose account no longer exists are left out. Throws DbError.
Result load(Database &db, const QString &dateFrom, const QString &dateTo);

} // namespace AccountBalancesReport
