#include "core/charts/MonthlySeries.h"

#include "calendar/SolarHijriCalendar.h"
#include "db/Database.h"

#include <QSqlQuery>

namespace ChartSeries {

QList<MonthSum> monthlySums(Database &db, ChartKind kind)
{
    // "GrpCode <> ''" also leaves out NULL, which fails every comparison.
    static const QString sql = QStringLiteral(R"(
Select substr(TransDate, 6, 2) As MonthText, Sum(TransAmount)
  From Transactions
 Where TransType = :TransType
   And GrpCode <> ''
 Group By MonthText
 Order By MonthText)");
    QSqlQuery query = db.exec(sql, QVariantMap{{QStringLiteral(":TransType"),
                                                TransactionTypeCode::stored(chartTransactionType(kind))}});
    QList<MonthSum> months;
    while (query.next()) {
        const int month = query.value(0).toString().toInt();
        if (month < 1 || month > 12)
            continue; // a stored text that is no date belongs to no month
        months.append({month, solarHijriMonthName(month), query.value(1).toDouble()});
    }
    return months;
}

} // namespace ChartSeries
