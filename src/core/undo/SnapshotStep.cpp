/*
 * Replaces the rows of the open database with those of a whole-file copy, read through a second
 * SQLite schema. The copy is attached under one fixed name outside any transaction, putBack()
 * reads it inside one, and detach() follows when that transaction is over. checkCopy() attaches,
 * reads and detaches, so a caller learns beforehand whether the copy can be used.
 */
#include "core/undo/SnapshotStep.h"

#include "core/WriteRefused.h"
#include "core/backup/BalanceTotalsSuspension.h"
#include "core/backup/StatementWriter.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "db/UndoJournal.h"

#include <QFile>
#include <QSqlQuery>
#include <QStringList>

namespace {

const QString Source = QStringLiteral("kvrUndoSource");

QString identifier(const QString &name)
{
    return u'"' + QString(name).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

// Names come back already quoted for use in SQL. A table the schema lacks gives an empty list, not
// an error.
QStringList columnsOf(Database &db, const QString &schema, const QString &table)
{
    QStringList columns;
    QSqlQuery query = db.exec(QStringLiteral("SELECT name FROM pragma_table_info(?, ?)"), {table, schema});
    while (query.next())
        columns << identifier(query.value(0).toString());
    return columns;
}

// wr is 1 for a WITHOUT ROWID table, which has no rowid to select or insert.
bool hasRowid(Database &db, const QString &table)
{
    QSqlQuery query =
        db.exec(QStringLiteral("SELECT wr FROM pragma_table_list(?) WHERE schema = 'main'"), {table});
    return query.next() && query.value(0).toInt() == 0;
}

} // namespace

void SnapshotStep::record(Database &db, const QString &stepName, const QString &snapshotPath, qint64 rows)
{
    UndoJournal::addSnapshotStep(db, stepName, snapshotPath, rows);
    UndoJournal::ensureTriggers(db);
}

void SnapshotStep::attach(Database &db, const QString &copyPath)
{
    // SQLite's ATTACH can create a file that isn't there, so a missing copy has to be caught
    // first.
    if (!QFile::exists(copyPath))
        throw WriteRefused(ValidationResult::failure(QString(), CopyMissingMessage));
    try {
        db.exec(QStringLiteral("ATTACH DATABASE ? AS %1").arg(Source), {copyPath});
    } catch (const DbError &error) {
        // A file that is no longer a copy of the data ("file is not a database") is as good as gone.
        if (error.cause() != DbError::Cause::Other)
            throw;
        throw WriteRefused(ValidationResult::failure(QString(), CopyMissingMessage));
    }
}

void SnapshotStep::detach(Database &db)
{
    db.exec(QStringLiteral("DETACH DATABASE %1").arg(Source));
}

void SnapshotStep::checkCopy(Database &db, const QString &copyPath)
{
    attach(db, copyPath);
    // The failure is kept in a flag so that detach() runs before the refusal is thrown; otherwise
    // the name would stay taken for the next attach().
    bool readable = true;
    try {
        db.exec(QStringLiteral("SELECT count(*) FROM %1.sqlite_master").arg(Source));
    } catch (const DbError &) {
        readable = false;
    }
    detach(db);
    if (!readable)
        throw WriteRefused(ValidationResult::failure(QString(), CopyMissingMessage));
}

void SnapshotStep::putBack(Database &db)
{
    // Row by row through the triggers would be a journal as large as the data, and the totals
    // are quicker built once.
    UndoJournal::dropTriggers(db);
    BalanceTotalsSuspension::suspend(db);
    for (const QString &table : StatementWriter::backedUpTables(db)) {
        if (UndoJournal::isUnrecorded(table))
            continue;
        // Comes before the column check, so a table the copy doesn't have ends up empty.
        db.exec(QStringLiteral("DELETE FROM main.%1").arg(identifier(table)));
        const QStringList present = columnsOf(db, Source, table);
        QStringList columns = columnsOf(db, QStringLiteral("main"), table);
        // Only columns on both sides are copied: with a, b, c here and a, b in the copy, c is left
        // to its default.
        columns.removeIf([&present](const QString &column) { return !present.contains(column); });
        if (columns.isEmpty())
            continue;
        if (hasRowid(db, table))
            columns.prepend(QStringLiteral("rowid"));
        const QString list = columns.join(u',');
        // For a table T with columns a and b this selects rowid, "a", "b" into the same list, so
        // values can't shift between columns.
        db.exec(QStringLiteral("INSERT INTO main.%1 (%2) SELECT %2 FROM %3.%1")
                    .arg(identifier(table), list, Source));
    }
    // Waits until the loop has filled the tables, since the totals are built from their rows.
    BalanceTotalsSuspension::rebuild(db);
    UndoJournal::ensureTriggers(db);
}
