#pragma once

#include <QVariant>

// Who keeps a transaction. An automatic row is written and removed only by the cheque and loan
// writers, which find it again by its TransId; everything else (typed, imported, an opening
// balance) is ordinary here, an opening balance being recognised by its PayeeTrans link instead.
enum class TransactionOrigin
{
    Ordinary,
    Automatic
};

// Transactions.IsAuto holds "1" for an automatic row and NULL for any other that this program
// writes; "0" or an empty text (from other writers) read as ordinary too. These two are the only
// places that turn the one into the other.
namespace TransactionOriginCode {

// The value to bind: "1", or NULL for an ordinary row.
QVariant stored(TransactionOrigin origin);

TransactionOrigin read(const QVariant &stored);

} // namespace TransactionOriginCode
