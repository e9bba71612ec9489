/*
 * Empties the transactions inside one database transaction, after a snapshot taken before it
 * begins and with the undo step recorded just before the commit. The balance totals are suspended
 * ahead of the deletes and rebuilt once the last link is cleared.
 */
#include "core/backup/TransactionsClearing.h"

#include "core/backup/BalanceTotalsSuspension.h"
#include "core/backup/RestoreSnapshot.h"
#include "core/undo/SnapshotStep.h"
#include "db/Database.h"
#include "db/UndoJournal.h"

#include <QSqlQuery>

QString TransactionsClearing::deleteAll(Database &db)
{
    const QString snapshot = RestoreSnapshot::take(db);
    DbTransaction transaction(db);
    BalanceTotalsSuspension::suspend(db);
    // The step keeps the snapshot, not a statement for every row (SnapshotStep.h).
    UndoJournal::dropTriggers(db);
    // Counted before the delete, since the undo step records the number; finish() closes the query
    // before its table is emptied.
    QSqlQuery count = db.exec(QStringLiteral("SELECT count(*) FROM Transactions"));
    const qint64 rows = count.next() ? count.value(0).toLongLong() : 0;
    count.finish();
    db.exec(QStringLiteral("DELETE FROM Transactions"));
    db.exec(QStringLiteral("DELETE FROM PayeeTrans"));
    db.exec(QStringLiteral("DELETE FROM SmsMessages"));
    db.exec(QStringLiteral("DELETE FROM StatementReferences"));
    db.exec(QStringLiteral("UPDATE Checks SET ChkTransId = NULL WHERE ChkTransId IS NOT NULL"));
    db.exec(QStringLiteral("UPDATE Loans SET TransId = NULL WHERE TransId IS NOT NULL"));
    db.exec(QStringLiteral("UPDATE LoanTerms SET TransId = NULL WHERE TransId IS NOT NULL"));
    db.exec(QStringLiteral("UPDATE RecurringPosted SET TransId = NULL WHERE TransId IS NOT NULL"));
    BalanceTotalsSuspension::rebuild(db);
    // A step name already set on the database wins; DeleteAllStepName is the fallback.
    SnapshotStep::record(db, db.stepName().isEmpty() ? SnapshotStep::DeleteAllStepName : db.stepName(),
                         snapshot, rows);
    transaction.commit();
    return snapshot;
}
