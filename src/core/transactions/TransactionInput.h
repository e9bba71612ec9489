#pragma once

#include <QString>

// The longest description of a transaction.
inline constexpr int TransactionTitleMaxLength = 3000;

// The kind of a transaction. Transactions.TransType stores its number as text ("0", "1", "2"),
// which is also the position of the type in the transaction dialog's choice.
enum class TransactionType
{
    Payment = 0,
    Receipt = 1,
    Transfer = 2
};

// One hand-written transaction as the dialog reads it from its controls and as the store loads
// it back for editing. Ids travel as text; empty text means none. The judgement of an expense is
// "T" (right), "F" (extra) or empty (not judged).
struct TransactionInput
{
    TransactionType type = TransactionType::Payment;
    QString date;
    double amount = 0;
    QString title;
    QString payerId;
    QString receiverId;
    QString groupCode;
    QString tagId;
    QString familyId;
    QString kharjType;
};

// Only an expense with a group is judged right or extra; any other judgement is not stored.
inline bool canBeJudged(TransactionType type, const QString &groupCode)
{
    return type == TransactionType::Payment && !groupCode.isEmpty();
}
