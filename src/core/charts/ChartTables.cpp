/*
 * Turns the series of each chart into a ChartTable of texts, one row per item and in the order
 * given. Amounts go through plain(), while codes, names and dates are copied as they are. Heads
 * and row fields are matched by position alone, so a column added or moved in one must be added or
 * moved in the other.
 */
#include "core/charts/ChartTables.h"

#include "db/DataHelpers.h"

#include <QVariant>

namespace ChartTables {

namespace {

// Whole rials without grouping or exponent, as kelvaro-cli prints every amount.
QString plain(double amount)
{
    return sqlValueText(QVariant(amount));
}

} // namespace

ChartTable incomeExpense(const QList<IncomeExpenseMonth> &months)
{
    ChartTable table{
        {QStringLiteral("ماه"), QStringLiteral("نام ماه"), QStringLiteral("هزینه"), QStringLiteral("درآمد")},
        {}};
    for (const IncomeExpenseMonth &month : months)
        table.rows.append(
            {QString::number(month.monthNo), month.monthName, plain(month.expense), plain(month.income)});
    return table;
}

ChartTable monthly(const QList<MonthSum> &months)
{
    // monthlySums() leaves out months without transactions, so a row's position is not its month
    // number; the first column carries it.
    ChartTable table{{QStringLiteral("ماه"), QStringLiteral("نام ماه"), QStringLiteral("مبلغ")}, {}};
    for (const MonthSum &month : months)
        table.rows.append({QString::number(month.monthNo), month.monthName, plain(month.transAmount)});
    return table;
}

ChartTable groups(const QList<GroupSum> &groups)
{
    ChartTable table{{QStringLiteral("کد گروه"), QStringLiteral("عنوان گروه"), QStringLiteral("مبلغ")}, {}};
    for (const GroupSum &group : groups)
        table.rows.append({group.grpCode, group.grpTitle, plain(group.transAmount)});
    return table;
}

ChartTable account(const QList<AccountPoint> &points, bool withBalance)
{
    ChartTable table{{QStringLiteral("شماره تراکنش"), QStringLiteral("تاریخ"), QStringLiteral("پرداخت"),
                      QStringLiteral("دریافت")},
                     {}};
    // The balance head and the balance field below depend on the same flag, which keeps the rows
    // as wide as the heads: five columns with it, four without.
    if (withBalance)
        table.heads.append(QStringLiteral("مانده"));
    for (const AccountPoint &point : points) {
        QStringList row{QString::number(point.transId), point.transDate, plain(point.paid),
                        plain(point.received)};
        if (withBalance)
            row.append(plain(point.balance));
        table.rows.append(row);
    }
    return table;
}

} // namespace ChartTables
