#pragma once

#include "core/ValidationResult.h"
#include "core/transactions/TransactionInput.h"

// The checks a transaction passes before it is written, in the order the user meets them: the
// account sides the type needs, two different accounts, a valid Solar Hijri date, an amount of at
// most 15 whole digits, a description of at most 3000 characters. The first failure
// names its field so that the dialog can move the focus there.
namespace TransactionValidation {

inline const QString PayerField = QStringLiteral("Payer");
inline const QString ReceiverField = QStringLiteral("Receiver");
inline const QString DateField = QStringLiteral("Date");
inline const QString AmountField = QStringLiteral("Amount");
inline const QString TitleField = QStringLiteral("Title");
inline const QString TitleSubject = QStringLiteral("شرح تراکنش");

inline const QString PayerMissingMessage = QStringLiteral(
    "جهت این تراکنش پرداخت‌کننده باید انتخاب شده باشد.");
inline const QString ReceiverMissingMessage = QStringLiteral(
    "جهت این تراکنش دریافت‌کننده باید انتخاب شده باشد.");
inline const QString SameAccountMessage = QStringLiteral(
    "دریافت‌کننده و پرداخت‌کننده نمی‌تواند یکسان باشد.");
inline const QString DateMissingMessage = QStringLiteral("تاریخ تراکنش وارد نشده است.");
inline const QString AmountMissingMessage = QStringLiteral("مبلغ تراکنش وارد نشده است.");

// A payment needs its payer, a receipt its receiver, a transfer both; the other side may stay
// empty (money paid to or received from nobody in particular).
ValidationResult validate(const TransactionInput &input);

} // namespace TransactionValidation
