/*
 * Deletes or retitles one automatic row, but only while that row still matches what its owner
 * recorded. The whole check sits in the WHERE clause of the one statement that writes, so no
 * separate read comes before it, and the count of affected rows is the answer returned.
 */
#include "core/transactions/AutomaticTransactions.h"

#include "core/transactions/TransactionOrigin.h"
#include "db/DataHelpers.h"
#include "db/Database.h"

#include <QSqlQuery>

namespace AutomaticTransactions {

namespace {

// The account side that an automatic row of this type names.
QString accountColumn(TransactionType type)
{
    return type == TransactionType::Receipt ? QStringLiteral("AccIdReceiver") : QStringLiteral("AccIDPayer");
}

QString whereExpected(TransactionType type)
{
    // IS, unlike =, lets a bound NULL match a NULL column, so a row expected without an account or
    // a date is still found.
    return QStringLiteral(
               " WHERE TransId = ? AND IsAuto = ? AND TransType = ? AND %1 IS ? AND TransDate IS ?")
        .arg(accountColumn(type));
}

QVariantList expectedValues(const Expected &row)
{
    // Follows the order of the placeholders in whereExpected; retitle puts the title in front
    // because its SET comes first.
    return {sqlId(row.transId), TransactionOriginCode::stored(TransactionOrigin::Automatic),
            TransactionTypeCode::stored(row.type), sqlId(row.accountId),
            row.date.isEmpty() ? QVariant() : QVariant(row.date)};
}

} // namespace

bool remove(Database &db, const Expected &row)
{
    if (row.transId.isEmpty())
        return false;
    QSqlQuery query =
        db.exec(QStringLiteral("DELETE FROM Transactions") + whereExpected(row.type), expectedValues(row));
    return query.numRowsAffected() > 0;
}

bool retitle(Database &db, const Expected &row, const QString &title)
{
    if (row.transId.isEmpty())
        return false;
    QSqlQuery query =
        db.exec(QStringLiteral("UPDATE Transactions SET TransTitle = ?") + whereExpected(row.type),
                QVariantList{title} + expectedValues(row));
    return query.numRowsAffected() > 0;
}

} // namespace AutomaticTransactions
