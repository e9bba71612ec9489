/*
 * Adds and removes the reminder of a single loan instalment. add stores the reminder type, loan
 * and due date that the selector later matches on, and remove appends that selector to its DELETE.
 */
#include "core/loans/InstalmentReminder.h"

#include "core/AddReminder.h"
#include "core/loans/LoanTexts.h"
#include "core/reminders/ReminderMoment.h"
#include "core/reminders/ReminderStore.h"
#include "db/DataHelpers.h"
#include "db/Database.h"

#include <QSqlQuery>

namespace InstalmentReminder {

Selector of(Database &db, const QString &loanId, int termNo, const QString &dueDate)
{
    Selector selector{QStringLiteral(" WHERE RemType = ? AND RemRefrence = ? AND RemDueDate = ?"),
                      {ReminderStore::InstalmentType, loanId, dueDate}};
    QSqlQuery sharing =
        db.exec(QStringLiteral("SELECT Count(*) FROM LoanTerms WHERE LoanId = ? AND DueDate = ?"),
                {sqlId(loanId), dueDate});
    // The count includes the instalment itself, so only more than 1 means a shared date. If
    // instalments 3 and 4 fall on one day, removing 3 by date alone would take the reminder of 4
    // too.
    if (sharing.next() && sharing.value(0).toInt() > 1) {
        // A result of 1 from instr means that the title begins with this head.
        selector.where += QStringLiteral(" AND instr(RemTitle, ?) = 1");
        selector.values << LoanTexts::reminderTitleHead(termNo);
    }
    return selector;
}

void remove(Database &db, const QString &loanId, int termNo, const QString &dueDate)
{
    const Selector selector = of(db, loanId, termNo, dueDate);
    db.exec(QStringLiteral("DELETE FROM Reminders") + selector.where, selector.values);
}

void add(Database &db, const QString &loanId, const QString &loanTitle, int termNo, const QString &dueDate,
         double termValue, int daysBefore)
{
    // Only the reminder's own date moves back by daysBefore; dueDate is stored unchanged, because
    // the selector searches by it.
    addReminder(db, LoanTexts::reminderTitle(termNo, loanTitle, termValue), ReminderStore::InstalmentType,
                loanId, ReminderMoment::reminderDateBefore(dueDate, daysBefore), ReminderMoment::DayStartTime,
                dueDate);
}

} // namespace InstalmentReminder
