/*
 * Records row changes through SQL triggers and groups them into named steps. A trigger appends to
 * the log the SQL statement that reverses the change, under a rising SeqNo, so a range of
 * statements restores the old data when run from its highest number down. SealedSeq is the last
 * number already given to a step; closeStep() turns what lies after it into the next one. A
 * snapshot step names a file instead and owns no statements. The journal's tables must exist
 * before the triggers fire, and ensureTriggers() has to run again whenever tables or columns
 * change.
 */
#include "db/UndoJournal.h"

#include "db/Database.h"
#include "db/DerivedTables.h"

#include <QDateTime>
#include <QHash>
#include <QSqlQuery>
#include <QStringList>

namespace {

// Quotes a name for SQL; a quote inside it is doubled, so a"b becomes "a""b".
QString identifier(const QString &name)
{
    return u'"' + QString(name).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

// A table's columns as its triggers write them. A rowid table is keyed by its rowid, which also
// stands for an INTEGER PRIMARY KEY column; a table without rowid by its primary key.
struct RecordedTable
{
    QString name;
    QStringList columns;    // without the rowid's alias
    QStringList keyColumns; // empty: the rowid
};

// SQLite's own tables take no triggers, and a trigger on the journal's tables would log the
// journal's own writes.
bool isRecorded(const QString &table)
{
    return !table.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive) &&
           !DerivedTables::isDerived(table) && !UndoJournal::isJournalTable(table) &&
           !UndoJournal::isUnrecorded(table);
}

QList<RecordedTable> recordedTables(Database &db)
{
    // One statement for every table's columns: opening a file stays as quick as it was.
    QSqlQuery query = db.exec(QStringLiteral(
        "SELECT m.name, l.wr, p.name, p.type, p.pk, (SELECT count(*) FROM pragma_table_info(m.name) q "
        "WHERE q.pk > 0) FROM main.sqlite_master m JOIN pragma_table_list(m.name) l ON l.schema = 'main' "
        "JOIN pragma_table_info(m.name) p WHERE m.type = 'table' ORDER BY m.rowid, p.cid"));
    // The rows come ordered by table and then by column, so a table's columns are adjacent and
    // comparing with the last entry is enough to start a new one.
    QList<RecordedTable> tables;
    while (query.next()) {
        const QString table = query.value(0).toString();
        if (!isRecorded(table))
            continue;
        if (tables.isEmpty() || tables.last().name != table)
            tables.append({table, {}, {}});
        RecordedTable &recorded = tables.last();
        const bool withoutRowid = query.value(1).toInt() == 1;
        const QString column = query.value(2).toString();
        const int keyPart = query.value(4).toInt();
        // SQLite makes a column the rowid itself only when it is the sole key column and its type
        // is exactly INTEGER; the count in the last field rules out the first column of a
        // composite key.
        const bool rowidAlias =
            !withoutRowid && keyPart == 1 && query.value(5).toInt() == 1 &&
            query.value(3).toString().compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0;
        if (rowidAlias)
            continue;
        recorded.columns << column;
        if (withoutRowid && keyPart > 0)
            recorded.keyColumns << column;
    }
    return tables;
}

// The WHERE clause, as SQL text the trigger builds, that finds the row of `row` (NEW or OLD).
QString keyText(const RecordedTable &table, const QString &row)
{
    // The result is an SQL expression, not a finished clause: for keys A and B it is ' WHERE "A"='
    // || quote(NEW."A") || ' AND "B"=' || quote(NEW."B"), which the trigger evaluates for its row.
    if (table.keyColumns.isEmpty())
        return QStringLiteral("' WHERE rowid=' || %1.rowid").arg(row);
    QStringList parts;
    for (const QString &column : table.keyColumns)
        parts << QStringLiteral("'%1%2=' || quote(%3.%2)")
                     .arg(parts.isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND "),
                          identifier(column), row);
    return parts.join(QStringLiteral(" || "));
}

QString logStatement(const QString &text)
{
    return QStringLiteral("INSERT INTO %1 (Sql) VALUES (%2);\n").arg(UndoJournal::LogTable, text);
}

// An insert is reversed by deleting the row under its new key: a row added to T with rowid 7 logs
// DELETE FROM "T" WHERE rowid=7.
QString insertTrigger(const RecordedTable &table)
{
    return QStringLiteral("CREATE TRIGGER %1 AFTER INSERT ON %2 BEGIN\n%3END")
        .arg(identifier(UndoJournal::TriggerPrefix + QStringLiteral("Insert_") + table.name),
             identifier(table.name),
             logStatement(QStringLiteral("'DELETE FROM %1' || %2")
                              .arg(identifier(table.name), keyText(table, QStringLiteral("NEW")))));
}

// A delete is reversed by inserting the whole old row. The rowid is written out so that the row
// returns under its former number, and quote() turns each value into a literal, including NULL,
// blobs and text with apostrophes.
QString deleteTrigger(const RecordedTable &table)
{
    QStringList names;
    QStringList values;
    if (table.keyColumns.isEmpty()) {
        names << QStringLiteral("rowid");
        values << QStringLiteral("OLD.rowid");
    }
    for (const QString &column : table.columns) {
        names << identifier(column);
        values << QStringLiteral("quote(OLD.%1)").arg(identifier(column));
    }
    return QStringLiteral("CREATE TRIGGER %1 AFTER DELETE ON %2 BEGIN\n%3END")
        .arg(identifier(UndoJournal::TriggerPrefix + QStringLiteral("Delete_") + table.name),
             identifier(table.name),
             logStatement(QStringLiteral("'INSERT INTO %1 (%2) VALUES (' || %3 || ')'")
                              .arg(identifier(table.name), names.join(u','),
                                   values.join(QStringLiteral(" || ',' || ")))));
}

// Only the columns that changed: the journal of an edit stays the size of the edit.
QString updateTrigger(const RecordedTable &table)
{
    // IS NOT compares NULL as a value, where <> would miss a change to or from NULL. The WHEN
    // clause made of these tests also keeps an update that changes nothing from logging an empty
    // SET list.
    QStringList changed;
    QStringList assignments;
    if (table.keyColumns.isEmpty()) {
        changed << QStringLiteral("OLD.rowid IS NOT NEW.rowid");
        assignments << QStringLiteral(
            "CASE WHEN OLD.rowid IS NOT NEW.rowid THEN ',rowid=' || OLD.rowid ELSE '' END");
    }
    for (const QString &column : table.columns) {
        const QString quoted = identifier(column);
        changed << QStringLiteral("OLD.%1 IS NOT NEW.%1").arg(quoted);
        assignments << QStringLiteral(
                           "CASE WHEN OLD.%1 IS NOT NEW.%1 THEN ',%1=' || quote(OLD.%1) ELSE '' END")
                           .arg(quoted);
    }
    // Each changed column adds its old value with a comma in front, and substr() cuts the first
    // comma. The row is sought by its NEW key, the one it has after the update: changing rowid 5
    // to 8 logs UPDATE "T" SET rowid=5 WHERE rowid=8.
    return QStringLiteral("CREATE TRIGGER %1 AFTER UPDATE ON %2 WHEN %3 BEGIN\n%4END")
        .arg(identifier(UndoJournal::TriggerPrefix + QStringLiteral("Update_") + table.name),
             identifier(table.name), changed.join(QStringLiteral(" OR ")),
             logStatement(QStringLiteral("'UPDATE %1 SET ' || substr(%2, 2) || %3")
                              .arg(identifier(table.name), assignments.join(QStringLiteral(" || ")),
                                   keyText(table, QStringLiteral("NEW")))));
}

// Gives the name without its quotes, as sqlite_master stores it, so that ensureTriggers() can
// match the two sides.
QString triggerName(const QString &statement)
{
    // "CREATE TRIGGER "name" ..."
    const qsizetype start = statement.indexOf(u'"') + 1;
    return statement.mid(start, statement.indexOf(u'"', start) - start);
}

qint64 number(QSqlQuery query)
{
    return query.next() ? query.value(0).toLongLong() : 0;
}

// Deletes the steps that meet the condition together with their logged statements. The ranges are
// read first, because they are lost once the step rows go. Files named by a step are not touched
// here.
void forgetSteps(Database &db, const QString &condition, const QVariantList &params)
{
    QSqlQuery ranges = db.exec(
        QStringLiteral("SELECT FirstSeq, LastSeq FROM %1 WHERE %2").arg(UndoJournal::StepsTable, condition),
        params);
    QList<std::pair<qint64, qint64>> found;
    while (ranges.next())
        found.append({ranges.value(0).toLongLong(), ranges.value(1).toLongLong()});
    if (found.isEmpty())
        return;
    for (const auto &[first, last] : found)
        db.exec(QStringLiteral("DELETE FROM %1 WHERE SeqNo BETWEEN ? AND ?").arg(UndoJournal::LogTable),
                {first, last});
    db.exec(QStringLiteral("DELETE FROM %1 WHERE %2").arg(UndoJournal::StepsTable, condition), params);
}

} // namespace

