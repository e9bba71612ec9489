#include "core/charts/GroupSeries.h"

#include "core/units/RialAmount.h"
#include "db/DataHelpers.h"
#include "db/Database.h"

#include <QSqlQuery>

namespace ChartSeries {

QList<GroupSum> groupSums(Database &db, ChartKind kind, const QString &dateFrom, const QString &dateTo)
{
    // In rials: once any account counts in another unit, its amounts at their price on their day
    // (RialAmount.h); a row without a price adds nothing.
    static const QString base = QStringLiteral(R"(
Select G.GrpCode, G.GrpTitle, Sum(%1) As TransAmount
  From "Groups" G
 Inner Join Transactions T On T.GrpCode = G.GrpCode
 Where T.TransDate Between :DateFrom And :DateTo
   And G.GrpType = :GrpType
 Group By G.GrpCode, G.GrpTitle
 Order By TransAmount Desc, G.GrpCode)");
    static const QString rials = base.arg(QStringLiteral("T.TransAmount"));
    static const QString priced = base.arg(RialAmount::sql(QStringLiteral("T")));
    const QString &sql = RialAmount::anyAccountInAUnit(db) ? priced : rials;
    QSqlQuery query = db.exec(sql, QVariantMap{{QStringLiteral(":DateFrom"), dateFrom},
                                               {QStringLiteral(":DateTo"), dateTo},
                                               {QStringLiteral(":GrpType"), chartKindCode(kind)}});
    QList<GroupSum> groups;
    while (query.next())
        groups.append({sqlValueText(query.value(0)), query.value(1).toString(), query.value(2).toDouble()});
    return groups;
}

} // namespace ChartSeries
