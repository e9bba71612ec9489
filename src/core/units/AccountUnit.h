#pragma once

#include <QString>

#include <optional>

class Database;

// Which unit an account counts in (Payees.UnitId). Its amounts are written in that unit, so the
// unit is chosen before its first transaction and never changes afterwards: changing it would
// silently turn every stored amount into another currency. The opening balance is the exception:
// it belongs to the account and is read in whatever unit the account is given.
namespace AccountUnit {

inline const QString HasTransactionsMessage =
    QStringLiteral("این حساب تراکنش دارد و واحد آن دیگر عوض نمی‌شود.");
inline const QString HasRecurringRulesMessage = QStringLiteral(
    "این حساب تراکنش تکراری دارد و واحد آن دیگر عوض نمی‌شود.");
inline const QString HasChequesMessage =
    QStringLiteral("این حساب چک دارد و واحد آن دیگر عوض نمی‌شود.");
inline const QString MissingAccountMessage = QStringLiteral("این حساب وجود ندارد.");

// Why the account's unit can no longer change (HasTransactionsMessage: a transaction besides
// its opening balance names it; HasRecurringRulesMessage: a recurring rule, whose amount is in
// the account's unit, names it; HasChequesMessage: a cheque, which is in rials, is drawn on it or
// paid into it); nothing while it can. Every writer of an account's unit and
// the editor that offers the choice go by this one rule.
std::optional<QString> canChange(Database &db, const QString &accountId);

// Refused (WriteRefused) when canChange() gives a reason, when there is no such account or no
// such unit, and when the opening balance has more decimals than the new unit.
void setAccountUnit(Database &db, const QString &accountId, qint64 unitId);

} // namespace AccountUnit
