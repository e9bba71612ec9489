#pragma once

#include "core/transactions/TransactionOrigin.h"
#include "core/transactions/TransactionType.h"

#include <QString>

// One line of an account's ledger: a transaction seen from the side on which the account takes
// part. DbAmount is what the account paid, crAmount what it received; Remain is their difference
// and Remain1 the account's balance after this line. Ids travel as text; an empty id is "none".
struct LedgerRow
{
    qint64 transId = 0;
    QString transDate;
    QString payerName;
    QString receiverName;
    QString transTitle;
    QString grpTitle;
    double dbAmount = 0;
    double crAmount = 0;
    double remain = 0;
    QString budgetName;
    TransactionType type = TransactionType::Payment;
    QString accIdPayer;
    QString accIdReceiver;
    double runningBalance = 0;
    TransactionOrigin origin = TransactionOrigin::Ordinary;
};
