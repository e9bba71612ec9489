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
inline const QString TitleSubject = QStringLiteral("شرح تراكنش");

inline const QString PayerMissingMessage =
    QStringLiteral("جهت اين تراكنش پرداخت كننده بايد انتخاب شده باشد.");
inline const QString ReceiverMissingMessage =
    QStringLiteral("جهت اين تراكنش دريافت كننده بايد انتخاب شده باشد.");
inline const QString SameAccountMessage = QStringLiteral("دريافت كننده و پرداخت كننده نمي تواند يكسان باشد.");
inline const QString DateMissingMessage = QStringLiteral("تاريخ تراكنش وارد نشده است.");
inline const QString AmountMissingMessage = QStringLiteral("مبلغ تراكنش وارد نشده است.");

// A payment needs its payer, a receipt its receiver, a transfer both; the other side may stay
// empty (money paid to or received from nobody in particular).
ValidationResult validate(const TransactionInput &input);

} // namespace TransactionValidation
