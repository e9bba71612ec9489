/*
 * Takes the title-key triggers out of the schema and hands their SQL to the caller, who gives the
 * same list back to rebuild() once the rows are written.
 */
#include "core/backup/TitleKeysSuspension.h"

#include "db/Database.h"
#include "db/DerivedTables.h"
#include "db/SearchKeySql.h"

#include <QSqlQuery>

QStringList TitleKeysSuspension::suspend(Database &db)
{
    QStringList names;
    QStringList statements;
    {
        QSqlQuery triggers = db.exec(
            QStringLiteral("SELECT name, sql FROM main.sqlite_master WHERE type = 'trigger' AND "
                           "tbl_name = 'Transactions' AND name LIKE 'kvrTitleKey%' AND sql IS NOT NULL"));
        while (triggers.next()) {
            names << triggers.value(0).toString();
            statements << triggers.value(1).toString();
        }
    }
    // The query is closed by the end of its block, so the schema is not being read while the drops
    // change it.
    for (const QString &name : std::as_const(names))
        db.exec(QStringLiteral("DROP TRIGGER main.\"%1\"").arg(name));
    return statements;
}

void TitleKeysSuspension::rebuild(Database &db, const QStringList &triggers)
{
    const QString table = DerivedTables::TransactionTitleKeys;
    // Emptying the table first removes the keys of transactions that are gone, so the insert
    // leaves one key for each present row.
    db.exec(QStringLiteral("DELETE FROM %1").arg(table));
    db.exec(QStringLiteral("INSERT INTO %1 (TransId, TitleKey) SELECT TransId, %2 FROM Transactions")
                .arg(table, SearchKeySql::foldedColumnOfMany(QStringLiteral("TransTitle"))));
    for (const QString &trigger : triggers)
        db.exec(trigger);
}
