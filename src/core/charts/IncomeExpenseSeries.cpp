#include "core/charts/IncomeExpenseSeries.h"

#include "calendar/SolarHijriCalendar.h"
#include "core/transactions/TransactionType.h"
#include "core/units/RialAmount.h"
#include "db/Database.h"

#include <QSqlQuery>

namespace ChartSeries {

namespace {

// One statement over the whole year instead of one per month and type: the months of a year
// cover the year from 01/01 to its last day, so the sums are the same. "GrpCode <> ''" also
// leaves out NULL, which fails every comparison. The sums are in rials: once any account counts
// in another unit, its amounts at their price on their day (RialAmount.h); a row without a price
// adds nothing.
const QString &monthSumsSql(bool priced)
{
    static const QString base = QStringLiteral(R"(
Select T.TransType, substr(T.TransDate, 6, 2) As MonthText, Sum(%1)
  From Transactions T
 Where T.TransType In (:Expense, :Income)
   And T.TransDate Between :DateFrom And :DateTo
   And T.GrpCode <> ''
 Group By T.TransType, MonthText)");
    static const QString rials = base.arg(QStringLiteral("T.TransAmount"));
    static const QString inUnits = base.arg(RialAmount::sql(QStringLiteral("T")));
    return priced ? inUnits : rials;
}

QString yearText(int year)
{
    return QString::number(year).rightJustified(4, u'0');
}

} // namespace

QList<IncomeExpenseMonth> incomeExpenseByMonth(Database &db, int year)
{
    QList<IncomeExpenseMonth> months;
    for (int month = 1; month <= 12; ++month)
        months.append({month, solarHijriMonthName(month), 0, 0});

    const QString dateFrom = yearText(year) + QStringLiteral("/01/01");
    const QString dateTo =
        yearText(year) + QStringLiteral("/12/") + QString::number(daysInMonth(year, 12, true));
    QSqlQuery query = db.exec(
        monthSumsSql(RialAmount::anyAccountInAUnit(db)),
        QVariantMap{{QStringLiteral(":Expense"), TransactionTypeCode::stored(TransactionType::Payment)},
                    {QStringLiteral(":Income"), TransactionTypeCode::stored(TransactionType::Receipt)},
                    {QStringLiteral(":DateFrom"), dateFrom},
                    {QStringLiteral(":DateTo"), dateTo}});
    while (query.next()) {
        const int month = query.value(1).toString().toInt();
        if (month < 1 || month > 12)
            continue; // a stored text that is no date belongs to no month
        IncomeExpenseMonth &row = months[month - 1];
        const double sum = query.value(2).toDouble();
        if (TransactionTypeCode::read(query.value(0)) == TransactionType::Payment)
            row.expense = sum;
        else
            row.income = sum;
    }
    return months;
}

bool isEmpty(const QList<IncomeExpenseMonth> &months)
{
    for (const IncomeExpenseMonth &month : months) {
        if (month.expense != 0 || month.income != 0)
            return false;
    }
    return true;
}

} // namespace ChartSeries