// Tables and triggers of the journal share one prefix, so a table whose name starts with it is
// never recorded.
bool UndoJournal::isJournalTable(const QString &table)
{
    return table.startsWith(TriggerPrefix, Qt::CaseInsensitive);
}

bool UndoJournal::isUnrecorded(const QString &table)
{
    return UnrecordedTables.contains(table, Qt::CaseInsensitive);
}

// StepId is AUTOINCREMENT, so the id of a forgotten step is not given again. SeqNo is not: it goes
// on from the highest number left in the log, and clear() depends on that.
void UndoJournal::createTables(Database &db)
{
    db.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (SeqNo INTEGER PRIMARY KEY, Sql TEXT NOT NULL)")
                .arg(LogTable));
    db.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (StepId INTEGER PRIMARY KEY AUTOINCREMENT, "
                           "StepTime TEXT NOT NULL, Name TEXT NOT NULL, FirstSeq INTEGER NOT NULL, "
                           "LastSeq INTEGER NOT NULL, RowsChanged INTEGER NOT NULL, "
                           "Undone INTEGER NOT NULL DEFAULT 0, Kind TEXT, SnapshotPath TEXT, RedoPath TEXT)")
                .arg(StepsTable));
    db.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (SealedSeq INTEGER NOT NULL)").arg(StateTable));
    db.exec(QStringLiteral("INSERT INTO %1 (SealedSeq) SELECT coalesce(max(SeqNo), 0) FROM %2 "
                           "WHERE NOT EXISTS (SELECT 1 FROM %1)")
                .arg(StateTable, LogTable));
}

