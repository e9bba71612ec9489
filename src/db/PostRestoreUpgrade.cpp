/*
 * Fills gaps in restored data with steps that leave existing rows alone, so that a second run
 * changes nothing; the schema upgrade also uses the tag and rial steps on their own.
 */
#include "db/PostRestoreUpgrade.h"

#include "db/Database.h"

namespace {
qint64 countRows(Database &db, const QString &sql)
{
    QSqlQuery query = db.exec(sql);
    return query.next() ? query.value(0).toLongLong() : 0;
}
} // namespace

void addDefaultTags(Database &db)
{
    // A single tag of any kind is enough to skip this, which also keeps the fixed ids 1 to 5 from
    // colliding.
    if (countRows(db, QStringLiteral("SELECT Count(*) FROM Tags")) != 0)
        return;
    const QString insert = QStringLiteral("INSERT INTO Tags (TagId, TagTitle, TagIcon) VALUES (?, ?, ?)");
    db.exec(insert, {1, QStringLiteral("گروه سياه"), 0});
    db.exec(insert, {2, QStringLiteral("گروه آبي"), 1});
    db.exec(insert, {3, QStringLiteral("گروه سبز"), 2});
    db.exec(insert, {4, QStringLiteral("گروه قرمز"), 3});
    db.exec(insert, {5, QStringLiteral("گروه زرد"), 4});
}

void addRialUnit(Database &db)
{
    // OR IGNORE relies on UnitId being the primary key.
    db.exec(
        QStringLiteral("INSERT OR IGNORE INTO Units (UnitId, Name, Symbol, Decimals) VALUES (0, ?, ?, 0)"),
        {QStringLiteral("ریال"), QStringLiteral("ریال")});
}

void postRestoreUpgrade(Database &db)
{
    addDefaultTags(db);
    addRialUnit(db);
    if (countRows(db, QStringLiteral("SELECT Count(*) FROM Payees WHERE AccType IS NULL")) != 0)
        db.exec(QStringLiteral("UPDATE Payees SET AccType = '0' WHERE AccType IS NULL"));
}
