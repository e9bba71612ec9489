/*
 * Finds the occurrences of recurring rules that still need handling, and writes or skips them.
 * Reading combines the dates from RecurringDates with the RecurringPosted rows and each rule's
 * done-through date. Writing goes through claim(), which inserts the RecurringPosted row first, so
 * that row decides who may write the occurrence. Both post() and skip() check the date against the
 * rule, claim it and remove its reminder inside one database transaction.
 */
#include "core/recurring/RecurringPosting.h"

#include "calendar/SolarHijriCalendar.h"
#include "core/StepName.h"
#include "core/WriteRefused.h"
#include "core/recurring/RecurringDates.h"
#include "core/recurring/RecurringReminders.h"
#include "core/recurring/RecurringStore.h"
#include "core/transactions/TransactionStore.h"
#include "db/DataHelpers.h"
#include "db/Database.h"

#include <QSet>
#include <QSqlQuery>

#include <algorithm>
#include <optional>

namespace RecurringPosting {

namespace {

QSet<QString> postedDates(Database &db, const QString &ruleId)
{
    QSet<QString> dates;
    QSqlQuery query =
        db.exec(QStringLiteral("SELECT OccurrenceDate FROM RecurringPosted WHERE RuleId = ?"), {ruleId});
    while (query.next())
        dates.insert(query.value(0).toString());
    return dates;
}

// The rule's transaction is a template: its date is replaced by the occurrence's, and the rest is
// carried over.
RecurringOccurrence occurrenceOf(const RecurringRule &rule, const QString &date)
{
    RecurringOccurrence occurrence;
    occurrence.ruleId = rule.ruleId;
    occurrence.occurrenceDate = date;
    occurrence.transaction = rule.transaction;
    occurrence.transaction.date = date;
    occurrence.automatic = rule.automatic;
    return occurrence;
}

void sortByDate(QList<RecurringOccurrence> &occurrences)
{
    // The sort must stay stable: occurrences are gathered rule by rule, and those on the same day
    // keep that order.
    std::stable_sort(occurrences.begin(), occurrences.end(),
                     [](const RecurringOccurrence &a, const RecurringOccurrence &b) {
                         return a.occurrenceDate < b.occurrenceDate;
                     });
}

// The rule, when the date is one of its occurrences; nothing when the rule is gone.
std::optional<RecurringRule> ruleOfOccurrence(Database &db, const QString &ruleId, const QString &date)
{
    std::optional<RecurringRule> rule = RecurringStore::load(db, ruleId);
    // Asking for the range from the date to itself gives exactly that date for a true occurrence,
    // and an empty list for a wrong or malformed one, which is refused. A missing rule does not
    // throw, so callers can tell the two apart.
    if (rule && RecurringDates::between(rule->schedule, date, date) != QStringList{date})
        throw WriteRefused(ValidationResult::failure(QString(), NotAnOccurrenceMessage));
    return rule;
}

// Claims the occurrence; false when it is claimed already.
bool claim(Database &db, const QString &ruleId, const QString &date)
{
    // An existing row makes the insert affect 0 rows instead of failing. Checking and claiming are
    // thus one statement, with no gap in which another copy could claim the same date.
    QSqlQuery query = db.exec(
        QStringLiteral("INSERT OR IGNORE INTO RecurringPosted (RuleId, OccurrenceDate) VALUES (?, ?)"),
        {ruleId, date});
    return query.numRowsAffected() > 0;
}

} // namespace

QStringList unpostedDates(Database &db, const RecurringRule &rule, const QString &upTo)
{
    const QSet<QString> posted = postedDates(db, rule.ruleId);
    const QString done = RecurringStore::doneThrough(db, rule.ruleId);
    // A Friday moved before may fall on the day before the start.
    const QString dayBefore = dateToSolarHijriText(solarHijriTextToDate(rule.schedule.start).addDays(-1));
    QStringList dates = RecurringDates::between(rule.schedule, dayBefore, upTo);
    // Two records close an occurrence: its own RecurringPosted row, or a done-through date on or
    // after it, which covers earlier dates that have no row.
    dates.removeIf([&](const QString &date) { return posted.contains(date) || date <= done; });
    return dates;
}

QList<RecurringOccurrence> due(Database &db, const QString &upTo, Which which)
{
    QList<RecurringOccurrence> occurrences;
    for (const RecurringRule &rule : RecurringStore::all(db)) {
        if (which == Which::AutomaticOnly && !rule.automatic)
            continue;
        for (const QString &date : unpostedDates(db, rule, upTo))
            occurrences << occurrenceOf(rule, date);
    }
    sortByDate(occurrences);
    return occurrences;
}

QList<RecurringOccurrence> coming(Database &db, const QString &today)
{
    QList<RecurringOccurrence> occurrences;
    // The range starts tomorrow because today's occurrences belong to due(). If no next day can be
    // formed from today's text, nothing is coming.
    const QString tomorrow = nextDayText(today);
    if (tomorrow.isEmpty())
        return occurrences;
    const QDate first = solarHijriTextToDate(today);
    for (const RecurringRule &rule : RecurringStore::all(db)) {
        if (rule.daysAhead <= 0)
            continue;
        // Each rule has its own window: on 05/10 with 3 days ahead it runs from 05/11 to 05/13.
        const QString last = dateToSolarHijriText(first.addDays(rule.daysAhead));
        const QSet<QString> posted = postedDates(db, rule.ruleId);
        for (const QString &date : RecurringDates::between(rule.schedule, tomorrow, last)) {
            if (!posted.contains(date))
                occurrences << occurrenceOf(rule, date);
        }
    }
    sortByDate(occurrences);
    return occurrences;
}

QList<RecurringWritten> post(Database &db, const QList<RecurringOccurrence> &occurrences)
{
    QList<RecurringWritten> written;
    DbTransaction transaction(db, QStringLiteral("ثبت %1 تراکنش تکراری").arg(occurrences.size()),
                              DbTransaction::Mode::JoinOpen);
    for (const RecurringOccurrence &occurrence : occurrences) {
        if (!ruleOfOccurrence(db, occurrence.ruleId, occurrence.occurrenceDate))
            continue;
        // The done-through date is tested first, so a date it covers is left out without leaving a
        // claim behind. The claim must come before the insert below, or a second run could write
        // the transaction twice.
        if (occurrence.occurrenceDate <= RecurringStore::doneThrough(db, occurrence.ruleId) ||
            !claim(db, occurrence.ruleId, occurrence.occurrenceDate))
            continue;
        const QString transId = TransactionStore::insert(db, occurrence.transaction);
        // The claim was stored without a TransId because the id exists only after the insert; this
        // links the two.
        db.exec(
            QStringLiteral("UPDATE RecurringPosted SET TransId = ? WHERE RuleId = ? AND OccurrenceDate = ?"),
            {transId, occurrence.ruleId, occurrence.occurrenceDate});
        RecurringReminders::forget(db, occurrence.ruleId, occurrence.occurrenceDate);
        // Both dates are reported: the occurrence date is the key in the schedule, while the
        // transaction's date may be another day the user chose.
        written << RecurringWritten{occurrence.ruleId, occurrence.occurrenceDate, occurrence.transaction.date,
                                    occurrence.transaction.amount, transId};
    }
    // An exception thrown for one occurrence skips this commit, so the earlier ones in the list
    // are not committed by this call either.
    transaction.commit();
    return written;
}

bool skip(Database &db, const QString &ruleId, const QString &occurrenceDate)
{
    DbTransaction transaction(
        db,
        stepName(QStringLiteral("رد کردن تراکنش تکراری"),
                 lookupField(db, QStringLiteral("RecurringRules"), QStringLiteral("RuleId"),
                             QStringLiteral("TransTitle"), ruleId)),
        DbTransaction::Mode::JoinOpen);
    if (!ruleOfOccurrence(db, ruleId, occurrenceDate))
        return false;
    // The claim keeps no TransId, as no transaction is written, yet it blocks a later post() of
    // the same date. The reminder is removed even when the claim already existed.
    const bool skipped = claim(db, ruleId, occurrenceDate);
    RecurringReminders::forget(db, ruleId, occurrenceDate);
    transaction.commit();
    return skipped;
}

} // namespace RecurringPosting
