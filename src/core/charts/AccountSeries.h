#pragma once

#include "core/ValidationResult.h"

#include <QList>
#include <QString>

class Database;

// One point of the account chart: a transaction of the account with what the account paid and
// received in it and its balance afterwards.
struct AccountPoint
{
    qint64 transId = 0;
    QString transDate;
    double paid = 0;
    double received = 0;
    double balance = 0;
};

namespace ChartSeries {

inline const QString NoAccountMessage = QStringLiteral("جهت ارائه گزارش یک حساب را انتخاب کنید.");
inline const QString NoDateRangeMessage = QStringLiteral("جهت ارائه گزارش محدوده تاریخی را انتخاب کنید.");

// The account chart's conditions in their fixed order: an account (field "btnAccounts"), then
// both dates ("edtDateFrom", "edtDateTo").
ValidationResult checkAccountChart(const QString &accountId, const QString &dateFrom, const QString &dateTo);

// The account's transactions in the range in date order, one point each. Every amount is placed
// by the account's side, as its ledger places it: what the account paid is a payment and what it
// received a receipt, whatever the transaction's type, so that a counterparty's chart agrees with
// its statement. The balance follows the one balance rule from the balance before the range. A
// transaction with the account on both sides is one point that both paid and received. Throws
// DbError.
QList<AccountPoint> accountPoints(Database &db, const QString &accountId, const QString &dateFrom,
                                  const QString &dateTo);

} // namespace ChartSeries