// A file with only one or two of the three tables counts as having no journal.
bool UndoJournal::present(Database &db)
{
    return number(db.exec(QStringLiteral("SELECT count(*) FROM main.sqlite_master WHERE type = 'table' AND "
                                         "name IN (?, ?, ?)"),
                          {LogTable, StepsTable, StateTable})) == 3;
}

// Compares the triggers the present tables need with the text sqlite_master keeps of those in the
// file. A new column changes the generated text, so the old trigger is replaced; one whose table
// is no longer recorded is dropped.
void UndoJournal::ensureTriggers(Database &db)
{
    QHash<QString, QString> wanted;
    for (const RecordedTable &table : recordedTables(db)) {
        for (const QString &statement : {insertTrigger(table), updateTrigger(table), deleteTrigger(table)})
            wanted.insert(triggerName(statement), statement);
    }
    QHash<QString, QString> found;
    QSqlQuery query =
        db.exec(QStringLiteral("SELECT name, sql FROM main.sqlite_master WHERE type = 'trigger' AND "
                               "substr(name, 1, ?) = ?"),
                {TriggerPrefix.size(), TriggerPrefix});
    while (query.next())
        found.insert(query.value(0).toString(), query.value(1).toString());
    // Drops are listed before creates, since a changed trigger needs its name free again. When all
    // texts match, nothing is written.
    QStringList changes;
    for (auto it = found.cbegin(); it != found.cend(); ++it) {
        if (wanted.value(it.key()) != it.value())
            changes << QStringLiteral("DROP TRIGGER main.") + identifier(it.key());
    }
    for (auto it = wanted.cbegin(); it != wanted.cend(); ++it) {
        if (found.value(it.key()) != it.value())
            changes << it.value();
    }
    if (changes.isEmpty())
        return;
    DbTransaction transaction(db, DbTransaction::Mode::JoinOpen);
    for (const QString &statement : changes)
        db.exec(statement);
    transaction.commit();
}

