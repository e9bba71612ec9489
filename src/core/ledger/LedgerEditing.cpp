/*
 * Decides whether a ledger row may be edited or deleted, and carries out the delete. The edit
 * check asks the database through KeptTransactions, while ledgerDeleteRefused looks only at the
 * row already loaded. deleteLedgerTransaction therefore asks the database itself before it removes
 * anything.
 */
#include "core/ledger/LedgerEditing.h"

#include "core/StepName.h"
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

LedgerEditRefusal ledgerEditRefusal(Database &db, const LedgerRow &row)
{
    // The writer's own rule, so that the window refuses exactly what the writer would.
    switch (KeptTransactions::keeperOf(db, QString::number(row.transId))) {
    case KeptTransactions::Keeper::OpeningBalance:
        return LedgerEditRefusal::OpeningBalance;
    case KeptTransactions::Keeper::Automatic:
        return LedgerEditRefusal::Automatic;
    case KeptTransactions::Keeper::None:
        break;
    }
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

void deleteLedgerTransaction(Database &db, qint64 transId)
{
    // The title for the step's name is looked up now, while the transaction still exists.
    DbTransaction transaction(
        db, stepName(QStringLiteral("حذف تراکنش"),
                     lookupField(db, QStringLiteral("Transactions"), QStringLiteral("TransId"),
                                 QStringLiteral("TransTitle"), transId)));
    // The stored state decides here, whatever the window's row said. Only Automatic is refused: an
    // opening balance passes, and the second delete takes its link. The throw comes before both
    // deletes, so nothing has been removed by then.
    if (KeptTransactions::keeperOf(db, QString::number(transId)) == KeptTransactions::Keeper::Automatic)
        throw WriteRefused(ValidationResult::failure(QString(), AutomaticDeleteRefusalMessage));
    db.exec(QStringLiteral("Delete From Transactions Where TransId = ?"), {transId});
    db.exec(QStringLiteral("Delete From PayeeTrans Where TransId = ?"), {transId});
    transaction.commit();
}
