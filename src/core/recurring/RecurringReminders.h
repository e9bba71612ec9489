#pragma once

#include <QString>

class Database;

// The coming occurrences of the recurring transactions as reminders beside those of cheques and
// instalments (Reminders, RemType ReminderStore::RecurringType), so that the alert window lists,
// dismisses and postpones them all alike. A rule's occurrence gets its reminder once, due its
// days ahead before the occurrence's day from the start of that day: a dismissed reminder does not
// come back. Writing or skipping the occurrence, or deleting its rule, takes the reminder away.
namespace RecurringReminders {

// Adds the reminders of the occurrences after today and up to each rule's days ahead that have
// none yet, in one database transaction. Throws DbError.
void refresh(Database &db, const QString &today);

// Removes the reminder of one occurrence, or of every occurrence of the rule when date is empty;
// inside the caller's transaction.
void forget(Database &db, const QString &ruleId, const QString &date = {});

} // namespace RecurringReminders
