#include "core/cheques/ChequeReminders.h"

#include "calendar/Clock.h"
#include "core/AddReminder.h"
#include "core/AmountFormat.h"
#include "core/cheques/Cheques.h"
#include "core/reminders/ReminderMoment.h"
#include "core/reminders/ReminderStore.h"
#include "db/Database.h"

namespace ChequeReminders {

QString title(const Cheques::ChequeRow &cheque)
{
    return QStringLiteral("سررسید چک شماره ") + cheque.chkNo + QStringLiteral(" مورخ ") + cheque.chkDate +
           QStringLiteral(" در وجه ") + cheque.chkDarVajh + QStringLiteral(" بابت ") + cheque.chkBabat +
           QStringLiteral(" به مبلغ ") + formatAmount(cheque.chkAmount);
}

void add(Database &db, const Cheques::ChequeRow &cheque, int daysBefore)
{
    addReminder(db, title(cheque), ReminderStore::ChequeType, cheque.chkId,
                ReminderMoment::reminderDateBefore(cheque.chkDate, daysBefore),
                ReminderMoment::timeText(Clock::now().time()), cheque.chkDate);
}

void removeAll(Database &db, const QString &chequeId)
{
    db.exec(QStringLiteral("DELETE FROM Reminders WHERE RemType = ? AND RemRefrence = ?"),
            {ReminderStore::ChequeType, chequeId});
}

} // namespace ChequeReminders
