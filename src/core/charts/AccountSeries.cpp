#include "core/charts/AccountSeries.h"

#include "core/ledger/Ledger.h"

namespace ChartSeries {

ValidationResult checkAccountChart(const QString &accountId, const QString &dateFrom, const QString &dateTo)
{
    if (accountId.isEmpty())
        return ValidationResult::failure(QStringLiteral("btnAccounts"), NoAccountMessage);
    if (dateFrom.isEmpty())
        return ValidationResult::failure(QStringLiteral("edtDateFrom"), NoDateRangeMessage);
    if (dateTo.isEmpty())
        return ValidationResult::failure(QStringLiteral("edtDateTo"), NoDateRangeMessage);
    return ValidationResult::success();
}

QList<AccountPoint> accountPoints(Database &db, const QString &accountId, const QString &dateFrom,
                                  const QString &dateTo)
{
    // The ledger already sides every row and carries the running balance; reading it here keeps
    // the chart, the ledger and the statement from ever disagreeing.
    const Ledger ledger = loadLedger(db, accountId, dateFrom, dateTo);
    QList<AccountPoint> points;
    for (const LedgerRow &row : ledger.rows) {
        // A transfer from the account to itself comes as two ledger lines, one per side.
        if (!points.isEmpty() && points.last().transId == row.transId) {
            AccountPoint &point = points.last();
            point.paid += row.dbAmount;
            point.received += row.crAmount;
            point.balance = row.runningBalance;
            continue;
        }
        points.append({row.transId, row.transDate, row.dbAmount, row.crAmount, row.runningBalance});
    }
    return points;
}

} // namespace ChartSeries
