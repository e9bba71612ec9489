/*
 * Keeps one named SQLite connection and turns its driver errors into DbError through fail().
 * open() must finish the schema and the undo triggers before it sets m_journal, which makes the
 * transaction methods close undo steps. m_inTransaction and m_savepointDepth mirror what SQLite
 * has open, so each change to them is tied to the matching SQL step. DbTransaction chooses a real
 * transaction or a savepoint in its constructor, and its destructor undoes that same one unless
 * commit() succeeded.
 */
#include "db/Database.h"

#include "db/DbError.h"
#include "db/Schema.h"
#include "db/UndoJournal.h"

#include <QFile>
#include <QSqlRecord>

namespace {
QString errorText(const QSqlError &error)
{
    const QString text = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    return text.trimmed();
}

// SQLite's primary result codes (the low byte of an extended one).
constexpr int SqliteBusy = 5;
constexpr int SqliteLocked = 6;
constexpr int SqliteFull = 13;

// Reduces an extended code to its primary one: 517 (busy snapshot) & 0xff is 5, so it counts as
// busy. A code that is not a number gives 0, which fail() handles in its default case.
int primaryCode(const QSqlError &error)
{
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    return ok ? code & 0xff : 0;
}
} // namespace

void Database::fail(const QSqlError &error, const QString &context)
{
    switch (primaryCode(error)) {
    case SqliteBusy:
    case SqliteLocked:
        throw DbError(BusyMessage, context, DbError::Cause::Busy);
    case SqliteFull:
        throw DbError(DiskFullMessage, context, DbError::Cause::DiskFull);
    default:
        throw DbError(errorText(error), context);
    }
}

Database::Database(const QString &connectionName) : m_connectionName(connectionName) {}

Database::~Database()
{
    close();
}

void Database::open(const QString &filePath, int busyTimeoutMs)
{
    close();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
        db.setDatabaseName(filePath);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs));
        if (!db.open()) {
            const QSqlError error = db.lastError();
            // The error is copied and this handle emptied first, because Qt expects no
            // QSqlDatabase to refer to a connection when removeDatabase() is called.
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(m_connectionName);
            fail(error, QStringLiteral("open ") + filePath);
        }
    }
    m_filePath = filePath;
    exec(QStringLiteral("PRAGMA foreign_keys = OFF"));
    // A row an INSERT OR REPLACE replaces is deleted as if by a DELETE: the journal records it.
    exec(QStringLiteral("PRAGMA recursive_triggers = ON"));
    applySchema(*this);
    UndoJournal::ensureTriggers(*this);
    // Set last: an older file gets its journal tables only in applySchema, whose own transaction
    // must therefore run without closeStep().
    m_journal = true;
}

void Database::close()
{
    if (!QSqlDatabase::contains(m_connectionName))
        return;
    {
        // The false keeps Qt from opening a closed connection just to close it again. The block
        // ends the handle's life before removeDatabase().
        QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
        if (m_inTransaction)
            db.rollback();
        db.close();
    }
    m_inTransaction = false;
    m_savepointDepth = 0;
    m_journal = false;
    QSqlDatabase::removeDatabase(m_connectionName);
    m_filePath.clear();
}

bool Database::isOpen() const
{
    return QSqlDatabase::contains(m_connectionName) && connection().isOpen();
}

QSqlDatabase Database::connection() const
{
    return QSqlDatabase::database(m_connectionName, false);
}

QSqlQuery Database::prepare(const QString &sql)
{
    QSqlQuery query(connection());
    // Rows can then only be read onward with next(), and Qt need not cache the ones already
    // passed.
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        fail(query.lastError(), sql);
    return query;
}

void Database::run(QSqlQuery &query, const QString &sql)
{
    if (!query.exec())
        fail(query.lastError(), sql);
}

QSqlQuery Database::exec(const QString &sql, const QVariantList &params)
{
    QSqlQuery query = prepare(sql);
    for (const QVariant &value : params)
        query.addBindValue(value);
    run(query, sql);
    return query;
}

QSqlQuery Database::exec(const QString &sql, const QVariantMap &params)
{
    QSqlQuery query = prepare(sql);
    // Keys work with or without the colon: "AccID" and ":AccID" both bind :AccID.
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        query.bindValue(it.key().startsWith(u':') ? it.key() : u':' + it.key(), it.value());
    run(query, sql);
    return query;
}

void Database::startTransaction()
{
    if (m_inTransaction)
        throw DbError(QStringLiteral("Database is already within a transaction"),
                      QStringLiteral("start transaction"));
    if (!connection().transaction())
        fail(connection().lastError(), QStringLiteral("start transaction"));
    m_inTransaction = true;
    // What was written outside any transaction since the last step is a step of its own, not
    // part of this one.
    if (m_journal) {
        // The flag is already set, so rollback() really ends the transaction if closing the step
        // fails. The caller could not do it: when a DbTransaction constructor throws, its
        // destructor does not run.
        try {
            UndoJournal::closeStep(*this, {}, StepKind::User);
        } catch (const DbError &) {
            rollback();
            throw;
        }
    }
}

