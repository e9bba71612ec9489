#pragma once

#include <QString>

class Database;

// Which unit an account counts in (Payees.UnitId). Its amounts are written in that unit, so the
// unit is chosen before its first transaction and never changes afterwards: changing it would
// silently turn every stored amount into another currency.
namespace AccountUnit {

inline const QString HasTransactionsMessage =
    QStringLiteral("این حساب تراکنش دارد و واحد آن دیگر عوض نمی‌شود.");
inline const QString MissingAccountMessage = QStringLiteral("این حساب وجود ندارد.");

// Refused (WriteRefused) when the account has transactions, when there is no such account or
// no such unit.
void setAccountUnit(Database &db, const QString &accountId, qint64 unitId);

} // namespace AccountUnit
