#pragma once

#include "core/loans/LoanRows.h"

#include <QList>
#include <QString>

#include <optional>

class Database;

// Loans with their schedules. Every writer runs LoanValidation first (WriteRefused for what it
// refuses) and then works in one database transaction: the loan row, its receipt transaction
// (an automatic income of the loan amount on the loan date into the receiving account, written
// through the transaction writer), its instalments and their reminders. A failure leaves
// nothing behind. Reminder moments take their time of day from Clock::now().
namespace LoanStore {

// Every loan, in key order (a new loan comes last).
QList<LoanRow> list(Database &db);
std::optional<LoanRow> load(Database &db, const QString &loanId);

// Writes the loan, its receipt when an account is given and its schedule; returns the LoanId.
QString insert(Database &db, const LoanInput &input);

// Whether saving the input over the stored loan builds a new schedule, which drops every
// payment: true when the loan date, the number or amount of the instalments, the first
// instalment at receipt, or the reminders (wanted or not, and their days) change. Other edits
// (title, amounts with interest, the receiving account) keep the instalments as they are.
bool editRebuildsSchedule(const LoanRow &stored, const LoanInput &input);

// Rewrites the loan and its receipt. With editRebuildsSchedule the schedule is built anew, every
// instalment unpaid and the old payment transactions and reminders gone; otherwise the
// instalments, payments and reminders stay and follow a new title. A loan that no longer exists
// throws DbError.
void update(Database &db, const QString &loanId, const LoanInput &input);

// Removes the receipt, the payment transactions, the instalments, the loan and its reminders.
void remove(Database &db, const QString &loanId);

} // namespace LoanStore
