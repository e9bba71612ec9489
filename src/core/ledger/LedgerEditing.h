#pragma once

#include "core/transactions/KeptTransactions.h"

#include <QString>

class Database;
struct LedgerRow;

// What the ledger lets the user change in a row, and the delete it runs.

inline const QString DeleteTransactionQuestion = QStringLiteral("آیا مایل به حذف تراکنش انتخاب شده هستید!؟");
inline const QString DeleteTransactionErrorMessage = QStringLiteral("خطا در حذف اطلاعات تراکنش");

// Why a row cannot be edited in the transaction dialog.
enum class LedgerEditRefusal
{
    None,
    OpeningBalance, // written and kept by the account editor
    Automatic,      // written and kept by the cheque and loan windows
};

// An opening balance first (a PayeeTrans row links it), then an automatic row. Throws DbError.
LedgerEditRefusal ledgerEditRefusal(Database &db, const LedgerRow &row);
QString ledgerEditRefusalMessage(LedgerEditRefusal refusal);

// Automatic rows cannot be deleted from the ledger; an opening balance can, with its link. The
// window asks this before it asks the user, so that it never asks for what it then refuses.
bool ledgerDeleteRefused(const LedgerRow &row);

// Deletes the transaction and its PayeeTrans link in one database transaction: both go, or on a
// failure (DbError) neither does. An automatic row is refused (WriteRefused with
// AutomaticDeleteRefusalMessage) and stays.
void deleteLedgerTransaction(Database &db, qint64 transId);
