#pragma once

#include "core/loans/LoanRows.h"

#include <QList>
#include <QString>

#include <optional>

class Database;

// The instalments of one loan: reading them, paying one (optionally as an automatic expense
// from a paying account, written through the transaction writer), taking a payment back and
// editing an unpaid instalment. Each writer checks its input (WriteRefused) and works in one
// database transaction; a failure leaves nothing behind.
namespace LoanTermStore {

// The loan's instalments by due date, then number.
QList<LoanTermRow> terms(Database &db, const QString &loanId);
std::optional<LoanTermRow> term(Database &db, const QString &loanId, int termNo);

// Marks the instalment paid on payDate. An earlier payment transaction goes; with a payer a new
// expense of the instalment's amount is written from that account on payDate, in the expense
// group groupCode when one is given, so that a budget line of that group counts it; without a
// payer the instalment is only marked paid (and a group is refused). The instalment's own reminder
// is removed (InstalmentReminder), not that of another instalment of the loan due the same day.
void pay(Database &db, const QString &loanId, int termNo, const QString &payDate, const QString &payerId,
         const QString &groupCode = {});

// Takes the payment back: its transaction goes and the instalment is unpaid again. While the
// loan wants reminders, the instalment's reminder is written again (due at once when its day has
// passed).
void deletePayment(Database &db, const QString &loanId, int termNo);

// Gives the instalment a new due date and amount. Its reminder follows: due the loan's reminder
// days before the new date, and showing the new amount, so that paying the instalment later
// still finds and removes it.
void edit(Database &db, const QString &loanId, int termNo, const QString &dueDate,
          const std::optional<double> &termValue);

} // namespace LoanTermStore
