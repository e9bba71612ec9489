#include "core/backup/DatabaseRestore.h"

#include "core/backup/BalanceTotalsSuspension.h"
#include "core/backup/RestoreCheck.h"
#include "core/backup/RestoreRefused.h"
#include "core/backup/RestoreRowCheck.h"
#include "core/backup/RestoreScript.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "db/PostRestoreUpgrade.h"
#include "db/TransactionIdSequence.h"
#include "db/UndoJournal.h"

#include <QHash>
#include <QSqlError>
#include <QSqlQuery>

#include <memory>

namespace {

// The one table whose duplicates the restore settles by keeping the later row: a budget year
// holds one line per group, and the later line is the one the user last wrote.
const QString LaterRowWinsTable = QStringLiteral("Budget");

bool holdsStartupPassword(const RestoreCatalog::Table *table)
{
    return DatabaseRestore::isStartupPasswordTable(table->name);
}

QString quoted(const QString &name)
{
    QString text = name;
    text.replace(u'"', QStringLiteral("\"\""));
    return u'"' + text + u'"';
}

struct UniqueIndex
{
    QString name;
    QStringList columns;
};

// The unique indexes made by CREATE UNIQUE INDEX (not the keys) of a table.
QList<UniqueIndex> uniqueIndexes(Database &db, const QString &table)
{
    QList<UniqueIndex> indexes;
    QSqlQuery list =
        db.exec(QStringLiteral("SELECT name FROM pragma_index_list(?) WHERE \"unique\" = 1 AND origin = 'c'"),
                {table});
    while (list.next()) {
        UniqueIndex index{list.value(0).toString(), {}};
        QSqlQuery columns =
            db.exec(QStringLiteral("SELECT name FROM pragma_index_info(?) ORDER BY seqno"), {index.name});
        while (columns.next())
            index.columns << columns.value(0).toString();
        indexes << index;
    }
    return indexes;
}

class Replayer
{
public:
    explicit Replayer(Database &db) : m_db(db) {}

    void insert(const RestoreScript::Row &row, qint64 number)
    {
        QSqlQuery &query = prepared(row);
        for (int i = 0; i < row.values.size(); ++i)
            query.bindValue(i, row.values.at(i));
        if (query.exec())
            return;
        const QString message = query.lastError().databaseText();
        if (!message.contains(QLatin1String("UNIQUE constraint failed")) || !settleDuplicate(row)) {
            throw DbError(message,
                          QStringLiteral("restore statement %1 (%2)").arg(number).arg(row.table->name));
        }
        for (int i = 0; i < row.values.size(); ++i)
            query.bindValue(i, row.values.at(i));
        if (!query.exec())
            throw DbError(query.lastError().databaseText(),
                          QStringLiteral("restore statement %1 (%2)").arg(number).arg(row.table->name));
    }

    QStringList notes() const { return m_notes; }

private:
    QSqlQuery &prepared(const RestoreScript::Row &row)
    {
        // Rows come table after table with one column list each: the insert of the row before
        // is nearly always the one to use again.
        if (m_last && row.table == m_lastTable && row.columns == m_lastColumns)
            return *m_last;
        const QString key = row.table->name + u'\t' + row.columns.join(u'\t');
        auto it = m_queries.find(key);
        if (it == m_queries.end())
            it = m_queries.insert(key, prepare(row));
        m_last = it->get();
        m_lastTable = row.table;
        m_lastColumns = row.columns;
        return *m_last;
    }

