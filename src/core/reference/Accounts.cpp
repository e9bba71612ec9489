/*
 * Reads and writes accounts together with the transaction that holds each one's opening balance. A
 * writer first runs validate(), which needs no database, then opens one transaction in which it
 * writes the Payees row, settles the unit with applyUnit() and finally writes the balance. The
 * PayeeTrans link tells whether a balance exists and so whether it is inserted, updated or
 * removed. Deleting, and explaining why it is refused, both rest on the same report from
 * References.
 */
#include "core/reference/Accounts.h"

#include "calendar/Clock.h"
#include "calendar/SolarHijriCalendar.h"
#include "core/NameOrder.h"
#include "core/SearchKey.h"
#include "core/StepName.h"
#include "core/WriteChecks.h"
#include "core/WriteRefused.h"
#include "core/transactions/TransactionType.h"
#include "core/units/AccountUnit.h"
#include "core/units/UnitAmount.h"
#include "core/units/UnitStore.h"
#include "db/DataHelpers.h"
#include "db/Database.h"

#include <QSqlQuery>

namespace Accounts {

namespace {

// Fills AccountRow by position, so each SELECT read through it has to list PayeeID, Name, Desc and
// AccType in this order.
AccountRow readRow(const QSqlQuery &query)
{
    return {query.value(0).toString(), query.value(1).toString(), query.value(2).toString(),
            query.value(3).toString()};
}

// The side the opening balance sits on: a negative balance was paid out by the account.
struct OpeningSides
{
    // One of payer and receiver holds the account and the other is NULL, so the transaction moves
    // money on one side only.
    QVariant payer;
    QVariant receiver;
    TransactionType type;
};

// For account 7, a negative balance gives payer 7 and Payment, a positive one receiver 7 and
// Receipt. openingBalance() gets the sign back from the type.
OpeningSides sidesFor(const QString &payeeId, bool negative)
{
    if (negative)
        return {sqlId(payeeId), QVariant(), TransactionType::Payment};
    return {QVariant(), sqlId(payeeId), TransactionType::Receipt};
}

void insertOpeningBalance(Database &db, const QString &payeeId, const AccountInput &input,
                          const QString &openingDate)
{
    // The sign lives in the sides and the type only; the amount is stored as given, and validate()
    // has refused one below 0.
    const OpeningSides sides = sidesFor(payeeId, input.openingNegative);
    // Numbered by the database, never with a number a deleted row had: the largest present
    // plus one would give again the number of a deleted last row.
    const QVariant transId =
        db.exec(QStringLiteral("INSERT INTO Transactions (TransTitle, TransDate, TransAmount, AccIDPayer, "
                               "AccIdReceiver, TransType) VALUES (?, ?, ?, ?, ?, ?)"),
                {OpeningBalanceTitle,
                 openingDate.isEmpty() ? dateToSolarHijriText(Clock::today()) : openingDate,
                 input.openingAmount, sides.payer, sides.receiver, TransactionTypeCode::stored(sides.type)})
            .lastInsertId();
    // Without this row linkedTransId() would not find the balance, and the next updateAccount()
    // would write a second one.
    db.exec(QStringLiteral("INSERT INTO PayeeTrans (TransId, PayeeId) VALUES (?, ?)"),
            {transId, sqlId(payeeId)});
}

// The opening transaction and its link go together.
void removeOpeningBalance(Database &db, const QString &payeeId)
{
    // The transactions have to go before the link: the subquery finds them through PayeeTrans, and
    // with those rows gone it would match nothing and leave the balance behind.
    const QVariant payee = sqlId(payeeId);
    db.exec(QStringLiteral("DELETE FROM Transactions WHERE TransId IN "
                           "(SELECT TransId FROM PayeeTrans WHERE PayeeId = ?)"),
            {payee});
    db.exec(QStringLiteral("DELETE FROM PayeeTrans WHERE PayeeId = ?"), {payee});
}

void updateOpeningBalance(Database &db, const QString &transId, const QString &payeeId,
                          const AccountInput &input, const QString &openingDate)
{
    // Both sides are written anew, so a switch from positive to negative clears the receiver as
    // well as setting the payer.
    const OpeningSides sides = sidesFor(payeeId, input.openingNegative);
    // Without a date given the balance keeps the date it was first written with.
    db.exec(QStringLiteral("UPDATE Transactions SET TransAmount = ?, AccIDPayer = ?, AccIdReceiver = ?, "
                           "TransType = ?, TransDate = Coalesce(?, TransDate) WHERE TransId = ?"),
            {input.openingAmount, sides.payer, sides.receiver, TransactionTypeCode::stored(sides.type),
             openingDate.isEmpty() ? QVariant() : QVariant(openingDate), sqlId(transId)});
}

// openingBalance() and updateAccount() take an empty result to mean that the account has no
// opening balance.
QString linkedTransId(Database &db, const QString &payeeId)
{
    return selectScalar(db, QStringLiteral("PayeeTrans"), QStringLiteral("TransId"),
                        QStringLiteral("PayeeId = ?"), {sqlId(payeeId)});
}

// Gives the account the unit the input names, when it names one: it must exist and, unless it is
// the account's unit already, AccountUnit::canChange() must allow it (the opening balance is
// rewritten in the same step). The opening amount is then checked against the decimals of the
// unit as stored.
void applyUnit(Database &db, const QString &payeeId, const AccountInput &input)
{
    // The account's row must exist by now, also for a new account, because a chosen unit is
    // written to it with an UPDATE.
    Unit unit = UnitStore::ofAccount(db, payeeId);
    if (input.unit && input.unit->id != unit.id) {
        // Looked up again by id, since the unit in the input is the editor's copy and the stored
        // one may have been deleted or changed since.
        const std::optional<Unit> chosen = UnitStore::find(db, input.unit->id);
        if (!chosen)
            throw WriteRefused({UnitField, UnitStore::MissingUnitMessage});
        if (const std::optional<QString> reason = AccountUnit::canChange(db, payeeId))
            throw WriteRefused({UnitField, *reason});
        // The rial is stored as NULL, not as its id.
        db.exec(QStringLiteral("UPDATE Payees SET UnitId = ? WHERE PayeeID = ?"),
                {chosen->id == RialUnitId ? QVariant() : QVariant(chosen->id), sqlId(payeeId)});
        unit = *chosen;
    }
    // validate() knows only a unit the input names. When the input names none, this is where the
    // amount meets the decimals of the account's own unit. A refusal throws inside the caller's
    // transaction, before its commit.
    WriteChecks::enforce(UnitAmount::check(input.openingAmount, unit, OpeningAmountField));
}

} // namespace

// The position is the number stored in AccType: 0 general, 1 cash, 2 bank. A reordering would
// change the meaning of stored accounts and part the bank caption from BankKind; the length has to
// equal KindCount.
QStringList kindCaptions()
{
    return {QStringLiteral("عمومی"), QStringLiteral("حساب نقدی"), QStringLiteral("حساب بانکی")};
}

QString kindCaption(const QString &accType)
{
    bool isNumber = false;
    const int index = accType.toInt(&isNumber);
    // The last test accepts only the exact text a writer stores. "02" converts to 2, but 2 written
    // out is "2", so "02" counts as unknown, as do "3" and "-1".
    if (!isNumber || index < 0 || index >= KindCount || accType != QString::number(index))
        return {};
    return kindCaptions().at(index);
}

int kindIndex(const QString &accType)
{
    const QString caption = kindCaption(accType);
    return caption.isEmpty() ? 0 : kindCaptions().indexOf(caption);
}

QStringList openingSideCaptions()
{
    return {QStringLiteral("مثبت - بدهکار"), QStringLiteral("منفی - بستانکار")};
}

QList<AccountRow> listAccounts(Database &db, ListOrder order)
{
    QList<AccountRow> rows;
    // Desc is quoted because DESC is an SQL keyword.
    QSqlQuery query =
        db.exec(QStringLiteral(R"(SELECT PayeeID, Name, "Desc", AccType FROM Payees ORDER BY PayeeID)"));
    while (query.next())
        rows << readRow(query);
    if (order == ListOrder::ByName)
        sortByPersianName(
            rows, [](const AccountRow &row) { return row.name; },
            [](const AccountRow &row) { return row.payeeId; });
    return rows;
}

// Filters in code and not in SQL, because the comparison folds letter forms through
// searchKeyContains(). The order of listAccounts() is kept.
QList<AccountRow> searchAccounts(Database &db, const QString &text, bool bankOnly, ListOrder order)
{
    QList<AccountRow> rows;
    for (const AccountRow &row : listAccounts(db, order)) {
        if (bankOnly && row.accType != BankKind)
            continue;
        if (searchKeyContains(row.name, text))
            rows << row;
    }
    return rows;
}

AccountRow account(Database &db, const QString &payeeId)
{
    QSqlQuery query = db.exec(
        QStringLiteral(R"(SELECT PayeeID, Name, "Desc", AccType FROM Payees WHERE PayeeID = ?)"), {payeeId});
    return query.next() ? readRow(query) : AccountRow{};
}

OpeningBalance openingBalance(Database &db, const QString &payeeId)
{
    OpeningBalance balance;
    // Set before the transaction is read, so transId can be filled while exists is still false,
    // when the link's transaction is not there. exists is the field that tells whether amount,
    // sign and date mean anything.
    balance.transId = linkedTransId(db, payeeId);
    if (balance.transId.isEmpty())
        return balance;
    QSqlQuery query = db.exec(
        QStringLiteral("SELECT TransAmount, TransType, TransDate FROM Transactions WHERE TransId = ?"),
        {sqlId(balance.transId)});
    if (query.next()) {
        balance.exists = true;
        balance.amount = query.value(0).toDouble();
        // Every type but Receipt reads as negative; sidesFor() writes only Receipt and Payment.
        balance.negative = TransactionTypeCode::read(query.value(1)) != TransactionType::Receipt;
        balance.date = query.value(2).toString();
    }
    return balance;
}

ValidationResult validate(const AccountInput &input, const QString &openingDate)
{
    if (input.name.trimmed().isEmpty())
        return ValidationResult::failure(
            NameField,
            QStringLiteral("عنوان طرف‌حساب حتما باید وارد شده باشد"));
    // The order of the list decides which failure is reported when several apply. An input without
    // a unit has its amount checked by the general rule here and by the account's unit later, in
    // applyUnit().
    for (const ValidationResult &result :
         {WriteChecks::checkLength(input.name, NameMaxLength, NameField,
                                   QStringLiteral("عنوان طرف‌حساب")),
          WriteChecks::checkLength(input.desc, DescMaxLength, DescField, QStringLiteral("توضیحات")),
          input.unit ? UnitAmount::check(input.openingAmount, *input.unit, OpeningAmountField)
                     : WriteChecks::checkAmount(input.openingAmount, OpeningAmountField)}) {
        if (!result.ok())
            return result;
    }
    // The amount is the size of the balance; its side says whether it is negative.
    if (input.openingAmount < 0)
        return ValidationResult::failure(OpeningAmountField, NegativeOpeningAmountMessage);
    // A date beside an amount of 0 is not checked, since no balance will be written with it. An
    // empty date is valid and left to the writers.
    if (input.openingAmount != 0 && !openingDate.isEmpty())
        return WriteChecks::checkDate(openingDate, OpeningDateField);
    return ValidationResult::success();
}

QString insertAccount(Database &db, const AccountInput &input, const QString &openingDate)
{
    WriteChecks::enforce(validate(input, openingDate));
    DbTransaction transaction(db, stepName(QStringLiteral("افزودن حساب"), input.name));
    // The key is chosen inside the transaction that uses it, and the row goes in before
    // applyUnit() and the balance, which both refer to it.
    const QString payeeId = nextId(db, QStringLiteral("Payees"), QStringLiteral("PayeeId"), 1);
    db.exec(QStringLiteral(R"(INSERT INTO Payees (PayeeID, Name, "Desc", AccType) VALUES (?, ?, ?, ?))"),
            {sqlId(payeeId), input.name, input.desc, QString::number(input.accType)});
    applyUnit(db, payeeId, input);
    if (input.openingAmount != 0)
        insertOpeningBalance(db, payeeId, input, openingDate);
    transaction.commit();
    return payeeId;
}

void updateAccount(Database &db, const QString &payeeId, const AccountInput &input,
                   const QString &openingDate)
{
    WriteChecks::enforce(validate(input, openingDate));
    DbTransaction transaction(db, stepName(QStringLiteral("ویرایش حساب"), input.name));
    db.exec(QStringLiteral(R"(UPDATE Payees SET Name = ?, "Desc" = ?, AccType = ? WHERE PayeeID = ?)"),
            {input.name, input.desc, QString::number(input.accType), sqlId(payeeId)});
    const QString transId = linkedTransId(db, payeeId);
    applyUnit(db, payeeId, input);
    // An amount of 0 removes the balance, which does nothing when there is none. An amount of 500
    // is inserted when no link was found and otherwise rewritten in the linked transaction, which
    // keeps its TransId. The unit has been settled above, so the amount is already checked against
    // it.
    if (input.openingAmount == 0)
        removeOpeningBalance(db, payeeId);
    else if (transId.isEmpty())
        insertOpeningBalance(db, payeeId, input, openingDate);
    else
        updateOpeningBalance(db, transId, payeeId, input, openingDate);
    transaction.commit();
}

References::Report references(Database &db, const QString &payeeId)
{
    return References::whatRefersTo(db, References::Subject::Account, payeeId);
}

bool inUse(Database &db, const QString &payeeId)
{
    return !references(db, payeeId).isEmpty();
}

// Built from the same report as inUse(), so the message and the refusal in deleteAccount() go by
// the same rows.
QString deleteRefusal(Database &db, const QString &payeeId)
{
    return References::refusalMessage(references(db, payeeId));
}

DeleteOutcome deleteAccount(Database &db, const QString &payeeId)
{
    // The name is fetched for the step name while the account's row still exists.
    DbTransaction transaction(db,
                              stepName(QStringLiteral("حذف حساب"),
                                       lookupField(db, QStringLiteral("Payees"), QStringLiteral("PayeeID"),
                                                   QStringLiteral("Name"), sqlId(payeeId))));
    // Leaving without commit() loses nothing, as no statement has written yet.
    if (inUse(db, payeeId))
        return DeleteOutcome::InUse;
    removeOpeningBalance(db, payeeId);
    db.exec(QStringLiteral("DELETE FROM Payees WHERE PayeeID = ?"), {sqlId(payeeId)});
    transaction.commit();
    return DeleteOutcome::Deleted;
}

} // namespace Accounts
