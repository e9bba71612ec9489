#include "core/ledger/LedgerEditing.h"

#include "core/WriteRefused.h"
#include "core/ledger/LedgerRow.h"
#include "db/DataHelpers.h"
#include "db/Database.h"

namespace {

bool isAutomatic(const LedgerRow &row)
{
    return row.origin == TransactionOrigin::Automatic;
}

} // namespace

bool IsOpeningBalanceTransaction(Database &db, qint64 transId)
{
    return !SelectScalar(db, QStringLiteral("PayeeTrans"), QStringLiteral("TransId"),
                         QStringLiteral("TransId = ?"), {transId})
                .isEmpty();
}

LedgerEditRefusal ledgerEditRefusal(Database &db, const LedgerRow &row)
{
    if (IsOpeningBalanceTransaction(db, row.transId))
        return LedgerEditRefusal::OpeningBalance;
    if (isAutomatic(row))
        return LedgerEditRefusal::Automatic;
    return LedgerEditRefusal::None;
}

QString ledgerEditRefusalMessage(LedgerEditRefusal refusal)
{
    switch (refusal) {
    case LedgerEditRefusal::OpeningBalance:
        return OpeningBalanceEditRefusalMessage;
    case LedgerEditRefusal::Automatic:
        return AutomaticEditRefusalMessage;
    case LedgerEditRefusal::None:
        break;
    }
    return QString();
}

bool ledgerDeleteRefused(const LedgerRow &row)
{
    return isAutomatic(row);
}

void DeleteLedgerTransaction(Database &db, qint64 transId)
{
    DbTransaction transaction(db);
    if (KeptTransactions::keeperOf(db, QString::number(transId)) == KeptTransactions::Keeper::Automatic)
        throw WriteRefused(ValidationResult::failure(QString(), AutomaticDeleteRefusalMessage));
    db.exec(QStringLiteral("Delete From Transactions Where TransId = ?"), {transId});
    db.exec(QStringLiteral("Delete From PayeeTrans Where TransId = ?"), {transId});
    transaction.commit();
}
