#include "core/transactions/TransactionStore.h"

#include "core/StepName.h"
#include "core/WriteChecks.h"
#include "core/WriteRefused.h"
#include "core/transactions/KeptTransactions.h"
#include "core/transactions/TransactionOrigin.h"
#include "core/transactions/TransactionValidation.h"
#include "db/DataHelpers.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "db/DbStatement.h"

#include <QSqlQuery>
#include <QVariantList>

namespace TransactionStore {

namespace {

// The ten edited columns in the order of the insert and the update below.
QVariantList columnValues(const TransactionInput &input)
{
    const bool judged = canBeJudged(input.type, input.groupCode);
    return {input.title,
            input.date,
            input.amount,
            sqlId(input.payerId),
            sqlId(input.receiverId),
            sqlId(input.groupCode),
            TransactionTypeCode::stored(input.type),
            sqlId(input.tagId),
            sqlId(input.familyId),
            judged ? JudgementCode::stored(input.judgement) : QVariant()};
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
    input.type = TransactionTypeCode::read(query.value(6));
    input.tagId = sqlValueText(query.value(7));
    input.familyId = sqlValueText(query.value(8));
    input.judgement = JudgementCode::read(query.value(9));
    return input;
}

namespace {

const QString InsertSql =
    QStringLiteral("INSERT INTO Transactions (TransId, TransTitle, TransDate, TransAmount, AccIDPayer, "
                   "AccIdReceiver, GrpCode, TransType, TagId, FamilyId, KharjType, IsAuto) "
                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");

// The values of InsertSql.
QVariantList insertValues(const TransactionInput &input, const QString &transId, TransactionOrigin origin)
{
    QVariantList values = columnValues(input);
    values.prepend(sqlId(transId));
    values << TransactionOriginCode::stored(origin);
    return values;
}

// Inserts one row after the checks every transaction passes. With an empty transId the
// database numbers the row.
QString insertRow(Database &db, const TransactionInput &input, const QString &transId,
                  TransactionOrigin origin)
{
    WriteChecks::enforce(TransactionValidation::validate(input));
    DbTransaction transaction(db, stepName(QStringLiteral("افزودن تراکنش"), input.title),
                              DbTransaction::Mode::JoinOpen);
    db.exec(InsertSql, insertValues(input, transId, origin));
    // Read inside the transaction, so the number is the one the insert just took.
    const QString id = transId.isEmpty()
                           ? selectScalar(db, QStringLiteral("Transactions"), QStringLiteral("Max(TransId)"))
                           : transId;
    transaction.commit();
    return id;
}

} // namespace

QString insert(Database &db, const TransactionInput &input)
{
    return insertRow(db, input, QString(), TransactionOrigin::Ordinary);
}

QStringList insertMany(Database &db, const QList<TransactionInput> &inputs)
{
    for (const TransactionInput &input : inputs)
        WriteChecks::enforce(TransactionValidation::validate(input));
    QStringList ids;
    ids.reserve(inputs.size());
    DbTransaction transaction(db, QStringLiteral("افزودن %1 تراکنش").arg(inputs.size()),
                              DbTransaction::Mode::JoinOpen);
    DbStatement insertStatement(db, InsertSql);
    for (const TransactionInput &input : inputs) {
        // Numbered by AUTOINCREMENT: the row's own number is the largest one right after it.
        const QVariant id =
            insertStatement.run(insertValues(input, QString(), TransactionOrigin::Ordinary)).lastInsertId();
        ids << id.toString();
    }
    transaction.commit();
    return ids;
}

QString insertAutomatic(Database &db, const TransactionInput &input, const QString &transId)
{
    return insertRow(db, input, transId, TransactionOrigin::Automatic);
}

void update(Database &db, const QString &transId, const TransactionInput &input)
{
    WriteChecks::enforce(TransactionValidation::validate(input));
    QVariantList values = columnValues(input);
    values << sqlId(transId);
    DbTransaction transaction(db, stepName(QStringLiteral("ویرایش تراکنش"), input.title),
                              DbTransaction::Mode::JoinOpen);
    switch (KeptTransactions::keeperOf(db, transId)) {
    case KeptTransactions::Keeper::OpeningBalance:
        throw WriteRefused(ValidationResult::failure(QString(), OpeningBalanceEditRefusalMessage));
    case KeptTransactions::Keeper::Automatic:
        throw WriteRefused(ValidationResult::failure(QString(), AutomaticEditRefusalMessage));
    case KeptTransactions::Keeper::None:
        break;
    }
    QSqlQuery query =
        db.exec(QStringLiteral(
                    "UPDATE Transactions SET TransTitle = ?, TransDate = ?, TransAmount = ?, AccIDPayer = ?, "
                    "AccIdReceiver = ?, GrpCode = ?, TransType = ?, TagId = ?, FamilyId = ?, KharjType = ? "
                    "WHERE TransId = ?"),
                values);
    // A row deleted in between (another window, another program) is a failure, not a save.
    if (query.numRowsAffected() == 0)
        throw DbError(MissingTransactionMessage, QStringLiteral("update transaction ") + transId);
    transaction.commit();
}

} // namespace TransactionStore
