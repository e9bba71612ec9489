/*
 * Builds the note under a chart by counting, among the rows the chart sums, the amounts that
 * needed a price and had one, and those that had none. Both public functions supply only a FROM
 * and WHERE with its values; noteOver() puts the counting in front and hands the two counts to
 * RialAmount::note(). These conditions must stay equal to those of the chart's own query, or the
 * note would describe other rows.
 */
#include "core/charts/ChartPricesNote.h"

#include "calendar/SolarHijriCalendar.h"
#include "core/transactions/TransactionType.h"
#include "core/units/RialAmount.h"
#include "db/Database.h"

#include <QSqlQuery>

namespace ChartSeries {

namespace {

// rows: the FROM and WHERE of the chart's own statement, over Transactions T.
QString noteOver(Database &db, const QString &rows, const QVariantMap &values)
{
    if (!RialAmount::anyAccountInAUnit(db))
        return {};
    // The alias T is built into both SQL fragments, so `rows` must name Transactions T.
    const QString priced = RialAmount::pricedSql(QStringLiteral("T"));
    // A condition is 1 or 0 in SQLite, so Total() counts the rows where it holds; over no rows it
    // gives 0.0, where Sum() would give NULL.
    QSqlQuery query = db.exec(QStringLiteral("Select Total(%1 And %2 Is Not Null), Total(%1 And %2 Is Null) ")
                                      .arg(priced, RialAmount::sql(QStringLiteral("T"))) +
                                  rows,
                              values);
    if (!query.next())
        return {};
    return RialAmount::note(qint64(query.value(0).toDouble()), qint64(query.value(1).toDouble()));
}

} // namespace

QString incomeExpenseNote(Database &db, int year)
{
    // Dates compare as text, so the year needs four digits: 987 becomes "0987".
    const QString yearText = QString::number(year).rightJustified(4, u'0');
    return noteOver(db,
                    QStringLiteral("From Transactions T Where T.TransType In (:Expense, :Income) "
                                   "And T.TransDate Between :DateFrom And :DateTo And T.GrpCode <> ''"),
                    {{QStringLiteral(":Expense"), TransactionTypeCode::stored(TransactionType::Payment)},
                     {QStringLiteral(":Income"), TransactionTypeCode::stored(TransactionType::Receipt)},
                     {QStringLiteral(":DateFrom"), yearText + QStringLiteral("/01/01")},
                     {QStringLiteral(":DateTo"),
                      yearText + QStringLiteral("/12/") + QString::number(daysInMonth(year, 12, true))}});
}

QString groupSumsNote(Database &db, ChartKind kind, const QString &dateFrom, const QString &dateTo)
{
    return noteOver(
        db,
        QStringLiteral(R"(From "Groups" G Inner Join Transactions T On T.GrpCode = G.GrpCode )"
                       "Where T.TransDate Between :DateFrom And :DateTo And G.GrpType = :GrpType"),
        {{QStringLiteral(":DateFrom"), dateFrom},
         {QStringLiteral(":DateTo"), dateTo},
         {QStringLiteral(":GrpType"), chartKindCode(kind)}});
}

} // namespace ChartSeries
