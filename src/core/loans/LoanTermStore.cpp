/*
 * Reads the instalments of a loan and carries out three changes to one of them: paying it, taking
 * the payment back and editing it. Each change opens a transaction, reads the stored row through
 * requireTerm() and uses its old values to find the payment transaction or reminder that belongs
 * to it. The loan row supplies the title and the reminder settings. An error thrown on the way
 * leaves the method before commit() is reached.
 */
#include "core/loans/LoanTermStore.h"

#include "core/StepName.h"
#include "core/WriteChecks.h"
#include "core/loans/InstalmentReminder.h"
#include "core/loans/LoanAutomaticRows.h"
#include "core/loans/LoanStore.h"
#include "core/loans/LoanTexts.h"
#include "core/loans/LoanValidation.h"
#include "core/reminders/ReminderMoment.h"
#include "core/transactions/TransactionStore.h"
#include "db/DataHelpers.h"
#include "db/Database.h"
#include "db/DbError.h"

#include <QSqlQuery>

namespace LoanTermStore {

namespace {

// The name of a step that writes one instalment: the action with the instalment's number, and
// the loan's title.
QString termStepName(Database &db, const QString &action, const QString &loanId, int termNo)
{
    return stepName(action.arg(termNo), lookupField(db, QStringLiteral("Loans"), QStringLiteral("LoanId"),
                                                    QStringLiteral("Title"), sqlId(loanId)));
}

const QString MissingTermMessage =
    QStringLiteral("این قسط دیگر وجود ندارد و ذخیره نشد؛ شاید در این فاصله وام حذف یا ویرایش شده است.");

// readRow() takes these columns by position, in the member order of LoanTermRow, so the three must
// change together.
const QString SelectTerms =
    QStringLiteral("SELECT LoanId, TermNo, DueDate, TermValue, PayDate, AccId, TransId FROM LoanTerms");

LoanTermRow readRow(const QSqlQuery &query)
{
    return {sqlValueText(query.value(0)), query.value(1).toInt(),       query.value(2).toString(),
            query.value(3).toDouble(),    sqlValueText(query.value(4)), sqlValueText(query.value(5)),
            sqlValueText(query.value(6))};
}

// Turns a missing instalment into a DbError, so that a writer does not go on to an UPDATE that
// matches no row and would pass unnoticed.
LoanTermRow requireTerm(Database &db, const QString &loanId, int termNo)
{
    const std::optional<LoanTermRow> row = term(db, loanId, termNo);
    if (!row)
        throw DbError(MissingTermMessage, QStringLiteral("loan %1 term %2").arg(loanId).arg(termNo));
    return *row;
}

} // namespace

QList<LoanTermRow> terms(Database &db, const QString &loanId)
{
    QList<LoanTermRow> rows;
    // DueDate is text; with four-digit years and zero-padded months and days, text order is
    // calendar order. TermNo settles the order of instalments due on the same day.
    QSqlQuery query =
        db.exec(SelectTerms + QStringLiteral(" WHERE LoanId = ? ORDER BY DueDate, TermNo"), {sqlId(loanId)});
    while (query.next())
        rows << readRow(query);
    return rows;
}

std::optional<LoanTermRow> term(Database &db, const QString &loanId, int termNo)
{
    QSqlQuery query =
        db.exec(SelectTerms + QStringLiteral(" WHERE LoanId = ? AND TermNo = ?"), {sqlId(loanId), termNo});
    if (!query.next())
        return std::nullopt;
    return readRow(query);
}

void pay(Database &db, const QString &loanId, int termNo, const QString &payDate, const QString &payerId,
         const QString &groupCode)
{
    WriteChecks::enforce(LoanValidation::validatePayment(payDate, payerId, groupCode));
    WriteChecks::enforce(LoanValidation::validatePayer(db, payerId));
    DbTransaction transaction(db, termStepName(db, QStringLiteral("پرداخت قسط %1 وام"), loanId, termNo));
    const LoanTermRow row = requireTerm(db, loanId, termNo);
    // An instalment may be paid again: the earlier payment is described by the old id, account and
    // date in row, which the UPDATE below overwrites in the table.
    AutomaticTransactions::remove(db, LoanAutomaticRows::payment(row));
    QString paymentId;
    if (!payerId.isEmpty()) {
        TransactionInput payment;
        payment.type = TransactionType::Payment;
        payment.date = payDate;
        // The amount comes from the stored instalment, so the caller cannot pay a different sum
        // without editing the instalment first.
        payment.amount = row.termValue;
        payment.title =
            LoanTexts::paymentTitle(termNo, LoanStore::load(db, loanId).value_or(LoanRow{}).title);
        payment.payerId = payerId;
        payment.groupCode = groupCode;
        paymentId = TransactionStore::insertAutomatic(db, payment);
    }
    // TransId and AccId are written without a payer too, so that no reference to an earlier
    // payment from an account stays behind.
    db.exec(QStringLiteral(
                "UPDATE LoanTerms SET PayDate = ?, TransId = ?, AccId = ? WHERE LoanId = ? AND TermNo = ?"),
            {payDate, sqlId(paymentId), sqlId(payerId), sqlId(loanId), termNo});
    InstalmentReminder::remove(db, loanId, termNo, row.dueDate);
    transaction.commit();
}

void deletePayment(Database &db, const QString &loanId, int termNo)
{
    DbTransaction transaction(db, termStepName(db, QStringLiteral("حذف پرداخت قسط %1 وام"), loanId, termNo));
    const LoanTermRow row = requireTerm(db, loanId, termNo);
    AutomaticTransactions::remove(db, LoanAutomaticRows::payment(row));
    // Clearing PayDate is what makes the instalment unpaid (LoanTermRow::isPaid); the account and
    // transaction id belong to the payment taken back and go with it.
    db.exec(QStringLiteral("UPDATE LoanTerms SET PayDate = NULL, AccId = NULL, TransId = NULL "
                           "WHERE LoanId = ? AND TermNo = ?"),
            {sqlId(loanId), termNo});
    // Unpaid again, so reminded again: the payment removed its reminder. Any left (a database
    // written before payments removed them) is replaced, never doubled.
    if (const std::optional<LoanRow> loan = LoanStore::load(db, loanId); loan && loan->isReminder) {
        InstalmentReminder::remove(db, loanId, termNo, row.dueDate);
        InstalmentReminder::add(db, loanId, loan->title, termNo, row.dueDate, row.termValue,
                                LoanStore::reminderDays(*loan));
    }
    transaction.commit();
}

void edit(Database &db, const QString &loanId, int termNo, const QString &dueDate,
          const std::optional<double> &termValue)
{
    WriteChecks::enforce(LoanValidation::validateTermEdit(dueDate, termValue));
    DbTransaction transaction(db, termStepName(db, QStringLiteral("ویرایش قسط %1 وام"), loanId, termNo));
    const LoanTermRow row = requireTerm(db, loanId, termNo);
    // The reminder is looked for by the old due date, so the selector is built before the new date
    // is stored.
    const InstalmentReminder::Selector reminder = InstalmentReminder::of(db, loanId, termNo, row.dueDate);
    // termValue can be dereferenced because validateTermEdit() refuses an empty one.
    db.exec(QStringLiteral("UPDATE LoanTerms SET DueDate = ?, TermValue = ? WHERE LoanId = ? AND TermNo = ?"),
            {dueDate, *termValue, sqlId(loanId), termNo});
    const LoanRow loan = LoanStore::load(db, loanId).value_or(LoanRow{});
    // Only an existing reminder is changed: when none matches, the statement updates no row and
    // none is added. The three new values are bound ahead of the selector's, in the order of the
    // placeholders.
    db.exec(QStringLiteral("UPDATE Reminders SET RemDate = ?, RemDueDate = ?, RemTitle = ?") + reminder.where,
            QVariantList{ReminderMoment::reminderDateBefore(dueDate, LoanStore::reminderDays(loan)), dueDate,
                         LoanTexts::reminderTitle(termNo, loan.title, *termValue)} +
                reminder.values);
    transaction.commit();
}

} // namespace LoanTermStore
