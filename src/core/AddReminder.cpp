/*
 * Writes a reminder as one parameterised insert, with each text passed through a helper that turns
 * empty into NULL.
 */
#include "core/AddReminder.h"

#include "db/Database.h"

namespace {
QVariant textOrNull(const QString &text)
{
    // A default QVariant binds as NULL, while an empty QString could be stored as ''.
    return text.isEmpty() ? QVariant() : QVariant(text);
}
} // namespace

void addReminder(Database &db, const QString &title, const QString &type, const QString &reference,
                 const QString &reminderDate, const QString &reminderTime, const QString &dueDate)
{
    // Placeholders bind by position, so the list must keep the column order.
    db.exec(
        QStringLiteral("Insert Into Reminders (RemTitle, RemType, RemRefrence, RemDate, RemTime, RemDueDate) "
                       "Values (?, ?, ?, ?, ?, ?)"),
        QVariantList{textOrNull(title), textOrNull(type), textOrNull(reference), textOrNull(reminderDate),
                     textOrNull(reminderTime), textOrNull(dueDate)});
}
