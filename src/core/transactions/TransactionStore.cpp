/*
 * Loads, inserts and rewrites rows of Transactions. Writes pass through checkedValues, which
 * validates the input and turns it into eleven column values; the inserts then put the TransId in
 * front and the origin behind, while update appends the TransId for its WHERE. The order of that
 * list is thus shared with both SQL texts and must change together with them. Validation comes
 * before the write transaction opens, so refused input has touched no row.
 */
#include "core/transactions/TransactionStore.h"

#include "core/WriteChecks.h"
#include "core/WriteRefused.h"
#include "core/transactions/KeptTransactions.h"
#include "core/transactions/TransactionOrigin.h"
#include "core/transactions/TransactionValidation.h"
#include "core/units/UnitStore.h"
#include "db/DataHelpers.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "db/DbStatement.h"

#include <QHash>
#include <QSqlQuery>
#include <QVariantList>

namespace TransactionStore {

namespace {

// The received amount as stored: only between two accounts of different units.
QVariant storedReceivedAmount(const TransactionInput &input, const TransactionValidation::SideUnits &units)
{
    const bool twoAccounts = !input.payerId.isEmpty() && !input.receiverId.isEmpty();
    // Both accounts are required before the units are compared, because an empty side carries only
    // a default Unit. An amount that isn't needed is dropped without an error: a received amount
    // given between two accounts in rials becomes NULL.
    return twoAccounts && units.differ() && input.receivedAmount ? QVariant(*input.receivedAmount)
                                                                 : QVariant();
}

// Checks the input against the units of its accounts and returns its eleven edited columns, in
// the order of the insert and the update below.
QVariantList checkedValues(const TransactionInput &input, const TransactionValidation::SideUnits &units)
{
    // Throws for refused input, so the list below is built only from values that passed.
    WriteChecks::enforce(TransactionValidation::validate(input, units));
    // A judgement left on a receipt, or on a payment without a group, doesn't refuse the row; it
    // is stored as NULL.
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
            judged ? JudgementCode::stored(input.judgement) : QVariant(),
            storedReceivedAmount(input, units)};
}

QVariantList checkedValues(Database &db, const TransactionInput &input)
{
    return checkedValues(input, TransactionValidation::sideUnits(db, input));
}

} // namespace

std::optional<TransactionInput> load(Database &db, const QString &transId)
{
    // The columns are read by position below, so this select list and the indexes 0 to 10 must
    // change together.
    QSqlQuery query =
        db.exec(QStringLiteral("SELECT TransTitle, TransDate, TransAmount, AccIDPayer, AccIdReceiver, "
                               "GrpCode, TransType, TagId, FamilyId, KharjType, TransAmount2 "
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
    if (!query.value(10).isNull())
        input.receivedAmount = query.value(10).toDouble();
    return input;
}

namespace {

const QString InsertSql =
    QStringLiteral("INSERT INTO Transactions (TransId, TransTitle, TransDate, TransAmount, AccIDPayer, "
                   "AccIdReceiver, GrpCode, TransType, TagId, FamilyId, KharjType, TransAmount2, IsAuto) "
                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");

// The values of InsertSql from the checked values.
QVariantList insertValues(QVariantList values, const QString &transId, TransactionOrigin origin)
{
    // The list was passed by value, so this changes a copy. Eleven values become the thirteen that
    // InsertSql binds; an empty transId goes in as NULL, which leaves the numbering to the
    // database.
    values.prepend(sqlId(transId));
    values << TransactionOriginCode::stored(origin);
    return values;
}

// Inserts one row after the checks every transaction passes. With an empty transId the
// database numbers the row.
QString insertRow(Database &db, const TransactionInput &input, const QString &transId,
                  TransactionOrigin origin)
{
    const QVariantList values = checkedValues(db, input);
    // Opened only after the checks have passed. If the insert or the reading of its number throws,
    // commit is not reached and the row isn't kept.
    DbTransaction transaction(db, DbTransaction::Mode::JoinOpen);
    db.exec(InsertSql, insertValues(values, transId, origin));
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
    // A statement names a few accounts a hundred thousand times: each account's unit is read once.
    QHash<QString, Unit> unitOfAccount;
    // An empty id stands for no account and gets a default Unit without a query, matching what
    // sideUnits gives for that side.
    const auto unitOf = [&](const QString &accountId) {
        if (accountId.isEmpty())
            return Unit{};
        auto found = unitOfAccount.find(accountId);
        if (found == unitOfAccount.end())
            found = unitOfAccount.insert(accountId, UnitStore::ofAccount(db, accountId));
        // Handed back as a copy, since inserting the next account may move the entries of the
        // hash.
        return *found;
    };
    // All rows are checked before the transaction opens, so a refusal at the last of 100,000
    // inputs has written nothing. The price is that the values of the whole list are held in
    // memory at once.
    QList<QVariantList> checked;
    checked.reserve(inputs.size());
    for (const TransactionInput &input : inputs)
        checked << checkedValues(input, {unitOf(input.payerId), unitOf(input.receiverId)});
    QStringList ids;
    ids.reserve(inputs.size());
    DbTransaction transaction(db, DbTransaction::Mode::JoinOpen);
    // Prepared once and run again for each row. Every run's own id is appended at once, so ids[i]
    // belongs to inputs[i].
    DbStatement insertStatement(db, InsertSql);
    for (const QVariantList &values : std::as_const(checked)) {
        // Numbered by AUTOINCREMENT: the row's own number is the largest one right after it.
        const QVariant id =
            insertStatement.run(insertValues(values, QString(), TransactionOrigin::Ordinary)).lastInsertId();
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
    QVariantList values = checkedValues(db, input);
    // The twelfth value, bound to the TransId in the WHERE that ends the update.
    values << sqlId(transId);
    DbTransaction transaction(db, DbTransaction::Mode::JoinOpen);
    // Asked inside the transaction that also does the update, so that check and write belong
    // together. A row that no longer exists gives None as well and is caught by the affected count
    // further down.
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
                    "AccIdReceiver = ?, GrpCode = ?, TransType = ?, TagId = ?, FamilyId = ?, KharjType = ?, "
                    "TransAmount2 = ? WHERE TransId = ?"),
                values);
    // A row deleted in between (another window, another program) is a failure, not a save.
    if (query.numRowsAffected() == 0)
        throw DbError(MissingTransactionMessage, QStringLiteral("update transaction ") + transId);
    transaction.commit();
}

} // namespace TransactionStore
