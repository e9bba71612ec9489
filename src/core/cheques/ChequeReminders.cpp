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
    return QStringLiteral("سررسید چک شماره ") + cheque.ChkNo + QStringLiteral(" مورخ ") + cheque.ChkDate +
           QStringLiteral(" در وجه ") + cheque.ChkDarVajh + QStringLiteral(" بابت ") + cheque.ChkBabat +
           QStringLiteral(" به مبلغ ") + FormatAmount(cheque.ChkAmount);
}

void add(Database &db, const Cheques::ChequeRow &cheque, int daysBefore)
{
    AddReminder(db, title(cheque), ReminderStore::ChequeType, cheque.ChkID,
                ReminderMoment::reminderDateBefore(cheque.ChkDate, daysBefore),
                ReminderMoment::timeText(Clock::now().time()), cheque.ChkDate);
}

void removeAll(Database &db, const QString &chequeId)
{
    db.exec(QStringLiteral("DELETE FROM Reminders WHERE RemType = ? AND RemRefrence = ?"),
            {ReminderStore::ChequeType, chequeId});
}

} // namespace ChequeReminders
