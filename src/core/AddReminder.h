#pragma once

#include <QString>

class Database;

// Writes one row of Reminders. type is "2" with a cheque's ChkID or "1" with a LoanId as
// reference; reminderDate is Gregorian date text (the day the reminder becomes due),
// reminderTime the time of writing, dueDate Solar Hijri date text. Runs inside the caller's
// transaction; an empty text is stored as NULL.
void addReminder(Database &db, const QString &title, const QString &type, const QString &reference,
                 const QString &reminderDate, const QString &reminderTime, const QString &dueDate);
