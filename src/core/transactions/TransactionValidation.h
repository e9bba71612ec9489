#pragma once

#include "core/ValidationResult.h"
#include "core/transactions/TransactionInput.h"
#include "core/units/Unit.h"

class Database;

// The checks a transaction passes before it is written, in the order the user meets them: the
// account sides the type needs, two different accounts, a valid Solar Hijri date, an amount of at
// most 15 digits in its unit, the received amount between units, a description of at most 3000
// characters. The first failure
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

inline const QString ReceivedAmountField = QStringLiteral("Amount2");
inline const QString ReceivedAmountMissingMessage = QStringLiteral(
    "واحد دو حساب یکی نیست؛ مبلغی را که به دریافت‌کننده رسید وارد کنید.");

// The units of the two sides of a transaction: the rial for an empty side.
struct SideUnits
{
    Unit payer;
    Unit receiver;

    bool differ() const { return payer.id != receiver.id; }
};

// A payment needs its payer, a receipt its receiver, a transfer both; the other side may stay
// empty (money paid to or received from nobody in particular). The amount has no more decimals
// than its unit (the payer's; the receiver's when there is no payer); between two accounts of
// different units the received amount is needed, above zero and in the receiver's unit.
ValidationResult validate(const TransactionInput &input, const SideUnits &units = {});

// The units of the input's two accounts as stored (UnitStore::ofAccount).
SideUnits sideUnits(Database &db, const TransactionInput &input);

// validate() with the units of the input's accounts.
ValidationResult validate(Database &db, const TransactionInput &input);

} // namespace TransactionValidation
