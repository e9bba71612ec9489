#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

// What a transaction's writes are to the journal of undo (UndoJournal.h). The user's undo takes
// back what the user did, not what the program did on its own since.
enum class StepKind
{
    User,         // a step of its own
    Housekeeping, // the program's upkeep of the data the user's newest step left (the reminders
                  // of the recurring transactions): joined to that step, so that it is taken
                  // back and brought back with it; a step of its own when it cannot join one
    Unrecorded,   // the program's upkeep of tables no step records (UndoJournal::Unrecorded):
                  // no step at all
};

// The one connection of the process to the SQLite file KVDB.db. Every statement runs through
// exec(), which binds every value as a parameter and throws DbError on failure, so no failure
// can be ignored. At most one database transaction is open at a time.
class Database
{
public:
    explicit Database(const QString &connectionName = QStringLiteral("KVDB"));
    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    // How long a statement waits for another connection's lock before it fails with
    // BusyMessage. The window cannot freeze for long while a script reads: it gives up soon and
    // says why. A script can wait longer.
    static constexpr int InterfaceBusyTimeoutMs = 250;
    static constexpr int ScriptBusyTimeoutMs = 5000;
    static inline const QString BusyMessage = QStringLiteral(
        "اطلاعات هم‌اکنون در دست برنامهٔ دیگری است (برای نمونه دستوری از خط فرمان)؛ کمی بعد "
        "دوباره امتحان کنید.");
    static inline const QString DiskFullMessage = QStringLiteral("فضای خالی دیسک کافی نیست.");

    // Opens the file, creating it and its tables when it is new. Throws DbError.
    void open(const QString &filePath, int busyTimeoutMs = ScriptBusyTimeoutMs);
    void close();
    bool isOpen() const;
    QString filePath() const { return m_filePath; }
    QSqlDatabase connection() const;

    // Positional parameters ("?") bound in order.
    QSqlQuery exec(const QString &sql, const QVariantList &params = {});
    // Named parameters (":AccID"); a name used several times is bound once.
    QSqlQuery exec(const QString &sql, const QVariantMap &params);

    // One transaction at a time: starting while one is open throws DbError.
    void startTransaction();
    void commit();
    void rollback();
    bool inTransaction() const { return m_inTransaction; }
    // The name of the user's step the open transaction writes (see DbTransaction); empty when none
    // was given or no transaction is open.
    QString stepName() const { return m_stepName; }
    void nameStep(const QString &stepName);
    // The open transaction's kind; the transaction that starts it decides (DbTransaction).
    void setStepKind(StepKind kind);

    // Savepoints inside the open transaction, innermost first: a writer called inside a
    // caller's transaction undoes only its own statements when it fails (see DbTransaction).
    void startSavepoint();
    void releaseSavepoint();
    void rollbackToSavepoint();

    // PRAGMA user_version of the file, read through a read-only connection of its own that
    // writes nothing and waits up to busyTimeoutMs for a writer's lock; 0 for a missing or
    // unreadable file, FileBusy while another connection still holds it locked.
    static constexpr int FileBusy = -1;
    static int fileSchemaVersion(const QString &filePath, int busyTimeoutMs = 0);

    // Names of all tables of the data, in the order they were created: the journal of undo
    // (UndoJournal.h) is the program's own, no data.
    QStringList tableNames();

private:
    // A statement prepared once runs through the same failure path as exec().
    friend class DbStatement;

    QSqlQuery prepare(const QString &sql);
    static void run(QSqlQuery &query, const QString &sql);
    // The DbError for a failed step: BusyMessage and DiskFullMessage where SQLite names those.
    [[noreturn]] static void fail(const QSqlError &error, const QString &context);

    QString m_connectionName;
    QString m_filePath;
    bool m_inTransaction = false;
    int m_savepointDepth = 0;
    QString m_stepName;
    StepKind m_stepKind = StepKind::User;
    // The journal (UndoJournal.h) is kept once the file has it: not while the schema is applied.
    bool m_journal = false;
};

// Rolls the transaction back unless commit() was called: the engine's writers open one of
// these, run their statements and commit; any exception on the way leaves nothing behind.
//
// A writer that other writers call as one step of a larger change (the transaction writer,
// called by the cheque and loan windows inside their own transaction) uses JoinOpen: with no
// transaction open it behaves as Own; inside one it works in a savepoint, so its commit keeps
// its statements for the caller's commit and its failure undoes only its own statements.
class DbTransaction
{
public:
    enum class Mode
    {
        Own,      // starts the transaction; one already open is a DbError
        JoinOpen, // joins an open transaction through a savepoint
    };

    explicit DbTransaction(Database &db, Mode mode = Mode::Own);
    // A change the user can take back names itself, in the words the undo command shows after
    // "برگرداندن: " ("حذف تراکنش «اجاره مهر»"). When writers nest, the outermost name is the step's.
    DbTransaction(Database &db, const QString &stepName, Mode mode = Mode::Own);
    // The program's own upkeep (StepKind): when it joins an open transaction, that one's kind
    // stays.
    DbTransaction(Database &db, StepKind kind, const QString &stepName, Mode mode = Mode::Own);
    ~DbTransaction();
    DbTransaction(const DbTransaction &) = delete;
    DbTransaction &operator=(const DbTransaction &) = delete;

    void commit();

private:
    Database &m_db;
    bool m_open = true;
    bool m_savepoint = false;
};
