#pragma once

#include "core/transactions/Judgement.h"
#include "core/transactions/TransactionType.h"

#include <QString>

// The longest description of a transaction.
inline constexpr int TransactionTitleMaxLength = 3000;

// One hand-written transaction as the dialog reads it from its controls and as the store loads
// it back for editing. Ids travel as text; empty text means none.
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
    Judgement judgement = Judgement::Unjudged;
};

// Only an expense with a group is judged right or extra; any other judgement is not stored.
inline bool canBeJudged(TransactionType type, const QString &groupCode)
{
    return type == TransactionType::Payment && !groupCode.isEmpty();
}
