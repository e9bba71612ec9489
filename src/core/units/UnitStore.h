#pragma once

#include "core/units/Unit.h"

#include <QList>
#include <QString>

#include <optional>

class Database;

// The units of table Units. The rial (RialUnitId) is always there and is never edited or
// removed; every other unit is the user's. Writers throw WriteRefused with the Persian message
// for input they refuse and name their step for the undo list.
namespace UnitStore {

inline constexpr int DecimalsMax = 6;
inline constexpr int NameMaxLength = 50;
inline constexpr int SymbolMaxLength = 20;

inline const QString NameField = QStringLiteral("Name");
inline const QString SymbolField = QStringLiteral("Symbol");
inline const QString DecimalsField = QStringLiteral("Decimals");

inline const QString EmptyNameMessage = QStringLiteral("نام واحد را وارد کنید.");
inline const QString EmptySymbolMessage = QStringLiteral("نماد واحد را وارد کنید.");
inline const QString DuplicateNameMessage = QStringLiteral("واحدی با این نام هست.");
inline const QString DecimalsMessage =
    QStringLiteral("تعداد رقم‌های اعشار باید از 0 تا 6 باشد.");
inline const QString RialFixedMessage =
    QStringLiteral("ریال واحد پایه است و تغییر نمی‌کند.");
inline const QString UnitInUseMessage =
    QStringLiteral("این واحد را حسابی به کار می‌برد و حذف نمی‌شود.");
inline const QString MissingUnitMessage = QStringLiteral("این واحد دیگر وجود ندارد.");
inline const QString FewerDecimalsMessage = QStringLiteral(
    "این واحد را حسابی به کار می‌برد؛ رقم‌های اعشار آن کم نمی‌شود تا مبلغ‌های ثبت‌شده همان بمانند.");

// The rial first, then the others in Persian name order.
QList<Unit> all(Database &db);
std::optional<Unit> find(Database &db, qint64 id);
// The unit of an account: the rial for an account without one (NULL or 0), for an unknown
// unit and for an id that names no account.
Unit ofAccount(Database &db, const QString &accountId);
// The unit id of an account, RialUnitId when it has none.
qint64 idOfAccount(Database &db, const QString &accountId);

// Returns the new unit's id.
qint64 add(Database &db, const QString &name, const QString &symbol, int decimals);
void update(Database &db, const Unit &unit);
// Removes the unit and its prices.
void remove(Database &db, qint64 id);

} // namespace UnitStore