    std::shared_ptr<QSqlQuery> prepare(const RestoreScript::Row &row)
    {
        QStringList names;
        for (const QString &column : row.columns)
            names << quoted(column);
        const QString sql =
            QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(quoted(row.table->name), names.join(QStringLiteral(", ")),
                     QStringList(row.columns.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
        auto query = std::make_shared<QSqlQuery>(m_db.connection());
        if (!query->prepare(sql))
            throw DbError(query->lastError().databaseText(), sql);
        return query;
    }

    // A row that breaks a unique index other than the key: either the earlier row gives way
    // (Budget) or the index is left out so that both rows stay. False when no such index is
    // broken, which leaves the key: a damaged file.
    bool settleDuplicate(const RestoreScript::Row &row)
    {
        for (const UniqueIndex &index : uniqueIndexes(m_db, row.table->name)) {
            QStringList conditions;
            QVariantList values;
            bool complete = true;
            for (const QString &column : index.columns) {
                const qsizetype at = row.columns.indexOf(column);
                if (at < 0) {
                    complete = false;
                    break;
                }
                conditions << quoted(column) + QStringLiteral(" IS ?");
                values << row.values.at(at);
            }
            if (!complete)
                continue;
            const QString where = conditions.join(QStringLiteral(" AND "));
            if (!clashes(row.table->name, where, values))
                continue;
            QStringList shown;
            for (const QVariant &value : values)
                shown << value.toString();
            const QString what = index.columns.join(QStringLiteral(", ")) + QStringLiteral(" = ") +
                                 shown.join(QStringLiteral(", "));
            if (row.table->name.compare(LaterRowWinsTable, Qt::CaseInsensitive) == 0) {
                m_db.exec(QStringLiteral("DELETE FROM %1 WHERE %2").arg(quoted(row.table->name), where),
                          values);
                m_notes << QStringLiteral(
                               "دریافت اطلاعات: در جدول %1 دو ردیف با %2 بود؛ ردیف بعدی نگه داشته شد.")
                               .arg(row.table->name, what);
            } else {
                // A statement left active after its failed step would keep the table locked.
                for (const auto &query : std::as_const(m_queries))
                    query->finish();
                m_db.exec(QStringLiteral("DROP INDEX %1").arg(quoted(index.name)));
                m_notes << QStringLiteral("دریافت اطلاعات: در جدول %1 چند ردیف با %2 بود؛ همه نگه داشته شد و "
                                          "شاخص یکتای %3 ساخته نشد.")
                               .arg(row.table->name, what, index.name);
            }
            return true;
        }
        return false;
    }

    bool clashes(const QString &table, const QString &where, const QVariantList &values)
    {
        QSqlQuery clash =
            m_db.exec(QStringLiteral("SELECT Count(*) FROM %1 WHERE %2").arg(quoted(table), where), values);
        return clash.next() && clash.value(0).toLongLong() > 0;
    }

    Database &m_db;
    QHash<QString, std::shared_ptr<QSqlQuery>> m_queries;
    QSqlQuery *m_last = nullptr;
    const RestoreCatalog::Table *m_lastTable = nullptr;
    QStringList m_lastColumns;
    QStringList m_notes;
};

// The plain (not unique) indexes of the tables a restore fills, with the statements that make
// them. Filling a table and then building its indexes in one sort is several times quicker than
// keeping them up to date row by row; unique indexes stay, as they find the duplicates.
QStringList dropPlainIndexes(Database &db, const RestoreCatalog &catalog)
{
    QStringList statements;
    QStringList names;
    for (const RestoreCatalog::Table &table : catalog.tables()) {
        QSqlQuery indexes =
            db.exec(QStringLiteral(
                        "SELECT i.name, m.sql FROM pragma_index_list(?) AS i JOIN sqlite_master AS m "
                        "ON m.type = 'index' AND m.name = i.name WHERE i.\"unique\" = 0 AND i.origin = 'c' "
                        "AND m.sql IS NOT NULL"),
                    {table.name});
        while (indexes.next()) {
            names << indexes.value(0).toString();
            statements << indexes.value(1).toString();
        }
    }
    for (const QString &name : names)
        db.exec(QStringLiteral("DROP INDEX %1").arg(quoted(name)));
    return statements;
}

} // namespace

bool DatabaseRestore::isStartupPasswordTable(const QString &table)
{
    return table.compare(QLatin1String("UserPrivate"), Qt::CaseInsensitive) == 0;
}

DatabaseRestore::Check DatabaseRestore::check(Database &db, const QByteArray &file)
{
    RestoreCheck check(db);
    check.take(file);
    return check.finish();
}

DatabaseRestore::StartupPassword DatabaseRestore::currentStartupPassword(Database &db)
{
    QSqlQuery query = db.exec(QStringLiteral("SELECT IsPasswordCheck, Pass FROM UserPrivate LIMIT 1"));
    if (!query.next())
        return {};
    return {query.value(0).toString(), query.value(1).toString()};
}

DatabaseRestore::Report DatabaseRestore::replay(Database &db, const QByteArray &file, qint64 total,
                                                const Progress &progress, const Options &options)
{
    return replay(
        db, [&file](const PieceTaker &take) { take(file); }, total, progress, options);
}

DatabaseRestore::Report DatabaseRestore::replay(Database &db, const PieceSource &read, qint64 total,
                                                const Progress &progress, const Options &options)
{
    DbTransaction transaction(db);
    const RestoreCatalog catalog = RestoreCatalog::read(db);
    BalanceTotalsSuspension::suspend(db);
    UndoJournal::dropTriggers(db);
    const QStringList indexes = dropPlainIndexes(db, catalog);
    for (const RestoreCatalog::Table &table : catalog.tables()) {
        if (!(options.keepStartupPassword && holdsStartupPassword(&table)))
            db.exec(QStringLiteral("DELETE FROM %1").arg(quoted(table.name)));
    }

    Report report;
    {
        Replayer replayer(db);
        RestoreScript script(catalog);
        RestoreRowCheck rows;
        RestoreScript::Row row;
        const auto insertRows = [&] {
            while (script.next(row)) {
                if (const QString refusal = rows.check(row, script.statementsRead()); !refusal.isEmpty())
                    throw RestoreRefused(refusal);
                if (!(options.keepStartupPassword && holdsStartupPassword(row.table)))
                    replayer.insert(row, script.statementsRead());
                if (progress && script.statementsRead() % 500 == 0)
                    progress(script.statementsRead(), total);
            }
            if (!script.refusal().isEmpty())
                throw RestoreRefused(script.refusal());
        };
        read([&](QByteArrayView piece) {
            script.append(piece);
            insertRows();
        });
        script.finish();
        insertRows();
        if (script.statementsRead() == 0)
            throw RestoreRefused(NoRowsMessage);
        if (const QString refusal = rows.checkReferences(); !refusal.isEmpty())
            throw RestoreRefused(refusal);
        report.statements = script.statementsRead();
        report.notes = rows.notes() + replayer.notes();
    }
    // The schema's own index statements, read from the file a moment ago.
    for (const QString &index : indexes)
        db.exec(index);
    postRestoreUpgrade(db);
    // The emptied Transactions kept its sequence, so new rows stay above the numbers the data
    // before had; an older archive may also name deleted rows, and new rows stay above those too.
    TransactionIdSequence::keepAboveEveryNamedId(db);
    BalanceTotalsSuspension::rebuild(db);
    // The steps of undo before went with the rows they changed (BackupRestore records the
    // restore as a step of its own).
    UndoJournal::clear(db);
    UndoJournal::ensureTriggers(db);
    transaction.commit();
    if (progress)
        progress(report.statements, total > 0 ? total : report.statements);
    return report;
}
