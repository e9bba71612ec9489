#pragma once

#include "core/transactions/TransactionType.h"

#include <QList>
#include <QString>

#include <optional>

// One transaction a search found, with the names a results grid shows beside the ids.
struct FoundTransaction
{
    qint64 transId = 0;
    QString date;
    QString payerId;
    QString receiverId;
    QString payerName;
    QString receiverName;
    QString groupCode;
    QString groupTitle;
    // The payer's amount, in its unit; the receiver's own amount (BalanceRule::sideAmount) when the
    // search names accounts and only the receiver is among them.
    double amount = 0;
    // What reached the receiver when the two sides differ in unit (TransAmount2).
    std::optional<double> receivedAmount;
    QString title;
    TransactionType type = TransactionType::Payment;
};

// The rows in date and id order, and their sums: payments and receipts by the type of the row
// (a transfer moves money inside the household and counts in neither), net = receipts - payments.
struct TransactionSearchResult
{
    QList<FoundTransaction> rows;
    double payments = 0;
    double receipts = 0;

    double net() const { return receipts - payments; }
};
