/*
 * Asks in one query whether a transaction is an opening balance or an automatic row, the answer
 * TransactionStore::update acts on before it writes.
 */
#include "core/transactions/KeptTransactions.h"

#include "core/transactions/TransactionOrigin.h"
#include "db/DataHelpers.h"
#include "db/Database.h"

#include <QSqlQuery>

KeptTransactions::Keeper KeptTransactions::keeperOf(Database &db, const QString &transId)
{
    const QVariant id = sqlId(transId);
    QSqlQuery query =
        db.exec(QStringLiteral("SELECT EXISTS (SELECT 1 FROM PayeeTrans WHERE TransId = ?), "
                               "EXISTS (SELECT 1 FROM Transactions WHERE TransId = ? AND IsAuto = ?)"),
                {id, id, TransactionOriginCode::stored(TransactionOrigin::Automatic)});
    if (!query.next())
        return Keeper::None;
    // Tested first, so a row both linked from PayeeTrans and marked automatic counts as an opening
    // balance.
    if (query.value(0).toBool())
        return Keeper::OpeningBalance;
    return query.value(1).toBool() ? Keeper::Automatic : Keeper::None;
}