void UndoJournal::dropTriggers(Database &db)
{
    // The names are collected first, so the schema does not change while the query is still
    // reading it.
    QStringList names;
    QSqlQuery query = db.exec(QStringLiteral("SELECT name FROM main.sqlite_master WHERE type = 'trigger' AND "
                                             "substr(name, 1, ?) = ?"),
                              {TriggerPrefix.size(), TriggerPrefix});
    while (query.next())
        names << query.value(0).toString();
    for (const QString &name : names)
        db.exec(QStringLiteral("DROP TRIGGER main.") + identifier(name));
}

namespace {

QDateTime systemTime()
{
    return QDateTime::currentDateTimeUtc();
}

UndoJournal::Clock stepClock = &systemTime;

// What the undone steps would bring back no longer fits once something new is written.
void forgetRedoSide(Database &db)
{
    forgetSteps(db, QStringLiteral("Undone = 1"), {});
}

// A new step: the undone ones go, then the step, then the steps too old to keep.
qint64 addStep(Database &db, const QVariantList &values)
{
    // The order of `values` must follow the columns after StepTime: name, first and last number,
    // rows, kind, snapshot path.
    forgetRedoSide(db);
    const QDateTime now = stepClock().toUTC();
    QVariantList row{now.toString(Qt::ISODate)};
    row += values;
    QSqlQuery step =
        db.exec(QStringLiteral("INSERT INTO %1 (StepTime, Name, FirstSeq, LastSeq, RowsChanged, Kind, "
                               "SnapshotPath) VALUES (?, ?, ?, ?, ?, ?, ?)")
                    .arg(UndoJournal::StepsTable),
                row);
    const qint64 id = step.lastInsertId().toLongLong();
    // A step goes only when it is both older than KeptDays and outside the newest KeptSteps. Times
    // can be compared as text because they are all UTC in the same ISO format.
    forgetSteps(
        db,
        QStringLiteral("StepTime < ? AND StepId NOT IN (SELECT StepId FROM %1 ORDER BY StepId DESC LIMIT %2)")
            .arg(UndoJournal::StepsTable)
            .arg(UndoJournal::KeptSteps),
        {now.addDays(-UndoJournal::KeptDays).toString(Qt::ISODate)});
    return id;
}

} // namespace

// A null clock brings the system time back.
void UndoJournal::setClock(Clock clock)
{
    stepClock = clock ? clock : &systemTime;
}

namespace {

// Joins the statements after `sealed` to the newest step when it is a done one of statements
// and no statement of another step lies between its last and them (the undone steps, whose
// statements would, go first, as for a new step: what they would bring back was not written on
// the upkeep's data); its id, or 0 when there is none such.
qint64 joinNewest(Database &db, qint64 sealed, qint64 last)
{
    forgetRedoSide(db);
    // The newest step is picked before its kind is tested; with the test inside, a snapshot step
    // would be skipped and the statements joined to an older step behind it.
    QSqlQuery newest = db.exec(
        QStringLiteral(
            "SELECT s.StepId FROM (SELECT StepId, Kind, LastSeq FROM %1 ORDER BY StepId DESC LIMIT 1) s "
            "WHERE s.Kind IS NULL AND NOT EXISTS (SELECT 1 FROM %2 WHERE SeqNo > s.LastSeq AND "
            "SeqNo <= ?)")
            .arg(UndoJournal::StepsTable, UndoJournal::LogTable),
        {sealed});
    if (!newest.next())
        return 0;
    const qint64 id = newest.value(0).toLongLong();
    newest.finish();
    // With sealed 40 and last 43, the step now ends at 43 and counts 3 more rows. SealedSeq must
    // follow, or the next closeStep() would take the same statements again.
    db.exec(QStringLiteral("UPDATE %1 SET LastSeq = ?, RowsChanged = RowsChanged + ? WHERE StepId = ?")
                .arg(UndoJournal::StepsTable),
            {last, last - sealed, id});
    db.exec(QStringLiteral("UPDATE %1 SET SealedSeq = ?").arg(UndoJournal::StateTable), {last});
    return id;
}

} // namespace

