#pragma once

#include "core/transactions/TransactionInput.h"

#include <QString>

class Database;

// The automatic rows that the loan writers keep and name by their TransId: a loan's receipt and
// an instalment's payment. Before transaction numbers were given once, deleting transactions let
// a new row take the number of a deleted one, so older data may name a row the user typed or
// another window's automatic row. A writer that deletes or rewrites the row it named first makes
// sure it is the row it wrote: automatic, of its type, on its account and its date; any other row
// is left as it is.
namespace AutomaticTransactions {

struct Expected
{
    QString transId; // empty: the owner names no row
    TransactionType type = TransactionType::Payment;
    QString accountId; // the receiver of a receipt, the payer of a payment; empty for none
    QString date;
};

// Deletes the row when it is the one expected; returns whether it did. Throws DbError.
bool remove(Database &db, const Expected &row);

// Gives the expected row a new title; returns whether the row was found. Throws DbError.
bool retitle(Database &db, const Expected &row, const QString &title);

} // namespace AutomaticTransactions
