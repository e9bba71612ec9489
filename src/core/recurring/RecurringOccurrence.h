#pragma once

#include "core/transactions/TransactionInput.h"

#include <QString>

// One occurrence of a rule: the date the schedule gives it (its key, which stays the same when the
// user writes it on another day) and the transaction it writes, dated on that day unless the user
// changed it.
struct RecurringOccurrence
{
    QString ruleId;
    QString occurrenceDate;
    TransactionInput transaction;
    bool automatic = false; // the rule writes it without asking
};

// An occurrence as it was written: the new transaction's id, its date and amount.
struct RecurringWritten
{
    QString ruleId;
    QString occurrenceDate;
    QString date;
    double amount = 0;
    QString transId;
};
