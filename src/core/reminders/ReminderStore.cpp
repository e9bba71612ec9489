/*
 * Reads reminders together with the amount of what they stand for, and deletes or postpones them
 * in bulk. The queries are assembled from SelectRows, DueCondition and MomentOrder, while
 * momentParams and rowParams supply the values those pieces name, so a piece and its parameters
 * belong together. dueAt and countDueAt share one condition, so the list and the count follow the
 * same rule for the same now.
 */
#include "core/reminders/ReminderStore.h"

#include "core/loans/LoanTexts.h"
#include "core/reminders/ReminderMoment.h"
#include "db/DataHelpers.h"
#include "db/Database.h"

#include <QSqlQuery>

#include <algorithm>

namespace ReminderStore {

namespace {

// The columns of a row and the amount of its source: an instalment is found by its loan and its
// due date and, among instalments of the loan sharing that date, by the number at the head of the
// title; a cheque by its key.
const QString SelectRows = QStringLiteral(
    "SELECT RemId, RemTitle, RemType, RemRefrence, RemDate, RemTime, RemDueDate, "
    "CASE RemType "
    "WHEN '1' THEN coalesce("
    "(SELECT TermValue FROM LoanTerms "
    "WHERE LoanTerms.LoanId = Reminders.RemRefrence AND LoanTerms.DueDate = Reminders.RemDueDate "
    "AND instr(Reminders.RemTitle, :HeadLead || LoanTerms.TermNo || :HeadTrail) = 1), "
    "(SELECT TermValue FROM LoanTerms "
    "WHERE LoanTerms.LoanId = Reminders.RemRefrence AND LoanTerms.DueDate = Reminders.RemDueDate)) "
    "WHEN '2' THEN (SELECT ChkAmount FROM Checks WHERE Checks.ChkID = Reminders.RemRefrence) "
    "WHEN '3' THEN (SELECT TransAmount FROM RecurringRules WHERE RecurringRules.RuleId = Reminders.RemRefrence) "
    "END FROM Reminders");
// The SQL twin of ReminderMoment::isDue; change the two together. At 08:05:00 on 2011/01/31 a
// reminder for that very second is due, while one for 08:05:01 that day still waits.
const QString DueCondition =
    QStringLiteral(" WHERE RemDate < :Today OR (RemDate = :Today AND RemTime <= :Now)");
// RemId settles the order of reminders that share one moment, as those postponed together do.
const QString MomentOrder = QStringLiteral(" ORDER BY RemDate, RemTime, RemId");

// Formatted by the same functions that snooze stores with, so the text comparison sets like
// against like.
QVariantMap momentParams(const QDateTime &now)
{
    return {{QStringLiteral(":Today"), ReminderMoment::gregorianDateText(now.date())},
            {QStringLiteral(":Now"), ReminderMoment::timeText(now.time())}};
}

// Adds the two title markers that SelectRows names. The title must begin with lead, TermNo and
// trail in a row for the first instalment lookup to match; if that yields no value, loan and due
// date alone decide. countDueAt does without these markers, as its statement does not use
// SelectRows.
QVariantMap rowParams(QVariantMap params = {})
{
    params.insert(QStringLiteral(":HeadLead"), LoanTexts::ReminderHeadLead);
    params.insert(QStringLiteral(":HeadTrail"), LoanTexts::ReminderHeadTrail);
    return params;
}

QList<ReminderRow> readRows(QSqlQuery &query)
{
    QList<ReminderRow> rows;
    while (query.next()) {
        rows.append({sqlValueText(query.value(0)), query.value(1).toString(), query.value(2).toString(),
                     query.value(3).toString(), query.value(4).toString(), query.value(5).toString(),
                     query.value(6).toString(), query.value(7).toDouble()});
    }
    return rows;
}

} // namespace

QString kindCaption(const QString &remType)
{
    if (remType == InstalmentType)
        return QStringLiteral("قسط");
    if (remType == ChequeType)
        return QStringLiteral("چک");
    if (remType == RecurringType)
        return QStringLiteral("تکراری");
    return QString();
}

QList<ReminderRow> dueAt(Database &db, const QDateTime &now)
{
    QSqlQuery query = db.exec(SelectRows + DueCondition + MomentOrder, rowParams(momentParams(now)));
    return readRows(query);
}

int countDueAt(Database &db, const QDateTime &now)
{
    QSqlQuery query =
        db.exec(QStringLiteral("SELECT Count(*) FROM Reminders") + DueCondition, momentParams(now));
    return query.next() ? query.value(0).toInt() : 0;
}

QList<ReminderRow> all(Database &db)
{
    QSqlQuery query = db.exec(SelectRows + MomentOrder, rowParams());
    return readRows(query);
}

QList<ReminderRow> sortedByDueDate(QList<ReminderRow> rows)
{
    // The rows come in moment order; a stable sort keeps it among equal due dates.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const ReminderRow &a, const ReminderRow &b) { return a.remDueDate < b.remDueDate; });
    return rows;
}

// An id that matches no row deletes nothing and does not stop the rest.
void dismiss(Database &db, const QStringList &remIds)
{
    DbTransaction transaction(db, QStringLiteral("حذف %1 یادآوری").arg(remIds.size()));
    for (const QString &remId : remIds)
        db.exec(QStringLiteral("DELETE FROM Reminders WHERE RemId = ?"), {sqlId(remId)});
    transaction.commit();
}

void snooze(Database &db, const QStringList &remIds, int snoozeIndex, const QDateTime &now)
{
    // Worked out once, so all the reminders get the same moment, counted from now and not from
    // their old dates. Index 0 adds 5 minutes: 23:58:00 on 2011/01/31 becomes 00:03:00 on
    // 2011/02/01, which is why date and time are written together. An index outside the list gives
    // now itself, so the reminders are due at once. RemDueDate stays as it was.
    const QDateTime until = ReminderMoment::snoozedUntil(now, snoozeIndex);
    const QString date = ReminderMoment::gregorianDateText(until.date());
    const QString time = ReminderMoment::timeText(until.time());
    DbTransaction transaction(db, QStringLiteral("تعویق %1 یادآوری").arg(remIds.size()));
    for (const QString &remId : remIds)
        db.exec(QStringLiteral("UPDATE Reminders SET RemDate = ?, RemTime = ? WHERE RemId = ?"),
                {date, time, sqlId(remId)});
    transaction.commit();
}

} // namespace ReminderStore
