#pragma once

#include "core/ValidationResult.h"
#include "core/loans/LoanRows.h"

#include <optional>

class Database;

// The checks of the loan windows, in the order the user meets the fields. Each failure names
// its field so that the window can move the focus there; the writers run the same checks and
// refuse (WriteRefused) what they refuse.
namespace LoanValidation {

inline constexpr int TitleMaxLength = 100;
inline constexpr int MaxRate = 999;      // three digits
inline constexpr int MaxTermCount = 999; // three digits
inline constexpr int MinReminderDay = 1;
inline constexpr int MaxReminderDay = 30;
inline constexpr int DefaultReminderDay = 5;

inline const QString TitleField = QStringLiteral("Title");
inline const QString TotalValueField = QStringLiteral("TotalValue");
inline const QString InterestRateField = QStringLiteral("InterestRate");
inline const QString TermField = QStringLiteral("Term");
inline const QString LoanDateField = QStringLiteral("LoanDate");
inline const QString TotalPayBackField = QStringLiteral("TotalPayBack");
inline const QString DownPaymentField = QStringLiteral("DownPayment");
inline const QString ReminderDayField = QStringLiteral("ReminderDay");
inline const QString PayDateField = QStringLiteral("PayDate");
inline const QString DueDateField = QStringLiteral("DueDate");
inline const QString TermValueField = QStringLiteral("TermValue");
inline const QString PaymentGroupField = QStringLiteral("GrpCode");
inline const QString AccountField = QStringLiteral("AccID");
inline const QString PayerField = QStringLiteral("PayerId");

inline const QString TitleMissingMessage =
    QStringLiteral("عنوان وام نمی‌تواند خالی باشد");
inline const QString TotalValueMissingMessage =
    QStringLiteral("مبلغ کل وام نمی‌تواند خالی باشد");
inline const QString InterestRateMissingMessage =
    QStringLiteral("درصد سود وام نمی‌تواند خالی باشد");
inline const QString TermMissingMessage =
    QStringLiteral("تعداد اقساط وام نمی‌تواند خالی باشد");
inline const QString LoanDateMissingMessage =
    QStringLiteral("تاریخ دریافت وام نمی‌تواند خالی باشد");
inline const QString TotalPayBackMissingMessage =
    QStringLiteral("کل مبلغ با سود نمی‌تواند خالی باشد");
inline const QString DownPaymentMissingMessage =
    QStringLiteral("مبلغ هر قسط نمی‌تواند خالی باشد");
inline const QString PayDateMissingMessage =
    QStringLiteral("تاریخ پرداخت قسط نمی‌تواند خالی باشد");
inline const QString DueDateMissingMessage =
    QStringLiteral("تاریخ قسط نمی‌تواند خالی باشد");
inline const QString TermValueMissingMessage =
    QStringLiteral("مبلغ قسط نمی‌تواند خالی باشد");

// A loan of nothing writes no receipt, and an instalment of nothing no payment: the transaction
// writer refuses an amount of 0.
inline const QString TotalValueZeroMessage = QStringLiteral("مبلغ کل وام باید بیشتر از صفر باشد");
inline const QString TermValueZeroMessage = QStringLiteral("مبلغ قسط باید بیشتر از صفر باشد");
inline const QString RateRangeMessage = QStringLiteral("درصد سود وام باید عددی از 0 تا 999 باشد");
inline const QString TermRangeMessage = QStringLiteral("تعداد اقساط وام باید عددی از 0 تا 999 باشد");
// A payment without a payer writes no expense, so there is nothing a group could be given to.
inline const QString GroupWithoutPayerMessage = QStringLiteral(
    "گروه هزینه فقط همراه با پرداخت‌کننده ثبت می‌شود؛ "
    "پرداخت‌کننده را انتخاب کنید یا گروه هزینه را پاک کنید");
// A loan's amounts are rials: %1 is the account's name, %2 its unit's name.
inline const QString AccountNotRialMessage = QStringLiteral(
    "حساب «%1» به «%2» است؛ وام به ریال است و فقط به حساب ریالی واریز می‌شود");
inline const QString PayerNotRialMessage = QStringLiteral(
    "حساب «%1» به «%2» است؛ قسط وام به ریال است و فقط از حساب ریالی پرداخت می‌شود");
inline const QString ReminderDayRangeMessage =
    QStringLiteral("تعداد روزهای یادآوری پیش از سررسید باید از 1 تا 30 باشد");

// The seven "can't be empty" checks of the editor in their order, each followed by the limits of
// its field (title length, whole amounts of at most 15 digits, three-digit rate and count, a
// real date); then the reminder's days when reminders are wanted.
ValidationResult validate(const LoanInput &input);

// The payment dialog: a payment date that is a date, then a group only with a payer.
ValidationResult validatePayment(const QString &payDate, const QString &payerId = {},
                                 const QString &groupCode = {});

// The loan's receiving account, and an instalment's payer, count in rials (none is fine).
// Throws DbError.
ValidationResult validateAccount(Database &db, const QString &accountId);
ValidationResult validatePayer(Database &db, const QString &payerId);
// The instalment editor: a due date, then an amount.
ValidationResult validateTermEdit(const QString &dueDate, const std::optional<double> &termValue);

} // namespace LoanValidation
