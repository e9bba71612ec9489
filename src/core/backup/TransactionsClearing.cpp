#include "core/backup/TransactionsClearing.h"

#include "core/backup/BalanceTotalsSuspension.h"
#include "core/backup/RestoreSnapshot.h"
#include "db/Database.h"

QString TransactionsClearing::deleteAll(Database &db)
{
    const QString snapshot = RestoreSnapshot::take(db);
    DbTransaction transaction(db, QStringLiteral("حذف همهٔ تراکنش‌ها"));
    BalanceTotalsSuspension::suspend(db);
    db.exec(QStringLiteral("DELETE FROM Transactions"));
    db.exec(QStringLiteral("DELETE FROM PayeeTrans"));
    db.exec(QStringLiteral("DELETE FROM SmsMessages"));
    db.exec(QStringLiteral("DELETE FROM StatementReferences"));
    db.exec(QStringLiteral("UPDATE Checks SET ChkTransId = NULL WHERE ChkTransId IS NOT NULL"));
    db.exec(QStringLiteral("UPDATE Loans SET TransId = NULL WHERE TransId IS NOT NULL"));
    db.exec(QStringLiteral("UPDATE LoanTerms SET TransId = NULL WHERE TransId IS NOT NULL"));
    db.exec(QStringLiteral("UPDATE RecurringPosted SET TransId = NULL WHERE TransId IS NOT NULL"));
    BalanceTotalsSuspension::rebuild(db);
    transaction.commit();
    return snapshot;
}
