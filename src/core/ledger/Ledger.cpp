/*
 * Assembles an account's ledger: the opening balance and the rows are read first, because the
 * running balance is built from both and follows the order of the rows.
 */
#include "core/ledger/Ledger.h"

#include "core/AccountBalance.h"
#include "core/ledger/LedgerQuery.h"

Ledger LoadLedger(Database &db, const QString &accountId, const QString &dateFrom, const QString &dateTo)
{
    Ledger ledger;
    ledger.accountId = accountId;
    ledger.dateFrom = dateFrom;
    ledger.dateTo = dateTo;
    ledger.opening = AccountBalanceBefore(db, accountId, dateFrom);
    ledger.rows = QueryLedgerRows(db, accountId, dateFrom, dateTo);
    ApplyRunningBalance(ledger.rows, ledger.opening);
    return ledger;
}

void ApplyRunningBalance(QList<LedgerRow> &rows, double opening)
{
    // Whole rials held as doubles add exactly, so the sum never drifts from the stored amounts.
    double balance = opening;
    for (LedgerRow &row : rows) {
        // With an opening of 100 and remains of -30 and 50, the rows get 70 and 120.
        balance += row.remain;
        row.runningBalance = balance;
    }
}

qsizetype FindLedgerRow(const QList<LedgerRow> &rows, qint64 transId)
{
    // A transfer from an account to itself gives two rows with one transId; the first is returned.
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (rows.at(i).transId == transId)
            return i;
    }
    return -1;
}
