#pragma once

#include "core/ledger/LedgerRow.h"

#include <QList>
#include <QString>

class Database;

// An account's ledger over a date range: the balance before the range and the rows of the range
// with their running balance.
struct Ledger
{
    QString accountId;
    QString dateFrom;
    QString dateTo;
    double opening = 0;
    QList<LedgerRow> rows;
};

// Reads the balance before dateFrom and the rows of the range, then fills every row's runningBalance.
// Throws DbError.
Ledger loadLedger(Database &db, const QString &accountId, const QString &dateFrom, const QString &dateTo);

// runningBalance of each row = opening plus the remain of that row and of every row before it.
void applyRunningBalance(QList<LedgerRow> &rows, double opening);

// The row index of the transaction, or -1 when it is not in the rows.
qsizetype findLedgerRow(const QList<LedgerRow> &rows, qint64 transId);
