#pragma once

#include <QDateTime>
#include <QString>

class Database;

// A small Persian household, written through the engine's own writers as the windows would
// write it: two accounts and their counterparties, income and expense groups, tags, the family,
// Mordad 1403 of transactions, a cheque book with cheques in three states, a loan partly paid,
// a cheque reminder due today and the year's budget with one group over its line.
struct Household
{
    // 1403/05/15, the day every window believes it is.
    static QDateTime today();

    QString bankId;
    QString cashId;
    QString outingId;     // a payment with group, tag, family and judgement, for the dialog
    QString budgetYearId; // of 1403

    // Two text messages of the bank for the day after the ledger ends, whose balances agree
    // with the ledger.
    QString bankMessages(Database &db) const;

    static Household fill(Database &db);

    // Savings outside the rial, added for the windows of units and worth: dollars and gold
    // bought from the bank in Mordad at the prices of their days, and a coin given as a gift.
    // Returns the transfer into the dollar account.
    QString addUnitSavings(Database &db) const;
};
