#pragma once

#include "core/transactions/Judgement.h"
#include "core/transactions/TransactionType.h"

#include <QString>

#include <optional>

// The longest description of a transaction.
inline constexpr int TransactionTitleMaxLength = 3000;

// One hand-written transaction as the dialog reads it from its controls and as the store loads
// it back for editing. Ids travel as text; empty text means none.
struct TransactionInput
{
    TransactionType type = TransactionType::Payment;
    QString date;
    // What left the payer, in the payer's unit (the receiver's unit when there is no payer).
    double amount = 0;
    // What reached the receiver, in the receiver's unit: needed when the two accounts differ in
    // unit (5,800,000,000 rials for 100 dollars), ignored and stored as NULL when they agree.
    std::optional<double> receivedAmount;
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
