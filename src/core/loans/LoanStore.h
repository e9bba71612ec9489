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
// nothing behind. An instalment's reminder is due from the start of its day
// (InstalmentReminder::add).
namespace LoanStore {

// Every loan, in key order (a new loan comes last).
QList<LoanRow> list(Database &db);
std::optional<LoanRow> load(Database &db, const QString &loanId);

// Writes the loan, its receipt when an account is given and its schedule; returns the LoanId.
QString insert(Database &db, const LoanInput &input);

// Whether saving the input over the stored loan builds a new schedule, which drops every
// payment: true when the loan date, the number or amount of the instalments, or the first
// instalment at receipt change. Other edits (title, amounts with interest, the receiving
// account, the reminders) keep the instalments as they are.
bool editRebuildsSchedule(const LoanRow &stored, const LoanInput &input);

// Whether the edit changes the instalment reminders: wanted or not, or, while wanted, their days.
bool editChangesReminders(const LoanRow &stored, const LoanInput &input);

// The loan's days before each due date, the default when the stored text is no number.
int reminderDays(const LoanRow &loan);

// Rewrites the loan and its receipt. With editRebuildsSchedule the schedule is built anew, every
// instalment unpaid and the old payment transactions and reminders gone; otherwise the
// instalments and payments stay and follow a new title, and with editChangesReminders the
// reminders are laid out again for the unpaid instalments. A loan that no longer exists throws
// DbError.
void update(Database &db, const QString &loanId, const LoanInput &input);

// Removes the receipt, the payment transactions, the instalments, the loan and its reminders.
void remove(Database &db, const QString &loanId);

} // namespace LoanStore
