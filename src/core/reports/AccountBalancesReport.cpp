#include "core/reports/AccountBalancesReport.h"

#include "core/BalanceRule.h"
#include "core/NameOrder.h"
#include "db/DataHelpers.h"
#include "db/Database.h"

#include <QSqlQuery>

namespace AccountBalancesReport {

Result load(Database &db, const QString &dateFrom, const QString &dateTo)
{
    // Each side reads its own index over the range; Union All keeps two equal rows of one account
    // apart, which a plain Union would merge into one.
    static const QString sql = QStringLiteral(R"(
Select P.PayeeID, P.Name, Sum(T.DbSum), Sum(T.CrSum)
  From (Select %1 As AccID, %4 As DbSum, 0 As CrSum
          From Transactions
         Where %1 <> '' And TransDate Between :DateFrom And :DateTo
        Union All
        Select %2, 0, %3
          From Transactions
         Where %2 <> '' And TransDate Between :DateFrom And :DateTo) T
  Join Payees P On P.PayeeID = T.AccID
 Group By P.PayeeID, P.Name)")
                                   .arg(BalanceRule::accountColumn(BalanceRule::Side::Payer),
                                        BalanceRule::accountColumn(BalanceRule::Side::Receiver),
                                        BalanceRule::sideAmountSql(BalanceRule::Side::Receiver),
                                        BalanceRule::sideAmountSql(BalanceRule::Side::Payer));
    QSqlQuery query = db.exec(
        sql, QVariantMap{{QStringLiteral(":DateFrom"), dateFrom}, {QStringLiteral(":DateTo"), dateTo}});
    Result result;
    while (query.next()) {
        Row row;
        row.accId = sqlValueText(query.value(0));
        row.name = query.value(1).toString();
        row.dbSum = query.value(2).toDouble();
        row.crSum = query.value(3).toDouble();
        row.remain = BalanceRule::signedAmount(BalanceRule::Side::Receiver, row.crSum) +
                     BalanceRule::signedAmount(BalanceRule::Side::Payer, row.dbSum);
        result.dbTotal += row.dbSum;
        result.crTotal += row.crSum;
        result.rows.append(row);
    }
    sortByPersianName(
        result.rows, [](const Row &row) { return row.name; }, [](const Row &row) { return row.accId; });
    return result;
}

} // namespace AccountBalancesReport
