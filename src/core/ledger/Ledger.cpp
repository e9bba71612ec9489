/*
 * Puts an account's ledger together from the balance before the range and the rows inside it. The
 * running balance comes last, since it needs both, and it follows the order in which
 * queryLedgerRows returns the rows.
 */
#include "core/ledger/Ledger.h"

#include "core/AccountBalance.h"
#include "core/ledger/LedgerQuery.h"

Ledger loadLedger(Database &db, const QString &accountId, const QString &dateFrom, const QString &dateTo)
{
    Ledger ledger;
    ledger.accountId = accountId;
    ledger.dateFrom = dateFrom;
    ledger.dateTo = dateTo;
    ledger.opening = accountBalanceBefore(db, accountId, dateFrom);
    ledger.rows = queryLedgerRows(db, accountId, dateFrom, dateTo);
    applyRunningBalance(ledger.rows, ledger.opening);
    return ledger;
}

void applyRunningBalance(QList<LedgerRow> &rows, double opening)
{
    // Whole rials held as doubles add exactly, so the sum never drifts from the stored amounts.
    double balance = opening;
    // With opening 1000 and remains -300 and 500, the rows get 700 and 1200.
    for (LedgerRow &row : rows) {
        balance += row.remain;
        row.runningBalance = balance;
    }
}

qsizetype findLedgerRow(const QList<LedgerRow> &rows, qint64 transId)
{
    // A transfer from an account to itself has two rows with one transId; the first is returned.
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (rows.at(i).transId == transId)
            return i;
    }
    return -1;
}
