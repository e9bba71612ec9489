#pragma once

#include "core/transactions/TransactionInput.h"

#include <QString>

#include <optional>

class Database;

// Reading and writing the hand-written transactions of the ledger: one row of Transactions each.
// The writers open their own database transaction; a failed statement throws DbError and
// leaves the table as it was.
namespace TransactionStore {

// The longest description the dialog accepts.
inline constexpr int TitleMaxLength = 3000;

// The transaction with that TransId; nothing when there is none. Throws DbError.
std::optional<TransactionInput> load(Database &db, const QString &transId);

// Inserts the transaction, numbered by the database, and returns its TransId: the largest one
// right after the insert. The row is not automatic (IsAuto stays empty) and has no budget.
QString insert(Database &db, const TransactionInput &input);

// Rewrites the ten columns the dialog edits; IsAuto and BudgetID stay as they were.
void update(Database &db, const QString &transId, const TransactionInput &input);

} // namespace TransactionStore
