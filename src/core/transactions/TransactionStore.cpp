#include "core/transactions/TransactionStore.h"

#include "db/DataHelpers.h"
#include "db/Database.h"

#include <QSqlQuery>
#include <QVariantList>

namespace TransactionStore {

namespace {

// No id is stored as NULL, never as '' (which SQLite would keep as text in an integer column
// and which "AccIdPayer <> ''" would then tell apart from NULL).
QVariant nullIfEmpty(const QString &text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}

// The ten edited columns in the order of the insert and the update below.
QVariantList columnValues(const TransactionInput &input)
{
    // Only an expense with a group is judged: whatever else arrives is not stored.
    const bool judged = input.type == TransactionType::Payment && !input.groupCode.isEmpty();
    return {input.title,
            input.date,
            input.amount,
            nullIfEmpty(input.payerId),
            nullIfEmpty(input.receiverId),
            nullIfEmpty(input.groupCode),
            QString::number(static_cast<int>(input.type)),
            nullIfEmpty(input.tagId),
            nullIfEmpty(input.familyId),
            judged ? nullIfEmpty(input.kharjType) : QVariant()};
}

TransactionType typeOf(const QString &text)
{
    const int type = text.toInt();
    if (type == static_cast<int>(TransactionType::Receipt))
        return TransactionType::Receipt;
    if (type == static_cast<int>(TransactionType::Transfer))
        return TransactionType::Transfer;
    return TransactionType::Payment;
}

} // namespace

std::optional<TransactionInput> load(Database &db, const QString &transId)
{
    QSqlQuery query =
        db.exec(QStringLiteral("SELECT TransTitle, TransDate, TransAmount, AccIDPayer, AccIdReceiver, "
                               "GrpCode, TransType, TagId, FamilyId, KharjType "
                               "FROM Transactions WHERE TransId = :TransId"),
                QVariantMap{{QStringLiteral("TransId"), transId}});
    if (!query.next())
        return std::nullopt;
    TransactionInput input;
    input.title = query.value(0).toString();
    input.date = query.value(1).toString();
    input.amount = query.value(2).toDouble();
    input.payerId = sqlValueText(query.value(3));
    input.receiverId = sqlValueText(query.value(4));
    input.groupCode = sqlValueText(query.value(5));
    input.type = typeOf(query.value(6).toString());
    input.tagId = sqlValueText(query.value(7));
    input.familyId = sqlValueText(query.value(8));
    input.kharjType = query.value(9).toString();
    return input;
}

QString insert(Database &db, const TransactionInput &input)
{
    DbTransaction transaction(db);
    db.exec(QStringLiteral(
                "INSERT INTO Transactions (TransTitle, TransDate, TransAmount, AccIDPayer, AccIdReceiver, "
                "GrpCode, TransType, TagId, FamilyId, KharjType) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            columnValues(input));
    // Read inside the transaction, so the number is the one the insert just took.
    const QString transId = SelectScalar(db, QStringLiteral("Transactions"), QStringLiteral("Max(TransId)"));
    transaction.commit();
    return transId;
}

void update(Database &db, const QString &transId, const TransactionInput &input)
{
    QVariantList values = columnValues(input);
    values << transId;
    DbTransaction transaction(db);
    db.exec(QStringLiteral(
                "UPDATE Transactions SET TransTitle = ?, TransDate = ?, TransAmount = ?, AccIDPayer = ?, "
                "AccIdReceiver = ?, GrpCode = ?, TransType = ?, TagId = ?, FamilyId = ?, KharjType = ? "
                "WHERE TransId = ?"),
            values);
    transaction.commit();
}

} // namespace TransactionStore
