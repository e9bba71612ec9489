/*
 * Reads the highest transaction number found in the rows and in the tables that refer to them,
 * then writes it back as the number AUTOINCREMENT counts on from.
 */
#include "db/TransactionIdSequence.h"

#include "db/Database.h"

#include <QSqlQuery>

void TransactionIdSequence::keepAboveEveryNamedId(Database &db)
{
    // Ids are whole numbers; text left in an id column by older data counts as nothing.
    QSqlQuery highest = db.exec(
        QStringLiteral("SELECT Coalesce(Max(Id), 0) FROM ("
                       "SELECT Max(TransId) AS Id FROM Transactions WHERE typeof(TransId) = 'integer' "
                       "UNION ALL SELECT Max(TransId) FROM PayeeTrans WHERE typeof(TransId) = 'integer' "
                       "UNION ALL SELECT Max(ChkTransId) FROM Checks WHERE typeof(ChkTransId) = 'integer' "
                       "UNION ALL SELECT Max(TransId) FROM Loans WHERE typeof(TransId) = 'integer' "
                       "UNION ALL SELECT Max(TransId) FROM LoanTerms WHERE typeof(TransId) = 'integer' "
                       "UNION ALL SELECT Max(seq) FROM sqlite_sequence WHERE name = 'Transactions')"));
    const qint64 floor = highest.next() ? highest.value(0).toLongLong() : 0;
    highest.finish();
    // A delete and an insert also serve a file where Transactions has no sequence row yet, which
    // an UPDATE would miss. With a highest id of 12 and a sequence of 9, floor is 12 and the next
    // row gets 13.
    db.exec(QStringLiteral("DELETE FROM sqlite_sequence WHERE name = 'Transactions'"));
    db.exec(QStringLiteral("INSERT INTO sqlite_sequence (name, seq) VALUES ('Transactions', ?)"), {floor});
}
