/*
 * Builds the budget of a year, one row per expense group. load() reads the lines and the spending
 * into hashes keyed by group code, joins them to the group list, and then has rollUp() add the
 * spending of sub-groups to the groups above them. pricesNote() stands apart: over the same days
 * it counts the rows picked by pricedSql() whose rial amount is known and those where it is null.
 */
#include "core/budget/BudgetSheet.h"

#include "core/GroupPath.h"
#include "core/reference/Groups.h"
#include "core/units/RialAmount.h"
#include "db/DataHelpers.h"
#include "db/Database.h"

#include <QSet>
#include <QSqlQuery>

namespace BudgetSheet {

namespace {

struct Line
{
    QString budgetType;
    double amount = 0;
};

QHash<QString, Line> linesOf(Database &db, const QString &bgyId)
{
    QHash<QString, Line> lines;
    QSqlQuery query = db.exec(
        QStringLiteral("Select GrpId, BudgetType, BudgetValue From Budget Where bgyId = ?"), {sqlId(bgyId)});
    while (query.next())
        lines.insert(query.value(0).toString(), {query.value(1).toString(), query.value(2).toDouble()});
    return lines;
}

// Adds each group's own spending to every group above it in the sheet.
void rollUp(QList<BudgetRow> &rows, const QHash<QString, QString> &parents)
{
    QHash<QString, qsizetype> indexOf;
    // Every total must start from the group's own spending before the walks begin; set inside the
    // second loop, it would overwrite what sub-groups had already added.
    for (qsizetype i = 0; i < rows.size(); ++i) {
        indexOf.insert(rows.at(i).grpCode, i);
        rows[i].usedWithSubgroups = rows.at(i).used.value_or(0);
    }
    // With A above B above C and own spending of 10, 20 and 30, C adds 30 to B and A, and B adds
    // 20 to A: A ends at 60 and B at 50. Only own spending travels up, so nothing is counted
    // twice.
    for (const BudgetRow &row : std::as_const(rows)) {
        const double used = row.used.value_or(0);
        // A damaged tree whose parents form a loop must not keep the walk going.
        QSet<QString> visited{row.grpCode};
        QString parent = parents.value(row.grpCode);
        // A parent that is not in the sheet ends the walk. If A and B name each other as parent, A
        // adds to B once and stops on meeting itself.
        while (indexOf.contains(parent) && !visited.contains(parent)) {
            visited.insert(parent);
            BudgetRow &above = rows[indexOf.value(parent)];
            above.hasSubgroups = true;
            above.usedWithSubgroups += used;
            parent = parents.value(parent);
        }
    }
}

} // namespace

QString firstDay(const QString &year)
{
    return year + QStringLiteral("/01/01");
}

QString lastDay(const QString &year)
{
    // The dates are compared as text, so day 30 closes the year whether its last month has 29 days
    // or 30.
    return year + QStringLiteral("/12/30");
}

QHash<QString, double> usedAmounts(Database &db, const QString &year)
{
    QHash<QString, double> used;
    const QString amount = RialAmount::anyAccountInAUnit(db) ? RialAmount::sql(QStringLiteral("T"))
                                                             : QStringLiteral("T.TransAmount");
    QSqlQuery query = db.exec(QStringLiteral("Select T.GrpCode, Sum(%1) From Transactions T "
                                             "Where T.TransDate Between ? And ? And T.GrpCode Is Not Null "
                                             "Group By T.GrpCode")
                                  .arg(amount),
                              {firstDay(year), lastDay(year)});
    while (query.next())
        used.insert(query.value(0).toString(), query.value(1).toDouble());
    return used;
}

QString pricesNote(Database &db, const QString &year)
{
    if (!RialAmount::anyAccountInAUnit(db))
        return {};
    const QString priced = RialAmount::pricedSql(QStringLiteral("T"));
    // A true condition counts as 1, so each Total() is a number of rows. Unlike Sum(), Total()
    // gives 0.0 and not null when there are no rows.
    QSqlQuery query = db.exec(
        QStringLiteral("Select Total(%1 And %2 Is Not Null), Total(%1 And %2 Is Null) From Transactions T "
                       "Where T.TransDate Between ? And ? And T.GrpCode Is Not Null")
            .arg(priced, RialAmount::sql(QStringLiteral("T"))),
        {firstDay(year), lastDay(year)});
    if (!query.next())
        return {};
    return RialAmount::note(qint64(query.value(0).toDouble()), qint64(query.value(1).toDouble()));
}

QList<BudgetRow> load(Database &db, const QString &bgyId, const QString &year)
{
    const QHash<QString, Line> lines = linesOf(db, bgyId);
    const QHash<QString, double> used = usedAmounts(db, year);
    QList<BudgetRow> rows;
    QHash<QString, QString> parents;
    for (const Groups::GroupRow &group : Groups::listGroups(db, Groups::ExpenseType)) {
        BudgetRow row;
        row.grpCode = group.grpCode;
        row.grpTitle = groupPath(db, group.grpCode);
        row.isSubgroup = group.parent != Groups::RootParent;
        const auto line = lines.constFind(group.grpCode);
        // A stored code outside 0 to 4 is treated as no line, and the row keeps its NoLine
        // defaults.
        if (line != lines.constEnd() && BudgetPeriod::isPeriod(line->budgetType))
            row.setLine(line->budgetType, line->amount);
        // used stays empty for a group without transactions, which keeps it apart from a group
        // whose amounts add up to 0.
        const auto spent = used.constFind(group.grpCode);
        if (spent != used.constEnd())
            row.used = *spent;
        parents.insert(group.grpCode, group.parent);
        rows << row;
    }
    rollUp(rows, parents);
    return rows;
}

} // namespace BudgetSheet
