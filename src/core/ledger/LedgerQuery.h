#pragma once

#include "core/ledger/LedgerRow.h"

#include <QList>
#include <QString>

class Database;

// Every transaction of the account dated from dateFrom to dateTo (Solar Hijri date texts, both
// included), in date order and, within a day, in TransId order. A transaction shows on the side on
// which the account takes part: paid when the account is its payer, received when it is its
// receiver, whatever its type. runningBalance is left at 0: the running balance needs the balance before
// the range (see Ledger.h). Throws DbError.
QList<LedgerRow> queryLedgerRows(Database &db, const QString &accountId, const QString &dateFrom,
                                 const QString &dateTo);

// The statement behind it (named parameters :AccID, :DateFrom, :DateTo and :Transfer, the stored
// code of a transfer), so that its query
// plan can be checked against the indexes it relies on.
const QString &ledgerSql();
