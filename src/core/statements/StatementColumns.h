#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Which column of a statement holds what, counted from 0 (-1: none). Written for the user and
// kept in StatementMappings as "date=1,desc=3,debit=5,credit=6,balance=7", the columns counted
// from 1 and the keys date, desc, amount, debit, credit, balance, ref.
struct StatementColumns
{
    int date = -1;
    int description = -1;
    int amount = -1; // one signed column, a minus for a payment
    int debit = -1;  // or a column of payments and one of receipts
    int credit = -1;
    int balance = -1;
    int reference = -1;

    // A date and some amount: what a row needs to become a draft.
    bool usable() const { return date >= 0 && (amount >= 0 || debit >= 0 || credit >= 0); }
    QString toText() const;
    // Nothing for text that is not such a list, names an unknown key or a column below 1.
    static std::optional<StatementColumns> fromText(const QString &text);
    // The columns a header names, by the words banks put there; usable() says whether it is one.
    static StatementColumns guess(const QStringList &header);
};
