#pragma once

#include <QString>
#include <QVariant>

// The kind of a transaction. The numbers are also the positions of the types in the transaction
// dialog's choice.
enum class TransactionType
{
    Payment = 0,
    Receipt = 1,
    Transfer = 2
};

// Transactions.TransType holds the type's number as text ("0", "1", "2"); these two are the only
// places that turn the one into the other.
namespace TransactionTypeCode {

QString stored(TransactionType type);

// Any other text (there is none in data this program wrote) reads as a payment.
TransactionType read(const QVariant &stored);

} // namespace TransactionTypeCode
