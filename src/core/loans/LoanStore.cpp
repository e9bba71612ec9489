/*
 * Reads and writes loan rows together with what hangs on them: the receipt transaction, the
 * instalments and their reminders. insert() and update() validate first, because the helpers
 * dereference the optional inputs without checking them again. Stored rows are read before they
 * are changed, since their old transaction ids, accounts and dates describe the automatic
 * transactions to remove. An update then either drops and rebuilds the whole schedule, or keeps it
 * and carries over only a new title and new reminder settings.
 */
#include "core/loans/LoanStore.h"

#include "core/StepName.h"
#include "core/WriteChecks.h"
#include "core/loans/InstalmentReminder.h"
#include "core/loans/LoanAutomaticRows.h"
#include "core/loans/LoanSchedule.h"
#include "core/loans/LoanTermStore.h"
#include "core/loans/LoanTexts.h"
#include "core/loans/LoanValidation.h"
#include "core/reminders/ReminderStore.h"
#include "core/transactions/TransactionStore.h"
#include "db/DataHelpers.h"
#include "db/Database.h"
#include "db/DbError.h"

#include <QSqlQuery>

namespace LoanStore {

namespace {

const QString MissingLoanMessage =
    QStringLiteral("این وام دیگر وجود ندارد و ذخیره نشد؛ شاید در این فاصله حذف شده است.");

// readRow() reads these columns by position, so the order here, the indexes there and the member
// order of LoanRow must change together.
const QString SelectLoans = QStringLiteral("SELECT LoanId, Title, LoanDate, TotalValue, InterestRate, Term, "
                                           "AccID, DownPayment, TotalPayBack, TransId, "
                                           "FirstTerm, ReminderDay, IsReminder FROM Loans");

// Flags are stored as the texts 1 and 0. readRow() takes only 1 as true, so NULL or another value
// reads as false.
QString flagText(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

LoanRow readRow(const QSqlQuery &query)
{
    return {sqlValueText(query.value(0)),
            query.value(1).toString(),
            query.value(2).toString(),
            query.value(3).toDouble(),
            sqlValueText(query.value(4)),
            sqlValueText(query.value(5)),
            sqlValueText(query.value(6)),
            query.value(7).toDouble(),
            query.value(8).toDouble(),
            sqlValueText(query.value(9)),
            query.value(10).toString() == QLatin1String("1"),
            sqlValueText(query.value(11)),
            query.value(12).toString() == QLatin1String("1")};
}

// The receipt: the loan amount arrives in the receiving account on the loan date.
QString writeReceipt(Database &db, const LoanInput &input)
{
    // Without a receiving account no transaction is written, and the empty id goes on to the loan
    // row's TransId through columnValues().
    if (input.accountId.isEmpty())
        return QString();
    TransactionInput receipt;
    receipt.type = TransactionType::Receipt;
    receipt.date = input.loanDate;
    receipt.amount = *input.totalValue;
    receipt.title = input.title;
    receipt.receiverId = input.accountId;
    return TransactionStore::insertAutomatic(db, receipt);
}

// Opens no transaction of its own: update() and remove() call it inside theirs. The payments must
// go before the instalment rows, because those rows hold the ids, accounts and dates that describe
// them.
void deleteSchedule(Database &db, const QString &loanId)
{
    const QVariant loan = sqlId(loanId);
    // Each payment goes only when it is the row the payment wrote (LoanAutomaticRows).
    for (const LoanTermRow &term : LoanTermStore::terms(db, loanId))
        AutomaticTransactions::remove(db, LoanAutomaticRows::payment(term));
    db.exec(QStringLiteral("DELETE FROM LoanTerms WHERE LoanId = ?"), {loan});
    db.exec(QStringLiteral("DELETE FROM Reminders WHERE RemType = ? AND RemRefrence = ?"),
            {ReminderStore::InstalmentType, loanId});
}

// Stores only the number, due date and amount of each instalment; the payment columns are left out
// because nothing is paid yet. downPayment is used as the amount of one instalment, not as a sum
// paid in advance.
void buildSchedule(Database &db, const QString &loanId, const LoanInput &input)
{
    for (const LoanSchedule::ScheduledTerm &term :
         LoanSchedule::build(input.loanDate, *input.termCount, *input.downPayment, input.firstAtReceipt)) {
        db.exec(
            QStringLiteral("INSERT INTO LoanTerms (LoanId, TermNo, DueDate, TermValue) VALUES (?, ?, ?, ?)"),
            {sqlId(loanId), term.termNo, term.dueDate, term.termValue});
        if (input.reminder)
            InstalmentReminder::add(db, loanId, input.title, term.termNo, term.dueDate, term.termValue,
                                    input.reminderDay);
    }
}

// The reminders of a kept schedule laid out again for new reminder settings: one for every
// unpaid instalment, at its own date and amount, or none when reminders are no longer wanted.
// A paid instalment needs none.
void relayReminders(Database &db, const QString &loanId, const LoanInput &input)
{
    // Clearing first means that an instalment which already has a reminder does not get a second
    // one below.
    db.exec(QStringLiteral("DELETE FROM Reminders WHERE RemType = ? AND RemRefrence = ?"),
            {ReminderStore::InstalmentType, loanId});
    if (!input.reminder)
        return;
    QSqlQuery unpaid = db.exec(QStringLiteral("SELECT TermNo, DueDate, TermValue FROM LoanTerms "
                                              "WHERE LoanId = ? AND (PayDate IS NULL OR PayDate = '') "
                                              "ORDER BY TermNo"),
                               {sqlId(loanId)});
    struct Unpaid
    {
        int termNo;
        QString dueDate;
        double termValue;
    };
    // The rows are copied out first, so that the reading query has run to its end before add()
    // works on the same database.
    QList<Unpaid> terms;
    while (unpaid.next())
        terms.append({unpaid.value(0).toInt(), unpaid.value(1).toString(), unpaid.value(2).toDouble()});
    for (const Unpaid &term : terms)
        InstalmentReminder::add(db, loanId, input.title, term.termNo, term.dueDate, term.termValue,
                                input.reminderDay);
}

// The columns of the loan row after its key, in the order of the insert and the update.
QVariantList columnValues(const LoanInput &input, const QString &receiptId)
{
    // validate() must have passed, as the optionals are dereferenced here. insert() puts the loan
    // id in front of these twelve values; update() puts it behind them, where the WHERE clause
    // takes it.
    return {input.title,
            input.loanDate,
            *input.totalValue,
            *input.interestRate,
            *input.termCount,
            sqlId(input.accountId),
            *input.downPayment,
            *input.totalPayBack,
            sqlId(receiptId),
            flagText(input.firstAtReceipt),
            QString::number(input.reminderDay),
            flagText(input.reminder)};
}

// The texts that carry the loan's title: the payment transactions and the reminders of the
// instalments kept by an edit.
void retitleKeptSchedule(Database &db, const QString &loanId, const QString &title)
{
    for (const LoanTermRow &term : LoanTermStore::terms(db, loanId)) {
        AutomaticTransactions::retitle(db, LoanAutomaticRows::payment(term),
                                       LoanTexts::paymentTitle(term.termNo, title));
        const InstalmentReminder::Selector reminder =
            InstalmentReminder::of(db, loanId, term.termNo, term.dueDate);
        // The title is bound ahead of the selector's values, because its placeholder comes first
        // in the statement.
        db.exec(QStringLiteral("UPDATE Reminders SET RemTitle = ?") + reminder.where,
                QVariantList{LoanTexts::reminderTitle(term.termNo, title, term.termValue)} + reminder.values);
    }
}

} // namespace

QList<LoanRow> list(Database &db)
{
    QList<LoanRow> rows;
    QSqlQuery query = db.exec(SelectLoans + QStringLiteral(" ORDER BY LoanId"));
    while (query.next())
        rows << readRow(query);
    return rows;
}

std::optional<LoanRow> load(Database &db, const QString &loanId)
{
    QSqlQuery query = db.exec(SelectLoans + QStringLiteral(" WHERE LoanId = ?"), {sqlId(loanId)});
    if (!query.next())
        return std::nullopt;
    return readRow(query);
}

QString insert(Database &db, const LoanInput &input)
{
    // Both checks run before the transaction opens, so refused input starts no write.
    WriteChecks::enforce(LoanValidation::validate(input));
    WriteChecks::enforce(LoanValidation::validateAccount(db, input.accountId));
    DbTransaction transaction(db, stepName(QStringLiteral("ذخیره وام"), input.title));
    const QString loanId = nextId(db, QStringLiteral("Loans"), QStringLiteral("LoanID"), 1);
    // The receipt is written before the loan row, which stores its id in TransId.
    const QString receiptId = writeReceipt(db, input);
    QVariantList values = columnValues(input, receiptId);
    values.prepend(sqlId(loanId));
    db.exec(
        QStringLiteral("INSERT INTO Loans (LoanId, Title, LoanDate, TotalValue, InterestRate, Term, AccID, "
                       "DownPayment, TotalPayBack, TransId, FirstTerm, ReminderDay, IsReminder) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        values);
    buildSchedule(db, loanId, input);
    transaction.commit();
    return loanId;
}

// Compares the input with the loan row only, so instalments changed one by one through
// LoanTermStore::edit() do not count as a difference. The number of instalments is compared as
// text, a stored "36" against 36 written as "36". A missing count or amount in the input counts as
// a change. Changing downPayment from 2600000 to 2700000 rebuilds; changing only the interest rate
// does not.
bool editRebuildsSchedule(const LoanRow &stored, const LoanInput &input)
{
    const bool sameSchedule = stored.loanDate == input.loanDate && input.termCount &&
                              stored.term == QString::number(*input.termCount) && input.downPayment &&
                              stored.downPayment == *input.downPayment &&
                              stored.firstTerm == input.firstAtReceipt;
    return !sameSchedule;
}

// With reminders off before and after, a changed number of days gives false, although update()
// still stores it.
bool editChangesReminders(const LoanRow &stored, const LoanInput &input)
{
    // The days before the due date matter only while reminders are wanted.
    return stored.isReminder != input.reminder ||
           (input.reminder && stored.reminderDay != QString::number(input.reminderDay));
}

// Text that toInt() cannot read, the empty text included, gives DefaultReminderDay; a stored "0"
// stays 0.
int reminderDays(const LoanRow &loan)
{
    bool known = false;
    const int days = loan.reminderDay.toInt(&known);
    return known ? days : LoanValidation::DefaultReminderDay;
}

void update(Database &db, const QString &loanId, const LoanInput &input)
{
    WriteChecks::enforce(LoanValidation::validate(input));
    WriteChecks::enforce(LoanValidation::validateAccount(db, input.accountId));
    DbTransaction transaction(db, stepName(QStringLiteral("ذخیره وام"), input.title));
    // Read before anything is written: this row describes the old receipt and is what the input is
    // compared with further down.
    const std::optional<LoanRow> stored = load(db, loanId);
    // Without this check the UPDATE would match no row, and the new receipt would be committed
    // with no loan naming it.
    if (!stored)
        throw DbError(MissingLoanMessage, QStringLiteral("update loan ") + loanId);
    // The receipt is not compared with the input but replaced on every update, so TransId takes
    // the new id, or none when the account has been cleared.
    AutomaticTransactions::remove(db, LoanAutomaticRows::receipt(*stored));
    const QString receiptId = writeReceipt(db, input);
    QVariantList values = columnValues(input, receiptId);
    values << sqlId(loanId);
    db.exec(QStringLiteral(
                "UPDATE Loans SET Title = ?, LoanDate = ?, TotalValue = ?, InterestRate = ?, Term = ?, "
                "AccID = ?, DownPayment = ?, TotalPayBack = ?, TransId = ?, FirstTerm = ?, "
                "ReminderDay = ?, IsReminder = ? WHERE LoanId = ?"),
            values);
    // A rebuild needs neither of the two steps in the other branch, as buildSchedule() already
    // uses the new title and reminder settings.
    if (editRebuildsSchedule(*stored, input)) {
        deleteSchedule(db, loanId);
        buildSchedule(db, loanId, input);
    } else {
        if (stored->title != input.title)
            retitleKeptSchedule(db, loanId, input.title);
        // When title and settings both change, this runs second and replaces the reminders just
        // retitled with new ones under the same title.
        if (editChangesReminders(*stored, input))
            relayReminders(db, loanId, input);
    }
    transaction.commit();
}

void remove(Database &db, const QString &loanId)
{
    DbTransaction transaction(db, stepName(QStringLiteral("حذف وام"),
                                           lookupField(db, QStringLiteral("Loans"), QStringLiteral("LoanId"),
                                                       QStringLiteral("Title"), sqlId(loanId))));
    // A loan already gone is no error here: the receipt step is passed over and the deletes still
    // run for whatever is left under the id.
    if (const std::optional<LoanRow> stored = load(db, loanId))
        AutomaticTransactions::remove(db, LoanAutomaticRows::receipt(*stored));
    deleteSchedule(db, loanId);
    db.exec(QStringLiteral("DELETE FROM Loans WHERE LoanId = ?"), {sqlId(loanId)});
    transaction.commit();
}

} // namespace LoanStore
