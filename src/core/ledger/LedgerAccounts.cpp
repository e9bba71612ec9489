/*
 * Loads the accounts the ledger offers and finds positions among them. A position holds only for
 * the list it was found in, as it depends on the sorted order.
 */
#include "core/ledger/LedgerAccounts.h"

#include "core/NameOrder.h"
#include "db/DataHelpers.h"
#include "db/Database.h"

#include <QSqlQuery>

QList<LedgerAccount> loadLedgerAccounts(Database &db)
{
    QSqlQuery query = db.exec(QStringLiteral("Select PayeeId, Name From Payees"));
    QList<LedgerAccount> accounts;
    while (query.next())
        accounts.append({sqlValueText(query.value(0)), query.value(1).toString()});
    // The query has no order of its own; the sort is done here because the Persian name order
    // comes from NameOrder.
    sortByPersianName(
        accounts, [](const LedgerAccount &account) { return account.accName; },
        [](const LedgerAccount &account) { return account.accId; });
    return accounts;
}

qsizetype defaultLedgerAccountIndex(const QList<LedgerAccount> &accounts, const QString &defaultAccount)
{
    if (!defaultAccount.isEmpty()) {
        const qsizetype found = findLedgerAccount(accounts, defaultAccount);
        if (found >= 0)
            return found;
    }
    // A default account that is not in the list also ends here. The size is signed, so an empty
    // list gives -1 without a case of its own.
    return accounts.size() - 1;
}

qsizetype findLedgerAccount(const QList<LedgerAccount> &accounts, const QString &accountId)
{
    for (qsizetype i = 0; i < accounts.size(); ++i) {
        if (accounts.at(i).accId == accountId)
            return i;
    }
    return -1;
}
