#include "core/overview/Overview.h"

#include "core/budget/BudgetPeriod.h"
#include "core/budget/BudgetYears.h"
#include "core/reference/Groups.h"
#include "core/transactions/TransactionType.h"
#include "db/DataHelpers.h"
#include "db/Database.h"

#include <QHash>
#include <QSet>
#include <QSqlQuery>

#include <algorithm>

namespace Overview {

namespace {

// Opening balances are receipts and payments only in form: they bring in what an account held
// before the file, not the month's income or spending.
const QString NotOpening = QStringLiteral(" And TransId Not In (Select TransId From PayeeTrans)");

double typeSum(Database &db, TransactionType type, const QString &from, const QString &to)
{
    return selectScalar(db, QStringLiteral("Transactions"), QStringLiteral("Total(TransAmount)"),
                        QStringLiteral("TransDate Between ? And ? And TransType = ?") + NotOpening,
                        {from, to, TransactionTypeCode::stored(type)})
        .toDouble();
}

// Each top expense group's spending over the range with that of its sub-groups, counted as the
// budget window counts a group's use: every transaction of the group, whatever its type.
QHash<QString, double> spendingByTopGroup(Database &db, const QString &from, const QString &to)
{
    QHash<QString, QString> parents;
    for (const Groups::GroupRow &group : Groups::listGroups(db, Groups::ExpenseType))
        parents.insert(group.grpCode, group.parent);
    QHash<QString, double> spending;
    QSqlQuery query = db.exec(QStringLiteral("Select GrpCode, Sum(TransAmount) From Transactions "
                                             "Where TransDate Between ? And ? And GrpCode Is Not Null") +
                                  NotOpening + QStringLiteral(" Group By GrpCode"),
                              {from, to});
    while (query.next()) {
        QString code = query.value(0).toString();
        if (!parents.contains(code))
            continue;
        // A damaged tree whose parents form a loop must not keep the walk going.
        QSet<QString> visited{code};
        while (parents.contains(parents.value(code)) && !visited.contains(parents.value(code))) {
            code = parents.value(code);
            visited.insert(code);
        }
        spending[code] += query.value(1).toDouble();
    }
    return spending;
}

// The month's share of each line of the year's budget: its amount for the year over twelve.
QHash<QString, double> monthlyBudgets(Database &db, const QString &year)
{
    QHash<QString, double> budgets;
    const QString bgyId = BudgetYears::findYear(db, year);
    if (bgyId.isEmpty())
        return budgets;
    QSqlQuery query =
        db.exec(QStringLiteral("Select GrpId, BudgetType, BudgetValue From Budget Where bgyId = ?"), {bgyId});
    while (query.next()) {
        const auto yearly = BudgetPeriod::estimate(query.value(2).toDouble(), query.value(1).toString());
        if (yearly)
            budgets.insert(query.value(0).toString(), *yearly / 12);
    }
    return budgets;
}

} // namespace

OverviewMonth month(Database &db, const QString &date)
{
    OverviewMonth result;
    result.firstDay = date.left(8) + QStringLiteral("01");
    result.lastDay = date;
    result.income = typeSum(db, TransactionType::Receipt, result.firstDay, result.lastDay);
    result.expense = typeSum(db, TransactionType::Payment, result.firstDay, result.lastDay);

    const QHash<QString, double> budgets = monthlyBudgets(db, date.left(4));
    const QHash<QString, double> spending = spendingByTopGroup(db, result.firstDay, result.lastDay);
    for (auto it = spending.constBegin(); it != spending.constEnd(); ++it) {
        if (!(it.value() > 0))
            continue;
        OverviewSpending group;
        group.grpCode = it.key();
        group.title = Groups::groupTitle(db, it.key());
        group.used = it.value();
        const auto budget = budgets.constFind(it.key());
        if (budget != budgets.constEnd())
            group.budget = *budget;
        result.largestGroups << group;
    }
    std::sort(result.largestGroups.begin(), result.largestGroups.end(),
              [](const OverviewSpending &a, const OverviewSpending &b) {
                  if (a.used != b.used)
                      return a.used > b.used;
                  return a.grpCode.toLongLong() < b.grpCode.toLongLong();
              });
    if (result.largestGroups.size() > LargestGroups)
        result.largestGroups.resize(LargestGroups);
    return result;
}

} // namespace Overview
