#pragma once

#include "core/recurring/RecurringSchedule.h"
#include "core/transactions/TransactionInput.h"

#include <QString>

// One recurring transaction: the transaction it writes (its date aside: each occurrence brings its
// own), its schedule, and how it is written. ruleId is empty for a rule not yet stored.
struct RecurringRule
{
    // How many days ahead an occurrence is shown as coming when nothing else was chosen.
    static constexpr int DefaultDaysAhead = 3;
    static constexpr int DaysAheadMax = 365;

    QString ruleId;
    TransactionInput transaction;
    RecurringSchedule schedule;
    bool automatic = false; // written when due without asking; else only once the user confirms
    int daysAhead = DefaultDaysAhead;
};
