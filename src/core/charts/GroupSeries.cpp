/*
 * Sums the transactions per group in one query, where the group's GrpType, not the transaction's
 * TransType, decides which chart an amount belongs to.
 */
#include "core/charts/GroupSeries.h"

#include "db/DataHelpers.h"
#include "db/Database.h"

#include <QSqlQuery>

namespace ChartSeries {

QList<GroupSum> groupSums(Database &db, ChartKind kind, const QString &dateFrom, const QString &dateTo)
{
    // The inner join also drops transactions without a group. Both dates are included. Sums of 900
    // for group 2 and 200 each for groups 5 and 3 come out as 2, 3, 5.
    static const QString sql = QStringLiteral(R"(
Select G.GrpCode, G.GrpTitle, Sum(T.TransAmount) As TransAmount
  From "Groups" G
 Inner Join Transactions T On T.GrpCode = G.GrpCode
 Where T.TransDate Between :DateFrom And :DateTo
   And G.GrpType = :GrpType
 Group By G.GrpCode, G.GrpTitle
 Order By TransAmount Desc, G.GrpCode)");
    QSqlQuery query = db.exec(sql, QVariantMap{{QStringLiteral(":DateFrom"), dateFrom},
                                               {QStringLiteral(":DateTo"), dateTo},
                                               {QStringLiteral(":GrpType"), chartKindCode(kind)}});
    QList<GroupSum> groups;
    while (query.next())
        groups.append({sqlValueText(query.value(0)), query.value(1).toString(), query.value(2).toDouble()});
    return groups;
}

} // namespace ChartSeries
