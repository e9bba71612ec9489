/*
 * Stores a type as the decimal text of its enum number and reads it by comparing with those same
 * texts.
 */
#include "core/transactions/TransactionType.h"

QString TransactionTypeCode::stored(TransactionType type)
{
    // Renumbering the enum would change the meaning of rows already stored, where "1" is a
    // receipt.
    return QString::number(static_cast<int>(type));
}

TransactionType TransactionTypeCode::read(const QVariant &stored)
{
    const QString text = stored.toString();
    if (text == TransactionTypeCode::stored(TransactionType::Receipt))
        return TransactionType::Receipt;
    if (text == TransactionTypeCode::stored(TransactionType::Transfer))
        return TransactionType::Transfer;
    return TransactionType::Payment;
}
