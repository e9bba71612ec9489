#pragma once

#include "core/ValidationResult.h"
#include "core/cheques/ChequeStatus.h"

#include <QList>
#include <QString>

#include <optional>

class Database;

// The cheques written on the user's bank accounts (table Checks). A cheque is written in
// progress; while it is, it may be edited or deleted, and it may carry one reminder a chosen
// number of days before its date (ChequeReminders.h). Its later life is in ChequeMoves.h.
namespace Cheques {

inline constexpr int NumberMaxLength = 20;
inline constexpr int TextMaxLength = 300;
inline constexpr int ReminderDaysMin = 1;
inline constexpr int ReminderDaysMax = 30;
inline constexpr int DefaultReminderDays = 5;

// Input field names a validation failure can name.
inline const QString AccountField = QStringLiteral("ChkAccId");
inline const QString DateField = QStringLiteral("ChkDate");
inline const QString NumberField = QStringLiteral("ChkNo");
inline const QString BabatField = QStringLiteral("ChkBabat");
inline const QString DarVajhField = QStringLiteral("ChkDarVajh");
inline const QString AmountField = QStringLiteral("ChkAmount");
inline const QString ReceiverField = QStringLiteral("ChkReceiverID");
inline const QString ReminderDaysField = QStringLiteral("ChkRemiderDay");

inline const QString AccountMissingMessage = QStringLiteral("حساب بانکی حتما باید انتخاب شده باشد");
inline const QString DateMissingMessage =
    QStringLiteral("تاریخ چک نمی‌تواند خالی باشد");
inline const QString NumberMissingMessage =
    QStringLiteral("شماره چک نمی‌تواند خالی باشد");
inline const QString NumberNotInBookMessage =
    QStringLiteral("شماره چک اشتباه است یا اطلاعات این دسته چک تعریف نشده است");
inline const QString BabatMissingMessage = QStringLiteral("بابت نمی‌تواند خالی باشد");
inline const QString DarVajhMissingMessage =
    QStringLiteral("در وجه نمی‌تواند خالی باشد");
inline const QString AmountMissingMessage =
    QStringLiteral("مبلغ چک نمی‌تواند خالی باشد");
// The number is already used by another cheque of the same account.
// Cheques are written in rials: %1 is the account's name, %2 its unit's name.
inline const QString AccountNotRialMessage = QStringLiteral(
    "حساب «%1» به «%2» است؛ چک به ریال است و فقط از حساب ریالی صادر می‌شود");
inline const QString ReceiverNotRialMessage = QStringLiteral(
    "حساب «%1» به «%2» است؛ چک به ریال است و فقط به حساب ریالی واریز می‌شود");
inline const QString DuplicateNumberMessage = QStringLiteral("شما قبلا این چک را صادر کرده اید.");
inline const QString EditRefusalMessage =
    QStringLiteral("فقط مجاز به ویرایش چکهایی هستید که در جریان باشند.");
inline const QString DeleteRefusalMessage = QStringLiteral("فقط مجاز به حذف چکهایی هستید که در جریان باشند.");
// Guards of the writer that the editor's spin box never reaches.
inline const QString ReminderDaysMessage = QStringLiteral("تعداد روزهای یادآوری باید از 1 تا 30 باشد");
inline const QString MissingChequeMessage =
    QStringLiteral("این چک دیگر وجود ندارد؛ شاید در این فاصله حذف شده است.");

struct ChequeRow
{
    QString chkId;
    QString chkDate;
    QString chkNo;
    QString chkAccId;
    QString chkBabat;
    QString chkDarVajh;
    double chkAmount = 0;
    QString chkReceiverId;
    ChequeStatus chkStatus = ChequeStatus::InProgress;
    QString chkTransId;
    QString chkIsReminder;
    QString chkReminderDay;
    QString chkGrpCode;
};

// What the editor writes. Ids travel as text; empty means none.
struct ChequeInput
{
    QString accountId;
    QString date;
    QString number;
    QString babat;
    QString darVajh;
    double amount = 0;
    QString receiverId;
    QString groupCode;
    bool reminder = false;
    int reminderDays = DefaultReminderDays;
};

// The editor's seven checks in its order (account, date, number, the number in a book of the
// account, "بابت", "در وجه", amount), then: the receiver is not the bank account itself (its pass
// could never be written), the bank account and the receiver count in rials (AccountNotRialMessage,
// ReceiverNotRialMessage), the reminder's days, and last the number not yet used by another
// cheque of the account (chequeId names the cheque being edited, which may keep its own number).
// The writers' limits (a valid date, lengths, a whole amount of at most 15 digits) are checked
// with the field they belong to. Throws DbError.
ValidationResult validate(Database &db, const ChequeInput &input, const QString &chequeId = {});

// The cheques of the account dated from..to (both included), by date, then ChkID. Throws DbError.
QList<ChequeRow> listCheques(Database &db, const QString &accountId, const QString &dateFrom,
                             const QString &dateTo);
std::optional<ChequeRow> cheque(Database &db, const QString &chequeId);

// Writers: one database transaction each; input validate() refuses throws WriteRefused (for a
// number already used: DuplicateNumberMessage), a failed statement DbError, and nothing is
// written. The reminder, when asked for, is written with the time of the save (Clock::now()).
// insertCheque returns the new ChkID (nextId over Checks).
QString insertCheque(Database &db, const ChequeInput &input);
// Rewrites every column, the status in progress again, and replaces the reminder. A cheque not in
// progress throws WriteRefused with EditRefusalMessage; one no longer there, DbError.
void updateCheque(Database &db, const QString &chequeId, const ChequeInput &input);

enum class DeleteOutcome
{
    Deleted,
    NotInProgress, // DeleteRefusalMessage; nothing was deleted
};
// Deletes a cheque in progress together with its reminders.
DeleteOutcome deleteCheque(Database &db, const QString &chequeId);

} // namespace Cheques
