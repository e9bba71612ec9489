#include "core/units/AccountUnit.h"

#include "core/WriteRefused.h"
#include "core/units/UnitStore.h"
#include "db/Database.h"

#include <QSqlQuery>

namespace AccountUnit {

void setAccountUnit(Database &db, const QString &accountId, qint64 unitId)
{
    const QString field = QStringLiteral("UnitId");
    QSqlQuery account = db.exec(QStringLiteral("SELECT Name FROM Payees WHERE PayeeID = ?"), {accountId});
    if (!account.next())
        throw WriteRefused({field, MissingAccountMessage});
    const std::optional<Unit> unit = UnitStore::find(db, unitId);
    if (!unit)
        throw WriteRefused({field, UnitStore::MissingUnitMessage});
    DbTransaction transaction(
        db, QStringLiteral("واحد حساب «%1»: %2").arg(account.value(0).toString(), unit->name));
    QSqlQuery used = db.exec(
        QStringLiteral("SELECT 1 FROM Transactions WHERE AccIDPayer = ? OR AccIdReceiver = ? LIMIT 1"),
        {accountId, accountId});
    if (used.next())
        throw WriteRefused({field, HasTransactionsMessage});
    db.exec(QStringLiteral("UPDATE Payees SET UnitId = ? WHERE PayeeID = ?"),
            {unitId == RialUnitId ? QVariant() : QVariant(unitId), accountId});
    transaction.commit();
}

} // namespace AccountUnit
