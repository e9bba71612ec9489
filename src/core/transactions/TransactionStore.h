#pragma once

#include "core/transactions/TransactionInput.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class Database;

// Reading and writing transactions: one row of Transactions each, the hand-written rows of the
// ledger and the automatic rows of the cheque and loan windows alike. Every writer first runs
// TransactionValidation::validate against the units of the two accounts and throws WriteRefused
// for input it refuses (a transfer between units without the received amount among them); the
// received amount is stored only between accounts of different units, NULL otherwise;
// empty ids are stored as NULL (sqlId). A writer works in its own database transaction or, when
// the caller has one open (a cheque's pass is several statements), inside the caller's through a
// savepoint; a failed statement throws DbError and leaves the table as it was.
namespace TransactionStore {

// The longest description the dialog accepts.
inline constexpr int TitleMaxLength = TransactionTitleMaxLength;

inline const QString MissingTransactionMessage =
    QStringLiteral("این تراکنش دیگر وجود ندارد و ذخیره نشد؛ شاید در این فاصله حذف شده است.");

// The transaction with that TransId; nothing when there is none. Throws DbError.
std::optional<TransactionInput> load(Database &db, const QString &transId);

// Inserts the transaction, numbered by the database, and returns its TransId: the largest one
// right after the insert. The row is ordinary (TransactionOrigin) and has no budget.
QString insert(Database &db, const TransactionInput &input);

// Inserts the transactions as insert() does each, all or none: every one is checked before the
// first is written (WriteRefused names the first refused), then all are written under one
// savepoint with one prepared statement, which is what makes a statement of a hundred thousand
// rows quick to save. Returns the new TransIds in the order given.
QStringList insertMany(Database &db, const QList<TransactionInput> &inputs);

// Inserts an automatic transaction (TransactionOrigin::Automatic) under the key given, or numbered by the
// database when transId is empty, and returns its TransId. A key already taken throws DbError.
QString insertAutomatic(Database &db, const TransactionInput &input, const QString &transId = {});

// Rewrites the eleven columns the dialog edits (the received amount among them); IsAuto and BudgetID stay as
// they were. An opening balance or an automatic row is refused (WriteRefused with
// OpeningBalanceEditRefusalMessage or AutomaticEditRefusalMessage, KeptTransactions.h) and stays as it was. A
// TransId that no longer exists throws DbError with MissingTransactionMessage.
void update(Database &db, const QString &transId, const TransactionInput &input);

} // namespace TransactionStore
