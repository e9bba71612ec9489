#include "core/ledger/LedgerQuery.h"

#include "core/BalanceRule.h"
#include "core/transactions/TransactionOrigin.h"
#include "db/DataHelpers.h"
#include "db/Database.h"

#include <QSqlQuery>

// Four selects rather than one OR over both sides, so that each reads one index
// (ixTransactionsPayer or ixTransactionsReceiver) over the range instead of scanning the table.
// Payments and receipts come in two halves: the first takes those the account paid, also
// counting what it received in the same row when it is on both sides; the second takes those it
// only received. Transfers come out and in separately, so a transfer from an account to itself
// shows twice, once on each side. `Side` keeps those two lines in a fixed order.
const QString &ledgerSql()
{
    // %1: the paying side's signed amount, %2: the receiving side's, %3: the receiving side's
    // amount as the credit column shows it (BalanceRule.h).
    static const QString sql = QStringLiteral(R"(
Select T1.TransId, T1.TransTitle, T1.TransDate, T1.crAmount, T1.DbAmount, T1.Remain,
       P2.Name As PayeerName, P3.Name As ReceiverName, G.GrpTitle, B.GrpTitle As BudgetName,
       T1.TransType, T1.AccIDPayer, T1.AccIdReceiver, T1.IsAuto
  From (Select TransId, TransTitle, TransDate, IsAuto, TransAmount As DbAmount,
               Case AccIdReceiver When :AccID Then %3 Else 0 End As crAmount,
               %1 + Case AccIdReceiver When :AccID Then %2 Else 0 End As Remain,
               AccIDPayer, AccIdReceiver, BudgetID, GrpCode, TransType, 0 As Side
          From Transactions
         Where AccIDPayer = :AccID And TransType <> :Transfer
           And TransDate Between :DateFrom And :DateTo
        Union All
        Select TransId, TransTitle, TransDate, IsAuto, 0, %3, %2,
               AccIDPayer, AccIdReceiver, BudgetID, GrpCode, TransType, 0
          From Transactions
         Where AccIdReceiver = :AccID And AccIDPayer Is Not :AccID And TransType <> :Transfer
           And TransDate Between :DateFrom And :DateTo
        Union All
        Select TransId, TransTitle, TransDate, IsAuto, TransAmount, 0, %1,
               AccIDPayer, AccIdReceiver, BudgetID, GrpCode, TransType, 0
          From Transactions
         Where AccIDPayer = :AccID And TransType = :Transfer
           And TransDate Between :DateFrom And :DateTo
        Union All
        Select TransId, TransTitle, TransDate, IsAuto, 0, %3, %2,
               AccIDPayer, AccIdReceiver, BudgetID, GrpCode, TransType, 1
          From Transactions
         Where AccIdReceiver = :AccID And TransType = :Transfer
           And TransDate Between :DateFrom And :DateTo) T1
  Left Outer Join Payees P2 On P2.PayeeID = T1.AccIDPayer
  Left Outer Join Payees P3 On P3.PayeeID = T1.AccIdReceiver
  Left Outer Join "Groups" G On G.GrpCode = T1.GrpCode
  Left Outer Join "Groups" B On B.GrpCode = T1.BudgetID
 Order By T1.TransDate, T1.TransId, T1.Side)")
                                   .arg(BalanceRule::signedSideAmountSql(BalanceRule::Side::Payer),
                                        BalanceRule::signedSideAmountSql(BalanceRule::Side::Receiver),
                                        BalanceRule::sideAmountSql(BalanceRule::Side::Receiver));
    return sql;
}

namespace {

// The account columns are INTEGER: an id of digits is bound as a number so that it meets the
// indexes without a conversion per row.
QVariant accountValue(const QString &accountId)
{
    bool ok = false;
    const qint64 number = accountId.toLongLong(&ok);
    return ok ? QVariant(number) : QVariant(accountId);
}

} // namespace

QList<LedgerRow> queryLedgerRows(Database &db, const QString &accountId, const QString &dateFrom,
                                 const QString &dateTo)
{
    QSqlQuery query = db.exec(
        ledgerSql(),
        QVariantMap{{QStringLiteral(":AccID"), accountValue(accountId)},
                    {QStringLiteral(":Transfer"), TransactionTypeCode::stored(TransactionType::Transfer)},
                    {QStringLiteral(":DateFrom"), dateFrom},
                    {QStringLiteral(":DateTo"), dateTo}});
    QList<LedgerRow> rows;
    while (query.next()) {
        LedgerRow row;
        row.transId = query.value(0).toLongLong();
        row.transTitle = query.value(1).toString();
        row.transDate = query.value(2).toString();
        row.crAmount = query.value(3).toDouble();
        row.dbAmount = query.value(4).toDouble();
        row.remain = query.value(5).toDouble();
        row.payerName = query.value(6).toString();
        row.receiverName = query.value(7).toString();
        row.grpTitle = query.value(8).toString();
        row.budgetName = query.value(9).toString();
        row.type = TransactionTypeCode::read(query.value(10));
        row.accIdPayer = sqlValueText(query.value(11));
        row.accIdReceiver = sqlValueText(query.value(12));
        row.origin = TransactionOriginCode::read(query.value(13));
        rows.append(row);
    }
    return rows;
}
