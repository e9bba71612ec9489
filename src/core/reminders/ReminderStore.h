#pragma once

#include "core/reminders/ReminderRow.h"

#include <QDateTime>
#include <QList>
#include <QStringList>

class Database;

// Reading, dismissing and postponing the reminders that cheques and loan instalments leave
// (rows are written by addReminder). "Now" is always a parameter, so that the caller's one clock
// decides what is due. A failed statement throws DbError.
namespace ReminderStore {

// RemType of each source.
inline const QString InstalmentType = QStringLiteral("1");
inline const QString ChequeType = QStringLiteral("2");
// A coming occurrence of a recurring transaction: RemRefrence the rule, RemDueDate its date.
inline const QString RecurringType = QStringLiteral("3");

// "قسط", "چک" or "تکراری"; empty for an unknown type.
QString kindCaption(const QString &remType);

// The reminders due at now (ReminderMoment::isDue), in the order RemDate, RemTime, RemId.
QList<ReminderRow> dueAt(Database &db, const QDateTime &now);
int countDueAt(Database &db, const QDateTime &now);
// Every reminder, due or waiting, in the same order.
QList<ReminderRow> all(Database &db);

// The rows by due date (RemDueDate, the source's Solar Hijri date), then by the moment they came
// due: the order of the alert window.
QList<ReminderRow> sortedByDueDate(QList<ReminderRow> rows);

// Removes the reminders, all or none, in one database transaction.
void dismiss(Database &db, const QStringList &remIds);
// Moves each reminder's moment to now plus the postponement at snoozeIndex
// (ReminderMoment::snoozedUntil), all or none, in one database transaction.
void snooze(Database &db, const QStringList &remIds, int snoozeIndex, const QDateTime &now);

} // namespace ReminderStore
