#pragma once

#include "core/recurring/RecurringOccurrence.h"
#include "core/recurring/RecurringRule.h"

#include <QList>
#include <QString>
#include <QStringList>

class Database;

// The occurrences of the rules that are due, and their writing. An occurrence is written or
// skipped once: its rule and date go into RecurringPosted, whose key refuses a second row, in the
// same database transaction as the transaction it writes. So two copies of the program writing
// the same occurrence, or a run killed between two occurrences and started again, write each
// occurrence once. The written rows are ordinary transactions: the ledger edits them like any
// other, and the rule stays as it was.
namespace RecurringPosting {

inline const QString NotAnOccurrenceMessage = QStringLiteral("این تاریخ، نوبتی از این تراکنش تکراری نیست.");

enum class Which
{
    Every,
    AutomaticOnly,
};

// The dates of the rule's occurrences up to upTo (included) neither written nor skipped, in order.
QStringList unpostedDates(Database &db, const RecurringRule &rule, const QString &upTo);

// Every occurrence due up to upTo (included), missed days first: by date, then rule.
QList<RecurringOccurrence> due(Database &db, const QString &upTo, Which which = Which::Every);

// The occurrences after today that each rule shows as coming (up to its days ahead), by date.
QList<RecurringOccurrence> coming(Database &db, const QString &today);

// Writes the occurrences in one database transaction and returns those written, in order. An
// occurrence already written or skipped (by another copy in the meantime), or whose rule was
// deleted, is left out. Throws WriteRefused (nothing written) for a transaction the dialog would
// refuse or a date that is not an occurrence of its rule; DbError for a failed statement.
QList<RecurringWritten> post(Database &db, const QList<RecurringOccurrence> &occurrences);

// Moves the rule past the occurrence without writing anything; false when it was already written
// or skipped. WriteRefused for a date that is not an occurrence of the rule.
bool skip(Database &db, const QString &ruleId, const QString &occurrenceDate);

} // namespace RecurringPosting
