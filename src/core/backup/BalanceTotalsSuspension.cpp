#include "core/backup/BalanceTotalsSuspension.h"

#include "core/BalanceMonthTotals.h"
#include "db/Database.h"

#include <QSqlQuery>
#include <QStringList>

void BalanceTotalsSuspension::suspend(Database &db)
{
    QStringList triggers;
    QSqlQuery query = db.exec(QStringLiteral(
        "SELECT name FROM temp.sqlite_master WHERE type = 'trigger' AND tbl_name = 'Transactions'"));
    while (query.next())
        triggers << query.value(0).toString();
    for (const QString &trigger : triggers)
        db.exec(QStringLiteral("DROP TRIGGER temp.\"%1\"").arg(trigger));
}

void BalanceTotalsSuspension::rebuild(Database &db)
{
    // With its triggers gone the totals no longer count as present, so this builds them anew.
    BalanceMonthTotals::ensure(db);
}
