#pragma once

#include <QList>
#include <QString>

class Database;

// One entry of the ledger's account choice.
struct LedgerAccount
{
    QString accId;
    QString accName;
};

// Every account and counterparty in Persian name order (NameOrder.h), ties by key, as the ledger
// offers them. Throws DbError.
QList<LedgerAccount> loadLedgerAccounts(Database &db);

// The entry the ledger opens on: the one whose AccId is defaultAccount, else the last in name
// order; -1 for an empty list.
qsizetype defaultLedgerAccountIndex(const QList<LedgerAccount> &accounts, const QString &defaultAccount);

// The entry with that AccId, or -1.
qsizetype findLedgerAccount(const QList<LedgerAccount> &accounts, const QString &accountId);
