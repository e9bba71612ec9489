/*
 * Groups Checks by account and number to find repeats, creates the unique index only when there
 * are none, and otherwise hands the repeats back so that applySchema can log them after its
 * commit.
 */
#include "db/ChequeNumberIndex.h"

#include "db/DataHelpers.h"
#include "db/Database.h"
#include "db/SchemaFaultLog.h"

#include <QSqlQuery>

namespace ChequeNumberIndex {

QList<Duplicate> duplicates(Database &db)
{
    // The inner ORDER BY is there to feed group_concat the ids in key order. Rows with a NULL
    // account or number are left out, since a unique index never treats two NULLs as equal.
    // Cheques 3 and 8 sharing a number come back as "3,8" and are split into two ids.
    QSqlQuery query = db.exec(QStringLiteral(
        "SELECT ChkAccId, ChkNo, group_concat(ChkID, ',') FROM "
        "(SELECT ChkAccId, ChkNo, ChkID FROM Checks WHERE ChkAccId IS NOT NULL AND ChkNo IS NOT NULL "
        "ORDER BY ChkID) "
        "GROUP BY ChkAccId, ChkNo HAVING Count(*) > 1 ORDER BY ChkAccId, ChkNo"));
    QList<Duplicate> found;
    while (query.next())
        found.append(
            {sqlValueText(query.value(0)), query.value(1).toString(), query.value(2).toString().split(u',')});
    return found;
}

QList<Duplicate> createUnlessDuplicated(Database &db)
{
    const QList<Duplicate> found = duplicates(db);
    if (found.isEmpty())
        db.exec(QStringLiteral("CREATE UNIQUE INDEX %1 ON Checks (ChkAccId, ChkNo)").arg(IndexName));
    return found;
}

QString logMessage(const Duplicate &duplicate)
{
    return QStringLiteral(
               "شماره چک %1 در حساب بانکی با کد %2 بیش از یک بار ثبت شده است (چک‌های %3)؛ "
               "نمایه یکتای شماره چک‌ها ساخته نشد.")
        .arg(duplicate.chequeNo, duplicate.accountId, duplicate.chequeIds.join(QStringLiteral("، ")));
}

void logDuplicates(const QList<Duplicate> &duplicates)
{
    QStringList messages;
    for (const Duplicate &duplicate : duplicates)
        messages.append(logMessage(duplicate));
    logSchemaFaults(messages);
}

} // namespace ChequeNumberIndex
