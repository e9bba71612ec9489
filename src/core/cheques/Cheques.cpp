#include "core/cheques/Cheques.h"

#include "core/units/RialAccount.h"

#include "core/StepName.h"
#include "core/TextHelpers.h"
#include "core/WriteChecks.h"
#include "core/WriteRefused.h"
#include "core/cheques/ChequeBooks.h"
#include "core/cheques/ChequeReminders.h"
#include "core/cheques/LeafNumber.h"
#include "core/transactions/TransactionValidation.h"
#include "db/DataHelpers.h"
#include "db/Database.h"
#include "db/DbError.h"

#include <QSqlQuery>

namespace Cheques {

namespace {

// readRow takes these columns by position, so a change in their order or number must be made there
// too. The trailing space lets the callers append their WHERE clause.
const QString SelectColumns =
    QStringLiteral("SELECT ChkID, ChkDate, ChkNo, ChkAccId, ChkBabat, ChkDarVajh, ChkAmount, ChkReceiverID, "
                   "ChkStatus, ChkTransId, ChkIsReminder, ChkRemiderDay, ChkGrpCode FROM Checks ");

ChequeRow readRow(const QSqlQuery &query)
{
    ChequeRow row;
    row.chkId = sqlValueText(query.value(0));
    row.chkDate = query.value(1).toString();
    row.chkNo = query.value(2).toString();
    row.chkAccId = sqlValueText(query.value(3));
    row.chkBabat = query.value(4).toString();
    row.chkDarVajh = query.value(5).toString();
    row.chkAmount = query.value(6).toDouble();
    row.chkReceiverId = sqlValueText(query.value(7));
    // A status number that is not known becomes void here, so the callers see just the four enum
    // values.
    row.chkStatus = chequeStatusOf(query.value(8).toInt());
    row.chkTransId = sqlValueText(query.value(9));
    row.chkIsReminder = query.value(10).toString();
    row.chkReminderDay = query.value(11).toString();
    row.chkGrpCode = sqlValueText(query.value(12));
    return row;
}

// A leaf number is stored without leading zeros, so that "0310" and "310", the same leaf of the
// book, are one number to the one-number-per-account rule.
QString storedNumber(const QString &number)
{
    // Text that is no number is kept as it is; the writers do not get that far with it, since
    // validate refuses a number that no book covers.
    const std::optional<qint64> value = LeafNumber::value(number);
    return value ? LeafNumber::text(*value) : number;
}

bool numberUsedElsewhere(Database &db, const ChequeInput &input, const QString &chequeId)
{
    // A number stored before leading zeros were dropped ("0310") still names the same leaf.
    QString condition = QStringLiteral("ChkAccId = ? And ltrim(ChkNo, '0') = ltrim(?, '0')");
    QVariantList params{sqlId(input.accountId), storedNumber(input.number)};
    if (!chequeId.isEmpty()) {
        condition += QStringLiteral(" And ChkID <> ?");
        params << sqlId(chequeId);
    }
    return selectScalar(db, QStringLiteral("Checks"), QStringLiteral("Count(*)"), condition, params)
               .toLongLong() > 0;
}

// The row as the writers store it: every column but the key, the status and the pass.
ChequeRow rowOf(const ChequeInput &input, const QString &chequeId)
{
    ChequeRow row;
    row.chkId = chequeId;
    row.chkDate = input.date;
    row.chkNo = storedNumber(input.number);
    row.chkAccId = input.accountId;
    row.chkBabat = input.babat;
    row.chkDarVajh = input.darVajh;
    row.chkAmount = input.amount;
    row.chkReceiverId = input.receiverId;
    row.chkIsReminder = boolToText(input.reminder);
    row.chkReminderDay = QString::number(input.reminderDays);
    row.chkGrpCode = input.groupCode;
    return row;
}

// The values of the columns after ChkID, in the order of the insert and the update.
QVariantList columnValues(const ChequeRow &row)
{
    // Binding is by position, so these eleven values must follow the column lists of both
    // statements. The insert puts the key in front and the update adds it at the end for its
    // WHERE, which makes twelve each time. ChkTransId is not among them, so an edit leaves it
    // alone.
    return {row.chkDate,       row.chkNo,          sqlId(row.chkAccId),      row.chkBabat,
            row.chkDarVajh,    row.chkAmount,      sqlId(row.chkReceiverId), int(ChequeStatus::InProgress),
            row.chkIsReminder, row.chkReminderDay, sqlId(row.chkGrpCode)};
}

// Reads a cheque that must be there, so a row deleted in the meantime ends the write with an error
// instead of an update or delete that matches nothing.
ChequeRow existing(Database &db, const QString &chequeId)
{
    const std::optional<ChequeRow> row = cheque(db, chequeId);
    if (!row)
        throw DbError(MissingChequeMessage, QStringLiteral("cheque ") + chequeId);
    return *row;
}

} // namespace

ValidationResult validate(Database &db, const ChequeInput &input, const QString &chequeId)
{
    if (input.accountId.isEmpty())
        return ValidationResult::failure(AccountField, AccountMissingMessage);
    if (input.date.isEmpty())
        return ValidationResult::failure(DateField, DateMissingMessage);
    if (const ValidationResult date = WriteChecks::checkDate(input.date, DateField); !date.ok())
        return date;
    if (input.number.isEmpty())
        return ValidationResult::failure(NumberField, NumberMissingMessage);
    if (input.number.size() > NumberMaxLength ||
        !ChequeBooks::coversNumber(db, input.accountId, input.number))
        return ValidationResult::failure(NumberField, NumberNotInBookMessage);
    if (input.babat.trimmed().isEmpty())
        return ValidationResult::failure(BabatField, BabatMissingMessage);
    if (const ValidationResult length =
            WriteChecks::checkLength(input.babat, TextMaxLength, BabatField, QStringLiteral("بابت"));
        !length.ok())
        return length;
    if (input.darVajh.trimmed().isEmpty())
        return ValidationResult::failure(DarVajhField, DarVajhMissingMessage);
    if (const ValidationResult length =
            WriteChecks::checkLength(input.darVajh, TextMaxLength, DarVajhField, QStringLiteral("در وجه"));
        !length.ok())
        return length;
    if (!(input.amount > 0))
        return ValidationResult::failure(AmountField, AmountMissingMessage);
    if (const ValidationResult amount = WriteChecks::checkAmount(input.amount, AmountField); !amount.ok())
        return amount;
    if (!input.receiverId.isEmpty() && input.receiverId == input.accountId)
        return ValidationResult::failure(ReceiverField, TransactionValidation::SameAccountMessage);
    if (const QString refusal = RialAccount::refusal(db, input.accountId, AccountNotRialMessage);
        !refusal.isEmpty())
        return ValidationResult::failure(AccountField, refusal);
    if (const QString refusal = RialAccount::refusal(db, input.receiverId, ReceiverNotRialMessage);
        !refusal.isEmpty())
        return ValidationResult::failure(ReceiverField, refusal);
    if (input.reminderDays < ReminderDaysMin || input.reminderDays > ReminderDaysMax)
        return ValidationResult::failure(ReminderDaysField, ReminderDaysMessage);
    if (numberUsedElsewhere(db, input, chequeId))
        return ValidationResult::failure(NumberField, DuplicateNumberMessage);
    return ValidationResult::success();
}

QList<ChequeRow> listCheques(Database &db, const QString &accountId, const QString &dateFrom,
                             const QString &dateTo)
{
    // Both end dates are included. The dates are compared as text, which gives day order as long
    // as year, month and day have a fixed width. ChkID settles the order of cheques with the same
    // date.
    QSqlQuery query = db.exec(SelectColumns + QStringLiteral("WHERE ChkAccId = :AccId "
                                                             "AND ChkDate BETWEEN :DateFrom AND :DateTo "
                                                             "ORDER BY ChkDate, ChkID"),
                              QVariantMap{{QStringLiteral("AccId"), sqlId(accountId)},
                                          {QStringLiteral("DateFrom"), dateFrom},
                                          {QStringLiteral("DateTo"), dateTo}});
    QList<ChequeRow> rows;
    while (query.next())
        rows << readRow(query);
    return rows;
}

// No row gives nullopt rather than an exception, so each caller decides what a missing cheque
// means; existing and ChequeMoves::apply turn it into a DbError.
std::optional<ChequeRow> cheque(Database &db, const QString &chequeId)
{
    QSqlQuery query = db.exec(SelectColumns + QStringLiteral("WHERE ChkID = ?"), {sqlId(chequeId)});
    if (!query.next())
        return std::nullopt;
    return readRow(query);
}

QString insertCheque(Database &db, const ChequeInput &input)
{
    DbTransaction transaction(db, stepName(QStringLiteral("ثبت چک"), input.number));
    // Checked inside the transaction, so no other cheque can take the number in between.
    WriteChecks::enforce(validate(db, input));
    const QString chequeId = nextId(db, QStringLiteral("Checks"), QStringLiteral("ChkID"), 1);
    const ChequeRow row = rowOf(input, chequeId);
    QVariantList values = columnValues(row);
    values.prepend(sqlId(chequeId));
    db.exec(QStringLiteral(
                "INSERT INTO Checks (ChkID, ChkDate, ChkNo, ChkAccId, ChkBabat, ChkDarVajh, ChkAmount, "
                "ChkReceiverID, ChkStatus, ChkIsReminder, ChkRemiderDay, ChkGrpCode) "
                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            values);
    if (input.reminder)
        ChequeReminders::add(db, row, input.reminderDays);
    transaction.commit();
    return chequeId;
}

void updateCheque(Database &db, const QString &chequeId, const ChequeInput &input)
{
    DbTransaction transaction(db, stepName(QStringLiteral("ویرایش چک"), input.number));
    if (existing(db, chequeId).chkStatus != ChequeStatus::InProgress)
        throw WriteRefused(ValidationResult::failure(NumberField, EditRefusalMessage));
    WriteChecks::enforce(validate(db, input, chequeId));
    const ChequeRow row = rowOf(input, chequeId);
    QVariantList values = columnValues(row);
    values << sqlId(chequeId);
    db.exec(QStringLiteral(
                "UPDATE Checks SET ChkDate = ?, ChkNo = ?, ChkAccId = ?, ChkBabat = ?, ChkDarVajh = ?, "
                "ChkAmount = ?, ChkReceiverID = ?, ChkStatus = ?, ChkIsReminder = ?, ChkRemiderDay = ?, "
                "ChkGrpCode = ? WHERE ChkID = ?"),
            values);
    // The reminder is written afresh, so that its time is the time of this save.
    ChequeReminders::removeAll(db, chequeId);
    if (input.reminder)
        ChequeReminders::add(db, row, input.reminderDays);
    transaction.commit();
}

DeleteOutcome deleteCheque(Database &db, const QString &chequeId)
{
    DbTransaction transaction(db, stepName(QStringLiteral("حذف چک"),
                                           lookupField(db, QStringLiteral("Checks"), QStringLiteral("ChkID"),
                                                       QStringLiteral("ChkNo"), sqlId(chequeId))));
    if (existing(db, chequeId).chkStatus != ChequeStatus::InProgress)
        return DeleteOutcome::NotInProgress;
    ChequeReminders::removeAll(db, chequeId);
    db.exec(QStringLiteral("DELETE FROM Checks WHERE ChkID = ?"), {sqlId(chequeId)});
    transaction.commit();
    return DeleteOutcome::Deleted;
}

} // namespace Cheques
