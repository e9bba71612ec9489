/*
 * Keeps reminders in step with the coming occurrences of recurring rules.
 * RecurringPosting::coming() supplies the dates, and RemindedThrough on each rule records how far
 * reminders have been created, so a repeated run adds only the days that have newly come into the
 * window. forget() deletes reminders and leaves that mark alone, which is why a removed one is not
 * created again.
 */
#include "core/recurring/RecurringReminders.h"

#include "calendar/SolarHijriCalendar.h"
#include "core/AddReminder.h"
#include "core/recurring/RecurringDates.h"
#include "core/recurring/RecurringPosting.h"
#include "core/recurring/RecurringStore.h"
#include "core/reminders/ReminderMoment.h"
#include "core/reminders/ReminderStore.h"
#include "db/DataHelpers.h"
#include "db/Database.h"

#include <QSqlQuery>

namespace RecurringReminders {

void refresh(Database &db, const QString &today)
{
    const QDate first = solarHijriTextToDate(today);
    if (!isValidSolarHijriText(today))
        return;
    // The program's upkeep after the user's newest step (a rule added or moved on): part of that
    // step, so that an undo after the program starts takes back what the user did.
    DbTransaction transaction(db, StepKind::Housekeeping,
                              QStringLiteral("یادآوری تراکنش‌های تکراری"),
                              DbTransaction::Mode::JoinOpen);
    // Fetched once for all rules; the loop below picks out each rule's own occurrences.
    const QList<RecurringOccurrence> coming = RecurringPosting::coming(db, today);
    for (const RecurringRule &rule : RecurringStore::all(db)) {
        if (rule.daysAhead <= 0)
            continue;
        const QString through =
            selectScalar(db, QStringLiteral("RecurringRules"), QStringLiteral("RemindedThrough"),
                         QStringLiteral("RuleId = ?"), {rule.ruleId});
        const QString last = dateToSolarHijriText(first.addDays(rule.daysAhead));
        // Nothing new has come into the window. This also holds after the days ahead were lowered:
        // the mark stays at its later date instead of moving back.
        if (!through.isEmpty() && through >= last)
            continue;
        // With today 05/10, 3 days ahead and a mark of 05/12, only 05/13 is new. A missing mark,
        // or one from before today, starts at tomorrow, so a long pause brings no reminders for
        // past days.
        const QString from = through.isEmpty() || through < today ? nextDayText(today) : nextDayText(through);
        for (const RecurringOccurrence &occurrence : coming) {
            if (occurrence.ruleId != rule.ruleId || occurrence.occurrenceDate < from ||
                occurrence.occurrenceDate > last)
                continue;
            addReminder(db, rule.transaction.title, ReminderStore::RecurringType, rule.ruleId,
                        ReminderMoment::reminderDateBefore(occurrence.occurrenceDate, rule.daysAhead),
                        ReminderMoment::DayStartTime, occurrence.occurrenceDate);
        }
        // The mark moves on even when no occurrence fell in the window, and in the same
        // transaction as the reminders, so the two cannot disagree after a failure.
        db.exec(QStringLiteral("UPDATE RecurringRules SET RemindedThrough = ? WHERE RuleId = ?"),
                {last, rule.ruleId});
    }
    transaction.commit();
}

void forget(Database &db, const QString &ruleId, const QString &date)
{
    if (date.isEmpty()) {
        db.exec(QStringLiteral("DELETE FROM Reminders WHERE RemType = ? AND RemRefrence = ?"),
                {ReminderStore::RecurringType, ruleId});
        return;
    }
    db.exec(QStringLiteral("DELETE FROM Reminders WHERE RemType = ? AND RemRefrence = ? AND RemDueDate = ?"),
            {ReminderStore::RecurringType, ruleId, date});
}

} // namespace RecurringReminders
