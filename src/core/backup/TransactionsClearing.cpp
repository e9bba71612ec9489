#include "core/backup/TransactionsClearing.h"

#include "core/backup/BalanceTotalsSuspension.h"
#include "db/Database.h"

void TransactionsClearing::deleteAll(Database &db)
{
    DbTransaction transaction(db);
    BalanceTotalsSuspension::suspend(db);
    db.exec(QStringLiteral("DELETE FROM Transactions"));
    db.exec(QStringLiteral("DELETE FROM PayeeTrans"));
    db.exec(QStringLiteral("DELETE FROM SmsMessages"));
    BalanceTotalsSuspension::rebuild(db);
    transaction.commit();
}
