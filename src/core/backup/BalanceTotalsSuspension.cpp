#include "core/backup/BalanceTotalsSuspension.h"

#include "core/BalanceMonthTotals.h"
#include "db/Database.h"

#include <QSqlQuery>

void BalanceTotalsSuspension::suspend(Database &db)
{
    for (const QString &trigger : BalanceMonthTotals::triggerNames())
        db.exec(QStringLiteral("DROP TRIGGER IF EXISTS main.\"%1\"").arg(trigger));
}

void BalanceTotalsSuspension::rebuild(Database &db)
{
    // A file that has never had a balance read keeps no totals yet; the first balance builds them.
    bool kept = false;
    {
        // Finished before the build: a statement still open would keep the table from being dropped.
        QSqlQuery query = db.exec(
            QStringLiteral("SELECT Count(*) FROM main.sqlite_master WHERE type = 'table' AND name = ?"),
            {BalanceMonthTotals::TableName});
        kept = query.next() && query.value(0).toInt() > 0;
    }
    if (kept)
        BalanceMonthTotals::rebuild(db);
}
