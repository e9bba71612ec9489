/*
 * Decides whether an account's unit may still change, and changes it. setAccountUnit() looks up
 * the account and the unit first, because the step's name needs both, then asks canChange() inside
 * the transaction that also holds the update. A refusal thrown on the way leaves before commit().
 */
#include "core/units/AccountUnit.h"

#include "core/WriteChecks.h"
#include "core/WriteRefused.h"
#include "core/units/UnitAmount.h"
#include "core/units/UnitStore.h"
#include "db/DataHelpers.h"
#include "db/Database.h"

#include <QSqlQuery>

namespace AccountUnit {

// The three checks run in turn and the first hit gives the message, so an account with both
// transactions and cheques is told of its transactions.
std::optional<QString> canChange(Database &db, const QString &accountId)
{
    const QVariant id = sqlId(accountId);
    // PayeeTrans ties an account to its opening balance. If it lists transaction 7 for this
    // account, 7 alone doesn't block the change, but a further transaction 9 does.
    QSqlQuery transactions = db.exec(
        QStringLiteral("SELECT 1 FROM Transactions WHERE (AccIDPayer = :Id OR AccIdReceiver = :Id) AND "
                       "TransId NOT IN (SELECT TransId FROM PayeeTrans WHERE PayeeId = :Id) LIMIT 1"),
        QVariantMap{{QStringLiteral(":Id"), id}});
    if (transactions.next())
        return HasTransactionsMessage;
    QSqlQuery rules = db.exec(
        QStringLiteral("SELECT 1 FROM RecurringRules WHERE AccIDPayer = :Id OR AccIdReceiver = :Id LIMIT 1"),
        QVariantMap{{QStringLiteral(":Id"), id}});
    if (rules.next())
        return HasRecurringRulesMessage;
    QSqlQuery cheques =
        db.exec(QStringLiteral("SELECT 1 FROM Checks WHERE ChkAccId = :Id OR ChkReceiverID = :Id LIMIT 1"),
                QVariantMap{{QStringLiteral(":Id"), id}});
    if (cheques.next())
        return HasChequesMessage;
    return std::nullopt;
}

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
    if (const std::optional<QString> reason = canChange(db, accountId))
        throw WriteRefused({field, *reason});
    // The opening balance is now an amount of the new unit.
    QSqlQuery opening =
        db.exec(QStringLiteral("SELECT T.TransAmount FROM Transactions T JOIN PayeeTrans P ON "
                               "P.TransId = T.TransId WHERE P.PayeeId = ?"),
                {sqlId(accountId)});
    // An account without an opening balance skips the loop. The stored number itself isn't
    // converted: 500 stays 500 and is only read in the new unit.
    while (opening.next())
        WriteChecks::enforce(UnitAmount::check(opening.value(0).toDouble(), *unit, field));
    // The rial is stored as NULL, not as its id; the SQL in RialAmount reads that NULL as 0.
    db.exec(QStringLiteral("UPDATE Payees SET UnitId = ? WHERE PayeeID = ?"),
            {unitId == RialUnitId ? QVariant() : QVariant(unitId), accountId});
    transaction.commit();
}

} // namespace AccountUnit
