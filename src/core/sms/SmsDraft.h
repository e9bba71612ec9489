#pragma once

#include "core/transactions/TransactionInput.h"

#include <QString>

#include <optional>

// One bank text message, or one row of a bank statement, read into the transaction it announces,
// before the user saves it.
// Amounts are whole rials (a message in تومان is already multiplied by ten).
struct SmsDraft
{
    QString date;                                    // Solar Hijri date text "YYYY/MM/DD"
    QString time;                                    // "hh:mm"; empty when the message gives none
    bool dateFromMessage = true;                     // false: the message had no date and today was taken
    TransactionType kind = TransactionType::Payment; // Payment or Receipt, never Transfer
    double amount = 0;
    std::optional<double> balance; // the account's balance the bank states after the movement
    QString title;                 // the kind and the counterparty's words (SmsTitle)
    QString reference;             // the bank's own number for the movement (a statement's FITID or
                                   // tracking number); empty for a message
    QString message;               // the message as pasted
};

// What became of one pasted message: a draft, or the reason it was skipped.
struct SmsReading
{
    QString message;
    std::optional<SmsDraft> draft;
    QString skipReason;

    bool ok() const { return draft.has_value(); }
};
