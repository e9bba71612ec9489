#pragma once

#include <QString>

class Database;

namespace Cheques {
struct ChequeRow;
}

// A cheque's reminder: one row of Reminders (type "2", reference ChkID) due a chosen number of
// days before the cheque's date. All of a cheque's reminders are found by type and reference.
namespace ChequeReminders {

// "سررسید چک شماره " number " مورخ " date " در وجه " payee " بابت " purpose " به مبلغ " and the
// amount grouped by thousands, as the amount box shows it.
QString title(const Cheques::ChequeRow &cheque);

// Writes the reminder of the cheque through addReminder inside the caller's transaction: due on
// the Gregorian day daysBefore days before ChkDate, from the time of day of Clock::now().
void add(Database &db, const Cheques::ChequeRow &cheque, int daysBefore);

// Deletes every reminder of the cheque.
void removeAll(Database &db, const QString &chequeId);

} // namespace ChequeReminders