void Database::commit()
{
    if (!m_inTransaction)
        throw DbError(QStringLiteral("No active transaction"), QStringLiteral("commit"));
    // The step is closed before the database commit, so that it is stored or lost together with
    // the writes it describes.
    if (m_journal)
        UndoJournal::closeStep(*this, m_stepName, m_stepKind);
    if (!connection().commit())
        fail(connection().lastError(), QStringLiteral("commit"));
    m_inTransaction = false;
    m_savepointDepth = 0;
    m_stepName.clear();
    m_stepKind = StepKind::User;
}

void Database::rollback()
{
    if (!m_inTransaction)
        return;
    // The state is cleared before SQLite is asked. SQLite may have rolled back on its own, for
    // instance on a full disk, and the ROLLBACK then fails; this object must not go on believing
    // that a transaction is open.
    m_inTransaction = false;
    m_savepointDepth = 0;
    m_stepName.clear();
    m_stepKind = StepKind::User;
    if (!connection().rollback())
        fail(connection().lastError(), QStringLiteral("rollback"));
}

int Database::fileSchemaVersion(const QString &filePath, int busyTimeoutMs)
{
    // A connection name of its own keeps the probe from replacing a Database connection that is
    // open at the time.
    const QString name = QStringLiteral("kvrSchemaProbe");
    int version = 0;
    {
        QSqlDatabase probe = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        probe.setDatabaseName(filePath);
        // Read-only and no creation: looking must never make an empty file.
        probe.setConnectOptions(
            QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs));
        if (QFile::exists(filePath) && probe.open()) {
            // Opening a file takes no lock, so another connection's lock shows up only at this
            // first read. The query is local to this block so that it is gone before the probe
            // closes.
            QSqlQuery query(probe);
            if (query.exec(QStringLiteral("PRAGMA user_version")) && query.next())
                version = query.value(0).toInt();
            else if (const int code = primaryCode(query.lastError());
                     code == SqliteBusy || code == SqliteLocked)
                version = FileBusy;
        }
        probe.close();
    }
    QSqlDatabase::removeDatabase(name);
    return version;
}

QStringList Database::tableNames()
{
    QStringList names;
    QSqlQuery query = exec(QStringLiteral(
        "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY rowid"));
    while (query.next()) {
        // Only the journal's tables are dropped here; the derived tables stay in the list.
        if (!UndoJournal::isJournalTable(query.value(0).toString()))
            names << query.value(0).toString();
    }
    return names;
}

void Database::startSavepoint()
{
    if (!m_inTransaction)
        throw DbError(QStringLiteral("No active transaction"), QStringLiteral("savepoint"));
    // The name follows the depth: kvrWrite1 for the first, kvrWrite2 for one nested in it. The
    // counter rises only after the statement succeeded, so a failure leaves it equal to what
    // SQLite holds.
    exec(QStringLiteral("SAVEPOINT kvrWrite%1").arg(m_savepointDepth + 1));
    ++m_savepointDepth;
}

void Database::releaseSavepoint()
{
    exec(QStringLiteral("RELEASE kvrWrite%1").arg(m_savepointDepth));
    --m_savepointDepth;
}

void Database::nameStep(const QString &stepName)
{
    // The first non-empty name sticks. An outer writer that gave none leaves the place to the
    // first nested one that does.
    if (m_inTransaction && m_stepName.isEmpty())
        m_stepName = stepName;
}

void Database::setStepKind(StepKind kind)
{
    if (m_inTransaction)
        m_stepKind = kind;
}

void Database::rollbackToSavepoint()
{
    // ROLLBACK TO undoes the statements but leaves the savepoint itself open; the release then
    // removes it and lowers the depth.
    exec(QStringLiteral("ROLLBACK TO kvrWrite%1").arg(m_savepointDepth));
    releaseSavepoint();
}

DbTransaction::DbTransaction(Database &db, Mode mode) : m_db(db)
{
    // Decided once and kept, because commit() and the destructor must end the same thing that was
    // started here. Mode::Own inside an open transaction reaches startTransaction(), which throws.
    m_savepoint = mode == Mode::JoinOpen && m_db.inTransaction();
    if (m_savepoint)
        m_db.startSavepoint();
    else
        m_db.startTransaction();
}

DbTransaction::DbTransaction(Database &db, const QString &stepName, Mode mode) : DbTransaction(db, mode)
{
    m_db.nameStep(stepName);
}

DbTransaction::DbTransaction(Database &db, StepKind kind, const QString &stepName, Mode mode)
    : DbTransaction(db, stepName, mode)
{
    if (!m_savepoint)
        m_db.setStepKind(kind);
}

DbTransaction::~DbTransaction()
{
    if (!m_open)
        return;
    // A destructor that lets an exception out ends the program, and this one often runs while
    // another exception is already on its way.
    try {
        if (m_savepoint)
            m_db.rollbackToSavepoint();
        else
            m_db.rollback();
    } catch (const DbError &) {
        // Nothing more can be done from a destructor; the connection drops the transaction anyway.
    }
}

void DbTransaction::commit()
{
    if (m_savepoint)
        m_db.releaseSavepoint();
    else
        m_db.commit();
    // Reached only when the step above did not throw. After a failed commit m_open stays true, so
    // the destructor still rolls back.
    m_open = false;
}
