#include "core/AccountBalance.h"

#include "calendar/SolarHijriCalendar.h"
#include "core/BalanceMonthTotals.h"
#include "core/BalanceRule.h"
#include "db/Database.h"

#include <QSqlQuery>

namespace {

// The rows of one account, each side read through its own index (ixTransactionsPayer,
// ixTransactionsReceiver) rather than one scan for an OR, each with the amount and the sign of its side. A
// row with the account on both sides is counted on both and so adds nothing.
QString sideSum(BalanceRule::Side side, const QString &dateRange)
{
    return QStringLiteral("(Select Coalesce(Sum(%1), 0) From Transactions Where %2 = :AccID And %3)")
        .arg(BalanceRule::signedSideAmountSql(side), BalanceRule::accountColumn(side), dateRange);
}

QString rowSums(const QString &dateRange)
{
    return u'\n' + sideSum(BalanceRule::Side::Payer, dateRange) + QStringLiteral("\n+ ") +
           sideSum(BalanceRule::Side::Receiver, dateRange);
}

} // namespace

const QString &accountBalanceByMonthsSql()
{
    // A date sorts before the date bound exactly when its month text ("YYYY/MM") sorts before
    // the bound's, or the months are equal and the whole dates compare so: whole months come
    // from the totals, the bound's own month from the rows.
    static const QString sql =
        QStringLiteral(
            "Select (Select Coalesce(Sum(Amount), 0) From main.%1 Where AccId = :AccID And Month < :Month) +")
            .arg(BalanceMonthTotals::TableName) +
        rowSums(QStringLiteral("TransDate >= :Month And TransDate < :Date"));
    return sql;
}

const QString &accountBalanceSql()
{
    static const QString sql = QStringLiteral("Select") + rowSums(QStringLiteral("TransDate < :Date"));
    return sql;
}

double accountBalanceBefore(Database &db, const QString &accountId, const QString &date)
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

double accountBalanceAtEndOf(Database &db, const QString &accountId, const QString &date)
{
    return accountBalanceBefore(db, accountId, nextDayText(date));
}
