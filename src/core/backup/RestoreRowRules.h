#pragma once

#include <QList>
#include <QString>

// What a restored value must be, column by column: the rules the engine's writers hold their
// rows to (keys, references, Solar Hijri dates, amounts), so that a statement file cannot bring
// in a row that no writer would have stored. Columns not listed hold free text or codes.
namespace RestoreRowRules {

enum class Kind
{
    Key,         // a whole number from 1, unique in its table
    Reference,   // the key of a row of `target` in the same file; NULL or '' for none
    Date,        // a valid Solar Hijri date text
    WholeAmount, // whole rials, 0 or more, at most WriteChecks::AmountMaxDigits digits
    Number,      // a finite number, 0 or more, below WriteChecks::AmountLimit (a rate, a count)
    // An amount in the unit of the account in `accountColumn` of the row (the other side's
    // account when that one is empty): as WholeAmount for a rial account, with up to the unit's
    // decimals for another; settled once the file is read, since units come after the rows.
    UnitAmount,
};

struct Rule
{
    QString table;
    QString column;
    Kind kind;
    bool required = false; // NULL (and '') refused
    QString target;        // the table a reference points into
    QString rootValue;     // a reference value meaning "none" besides NULL and '' (a top group's 0)
    // A reference that earlier versions left naming a deleted row (deleting every transaction
    // kept the cheques' and loans' links): kept and noted, not refused. Transaction numbers are
    // never given again below it, so it can name no other row.
    bool mayNameDeleted = false;
    QString accountColumn = {};      // for a UnitAmount: the column of its account
    QString otherAccountColumn = {}; // the account when accountColumn is empty
};

const QList<Rule> &rules();

// The message for an amount below zero; amounts carry no sign, the transaction's type does.
inline const QString NegativeAmountMessage =
    QStringLiteral("مبلغ نمی‌تواند منفی باشد.");

} // namespace RestoreRowRules
