#pragma once

#include <QString>
#include <QVariantList>

class Database;

// Finds one instalment's own reminder. A reminder names its loan (RemRefrence) and the
// instalment's due date (RemDueDate) but not the instalment itself, and once an instalment's date
// has been edited two instalments of a loan can share a date. Then the number at the head of the
// reminder's title ("قسط شماره 3 وام ...", the only part of a stored reminder that names its
// instalment, written so from the first reminder on) tells them apart. A due date no other
// instalment of the loan shares finds its reminder by the date alone, as it always has.
namespace InstalmentReminder {

// A WHERE clause over Reminders and the values it binds, in their order.
struct Selector
{
    QString where;
    QVariantList values;
};

// The reminder of instalment termNo of the loan while it is due on dueDate. Read it before the
// instalment's date changes: the sharing of a date is judged from the stored instalments.
Selector of(Database &db, const QString &loanId, int termNo, const QString &dueDate);

// Removes that reminder, if it is still there.
void remove(Database &db, const QString &loanId, int termNo, const QString &dueDate);

// Writes the reminder of instalment termNo, due on dueDate with termValue: due daysBefore days
// earlier from the start of that day (ReminderMoment::DayStartTime), titled with the loan's title.
void add(Database &db, const QString &loanId, const QString &loanTitle, int termNo, const QString &dueDate,
         double termValue, int daysBefore);

} // namespace InstalmentReminder