// Returns the id of the step made or extended, or 0 when there is none. It opens no transaction,
// so its writes stand or fall together only inside one of the caller's.
qint64 UndoJournal::closeStep(Database &db, const QString &stepName, StepKind kind)
{
    QSqlQuery state = db.exec(
        QStringLiteral("SELECT (SELECT max(SeqNo) FROM %1), SealedSeq FROM %2").arg(LogTable, StateTable));
    // The maximum is NULL while the log is empty.
    if (!state.next() || state.value(0).isNull())
        return 0;
    const qint64 last = state.value(0).toLongLong();
    const qint64 sealed = state.value(1).toLongLong();
    state.finish();
    if (last <= sealed)
        return 0;
    // The changes stay in the data but cannot be undone: their statements go, and SealedSeq stays
    // where it was.
    if (kind == StepKind::Unrecorded) {
        db.exec(QStringLiteral("DELETE FROM %1 WHERE SeqNo > ?").arg(LogTable), {sealed});
        return 0;
    }
    // Without a step to join, housekeeping falls through and gets a step of its own.
    if (kind == StepKind::Housekeeping) {
        if (const qint64 joined = joinNewest(db, sealed, last))
            return joined;
    }
    db.exec(QStringLiteral("UPDATE %1 SET SealedSeq = ?").arg(StateTable), {last});
    // With sealed 40 and last 43, the step covers 41 to 43 and counts 3 rows, one for each logged
    // statement.
    return addStep(db, {stepName.isEmpty() ? GenericStepName : stepName, sealed + 1, last, last - sealed,
                        QVariant(), QVariant()});
}

qint64 UndoJournal::addSnapshotStep(Database &db, const QString &stepName, const QString &snapshotPath,
                                    qint64 rows)
{
    // Whatever the transaction recorded before is a step of its own, older than this one.
    closeStep(db, {}, StepKind::User);
    // The range 1 to 0 is empty: BETWEEN 1 AND 0 matches nothing, so forgetting this step deletes
    // no statements of others.
    return addStep(db, {stepName, 1, 0, rows, SnapshotKind, snapshotPath});
}

// Lists the paths the remaining steps name, without looking at the disk. Files of steps already
// forgotten no longer appear, and after clear() the list is empty.
QStringList UndoJournal::snapshotFiles(Database &db)
{
    QStringList files;
    QSqlQuery query =
        db.exec(QStringLiteral("SELECT SnapshotPath, RedoPath FROM %1 WHERE Kind = ?").arg(StepsTable),
                {SnapshotKind});
    while (query.next()) {
        for (int i = 0; i < 2; ++i) {
            if (!query.value(i).toString().isEmpty())
                files << query.value(i).toString();
        }
    }
    return files;
}

void UndoJournal::clear(Database &db)
{
    db.exec(QStringLiteral("DELETE FROM %1").arg(LogTable));
    db.exec(QStringLiteral("DELETE FROM %1").arg(StepsTable));
    // Numbering restarts at 1 in an emptied log, so the mark has to go back too. Left at 43, it
    // would make closeStep() take statements 1 to 43 for sealed and return 0.
    db.exec(QStringLiteral("UPDATE %1 SET SealedSeq = 0").arg(StateTable));
}
