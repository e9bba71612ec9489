#include "core/AccountBalance.h"

#include "core/BalanceMonthTotals.h"
#include "db/Database.h"

#include <QSqlQuery>

namespace {

// The rows of one account, each side read through its own index (ixTransactionsPayer,
// ixTransactionsReceiver) rather than one scan for an OR. The receiving half leaves out payments
// and receipts in which the account is also the payer: the paying half has counted them
// already. A transfer from an account to itself counts on both sides and so adds nothing.
QString rowSums(const QString &dateRange)
{
    return QStringLiteral(R"(
  (Select Coalesce(Sum(Case TransType
                         When '0' Then -TransAmount
                         When '1' Then TransAmount
                         When '2' Then -TransAmount
                       End), 0)
     From Transactions
    Where AccIDPayer = :AccID And %1)
+ (Select Coalesce(Sum(Case TransType
                         When '0' Then -TransAmount
                         When '1' Then TransAmount
                         When '2' Then TransAmount
                       End), 0)
     From Transactions
    Where AccIdReceiver = :AccID And %1
      And (TransType = '2' Or AccIDPayer Is Not :AccID)))")
        .arg(dateRange);
}

} // namespace

const QString &accountBalanceByMonthsSql()
{
    // A date sorts before the date bound exactly when its month text ("YYYY/MM") sorts before
    // the bound's, or the months are equal and the whole dates compare so: whole months come
    // from the totals, the bound's own month from the rows.
    static const QString sql =
        QStringLiteral(
            "Select (Select Coalesce(Sum(Amount), 0) From temp.%1 Where AccId = :AccID And Month < :Month) +")
            .arg(BalanceMonthTotals::TableName) +
        rowSums(QStringLiteral("TransDate >= :Month And TransDate < :Date"));
    return sql;
}

const QString &accountBalanceSql()
{
    static const QString sql = QStringLiteral("Select") + rowSums(QStringLiteral("TransDate < :Date"));
    return sql;
}

double AccountBalanceBefore(Database &db, const QString &accountId, const QString &date)
{
    bool numeric = false;
    const qlonglong account = accountId.toLongLong(&numeric);
    QSqlQuery query;
    if (numeric) {
        BalanceMonthTotals::ensure(db);
        query = db.exec(accountBalanceByMonthsSql(), QVariantMap{{QStringLiteral(":AccID"), account},
                                                                 {QStringLiteral(":Month"), date.left(7)},
                                                                 {QStringLiteral(":Date"), date}});
    } else {
        query = db.exec(accountBalanceSql(),
                        QVariantMap{{QStringLiteral(":AccID"), accountId}, {QStringLiteral(":Date"), date}});
    }
    return query.next() ? query.value(0).toDouble() : 0.0;
}
