#include "core/undo/UndoHistory.h"

#include "calendar/Clock.h"
#include "core/WriteRefused.h"
#include "core/backup/RestoreSnapshot.h"
#include "core/undo/SnapshotStep.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "db/UndoJournal.h"

#include <QFile>
#include <QSqlQuery>
#include <QStringList>

namespace {

// Steps are stamped by the program's clock, which tests and KVR_TODAY fix, as every "now" of the
// engine.
[[maybe_unused]] const bool stepClockInstalled = [] {
    UndoJournal::setClock(&Clock::now);
    return true;
}();

using UndoJournal::LogTable;
using UndoJournal::StateTable;
using UndoJournal::StepsTable;

struct StepRow
{
    UndoStep step;
    qint64 firstSeq = 0;
    qint64 lastSeq = 0;
    bool snapshot = false;
    QString snapshotPath;
    QString redoPath;
};

const QString StepColumns = QStringLiteral(
    "StepId, StepTime, Name, RowsChanged, Undone, FirstSeq, LastSeq, Kind, SnapshotPath, RedoPath");

StepRow readRow(const QSqlQuery &query)
{
    StepRow row;
    row.step.id = query.value(0).toLongLong();
    row.step.time = QDateTime::fromString(query.value(1).toString(), Qt::ISODate);
    row.step.time.setTimeSpec(Qt::UTC);
    row.step.name = query.value(2).toString();
    row.step.rowsChanged = query.value(3).toInt();
    row.step.undone = query.value(4).toInt() != 0;
    row.firstSeq = query.value(5).toLongLong();
    row.lastSeq = query.value(6).toLongLong();
    row.snapshot = query.value(7).toString() == UndoJournal::SnapshotKind;
    row.snapshotPath = query.value(8).toString();
    row.redoPath = query.value(9).toString();
    return row;
}

QList<StepRow> readRows(Database &db, const QString &where, const QVariantList &params = {})
{
    QList<StepRow> rows;
    QSqlQuery query =
        db.exec(QStringLiteral("SELECT %1 FROM %2 %3").arg(StepColumns, StepsTable, where), params);
    while (query.next())
        rows << readRow(query);
    return rows;
}

std::optional<StepRow> nextUndoRow(Database &db)
{
    const QList<StepRow> rows = readRows(db, QStringLiteral("WHERE Undone = 0 ORDER BY StepId DESC LIMIT 1"));
    return rows.isEmpty() ? std::nullopt : std::optional(rows.first());
}

std::optional<StepRow> nextRedoRow(Database &db)
{
    const QList<StepRow> rows = readRows(db, QStringLiteral("WHERE Undone = 1 ORDER BY StepId LIMIT 1"));
    return rows.isEmpty() ? std::nullopt : std::optional(rows.first());
}

// A write made outside any transaction is a step once a transaction has closed it; one that
// has not yet been closed is closed here, so that what the user is shown is what undo takes.
void closeLooseWrites(Database &db)
{
    if (db.inTransaction())
        return;
    QSqlQuery query =
        db.exec(QStringLiteral("SELECT (SELECT max(SeqNo) FROM %1) > (SELECT SealedSeq FROM %2)")
                    .arg(LogTable, StateTable));
    if (query.next() && query.value(0).toInt() == 1) {
        query.finish();
        DbTransaction transaction(db);
        transaction.commit();
    }
}

qint64 lastSeq(Database &db)
{
    QSqlQuery query = db.exec(QStringLiteral("SELECT coalesce(max(SeqNo), 0) FROM %1").arg(LogTable));
    return query.next() ? query.value(0).toLongLong() : 0;
}

[[noreturn]] void refuse(const QString &message)
{
    throw WriteRefused(ValidationResult::failure(QString(), message));
}

// Runs the step's statements newest first. Each of them fires the triggers of its table, which
// record the statement that reverses it: those become the step's statements for the other way.
void runStatements(Database &db, StepRow &row)
{
    QStringList statements;
    {
        QSqlQuery query =
            db.exec(QStringLiteral("SELECT Sql FROM %1 WHERE SeqNo BETWEEN ? AND ? ORDER BY SeqNo DESC")
                        .arg(LogTable),
                    {row.firstSeq, row.lastSeq});
        while (query.next())
            statements << query.value(0).toString();
    }
    const qint64 before = lastSeq(db);
    for (const QString &statement : statements) {
        try {
            db.exec(statement);
        } catch (const DbError &error) {
            // A locked or full disk is said as such; anything else is the step not fitting the
            // data any more, refused as a whole (the caller's transaction takes back the rest).
            if (error.cause() != DbError::Cause::Other)
                throw;
            refuse(UndoHistory::StepNoLongerFitsMessage);
        }
    }
    const qint64 after = lastSeq(db);
    db.exec(QStringLiteral("DELETE FROM %1 WHERE SeqNo BETWEEN ? AND ?").arg(LogTable),
            {row.firstSeq, row.lastSeq});
    row.firstSeq = before + 1;
    row.lastSeq = after;
    db.exec(QStringLiteral("UPDATE %1 SET SealedSeq = ?").arg(StateTable), {after});
}

// Inside the open transaction; a snapshot step needs its copy attached (prepareCopy).
void turn(Database &db, StepRow &row, bool undoing)
{
    if (row.snapshot)
        SnapshotStep::putBack(db);
    else
        runStatements(db, row);
    row.step.undone = undoing;
    db.exec(
        QStringLiteral("UPDATE %1 SET Undone = ?, FirstSeq = ?, LastSeq = ?, RedoPath = ? WHERE StepId = ?")
            .arg(StepsTable),
        {undoing ? 1 : 0, row.firstSeq, row.lastSeq, row.redoPath, row.step.id});
}

// Before the transaction, as SQLite wants: attaches the copy a snapshot step puts back, after
// taking, for an undo, the copy of the data as it is now that its redo puts back. That data is
// always the same (every newer step is undone before it), so one copy serves every redo.
bool prepareCopy(Database &db, StepRow &row, bool undoing)
{
    if (!row.snapshot)
        return false;
    SnapshotStep::attach(db, undoing ? row.snapshotPath : row.redoPath);
    if (undoing && (row.redoPath.isEmpty() || !QFile::exists(row.redoPath))) {
        try {
            row.redoPath = RestoreSnapshot::take(db);
        } catch (...) {
            SnapshotStep::detach(db);
            throw;
        }
    }
    return true;
}

// Detaches the copy once the transaction is over, whichever way it ended.
class CopyAttached
{
public:
    CopyAttached(Database &db, bool attached) : m_db(db), m_attached(attached) {}
    ~CopyAttached()
    {
        if (!m_attached)
            return;
        try {
            SnapshotStep::detach(m_db);
        } catch (const DbError &) {
            // The connection drops it when it closes.
        }
    }
    CopyAttached(const CopyAttached &) = delete;
    CopyAttached &operator=(const CopyAttached &) = delete;

private:
    Database &m_db;
    bool m_attached;
};

UndoStep turnOne(Database &db, qint64 expectedStepId, bool undoing)
{
    closeLooseWrites(db);
    const auto next = [&db, undoing] { return undoing ? nextUndoRow(db) : nextRedoRow(db); };
    std::optional<StepRow> row = next();
    if (!row)
        refuse(undoing ? UndoHistory::NothingToUndoMessage : UndoHistory::NothingToRedoMessage);
    if (row->step.id != expectedStepId)
        refuse(UndoHistory::StateMovedMessage);
    const CopyAttached copy(db, prepareCopy(db, *row, undoing));
    DbTransaction transaction(db);
    // Read again inside the transaction: another copy of the program may have written since.
    std::optional<StepRow> still = next();
    if (!still || still->step.id != expectedStepId)
        refuse(UndoHistory::StateMovedMessage);
    still->redoPath = row->redoPath;
    turn(db, *still, undoing);
    transaction.commit();
    return still->step;
}

} // namespace

std::optional<UndoStep> UndoHistory::nextUndo(Database &db)
{
    closeLooseWrites(db);
    const std::optional<StepRow> row = nextUndoRow(db);
    return row ? std::optional(row->step) : std::nullopt;
}

std::optional<UndoStep> UndoHistory::nextRedo(Database &db)
{
    closeLooseWrites(db);
    const std::optional<StepRow> row = nextRedoRow(db);
    return row ? std::optional(row->step) : std::nullopt;
}

QList<UndoStep> UndoHistory::steps(Database &db, int limit)
{
    closeLooseWrites(db);
    QList<UndoStep> steps;
    for (const StepRow &row : readRows(db, QStringLiteral("ORDER BY StepId DESC LIMIT ?"), {limit}))
        steps << row.step;
    return steps;
}

UndoStep UndoHistory::undo(Database &db, qint64 expectedStepId)
{
    return turnOne(db, expectedStepId, true);
}

UndoStep UndoHistory::redo(Database &db, qint64 expectedStepId)
{
    return turnOne(db, expectedStepId, false);
}

QList<UndoStep> UndoHistory::undoTo(Database &db, qint64 stepId)
{
    closeLooseWrites(db);
    const QString newerDone = QStringLiteral("WHERE Undone = 0 AND StepId >= ? ORDER BY StepId DESC");
    const QList<StepRow> rows = readRows(db, newerDone, {stepId});
    if (rows.isEmpty() || rows.last().step.id != stepId)
        refuse(StateMovedMessage);
    // A snapshot step is undone in a transaction of its own, after the newer ones: the copy it
    // puts back is looked at before anything changes, so that a copy gone refuses all of it.
    for (const StepRow &row : rows) {
        if (row.snapshot)
            SnapshotStep::checkCopy(db, row.snapshotPath);
    }
    QList<UndoStep> done;
    for (qsizetype from = 0; from < rows.size();) {
        qsizetype to = from;
        while (to < rows.size() && !rows.at(to).snapshot)
            ++to;
        if (to > from) {
            DbTransaction transaction(db);
            QList<StepRow> still = readRows(db, newerDone, {stepId});
            if (still.size() != rows.size() - from || still.first().step.id != rows.at(from).step.id)
                refuse(StateMovedMessage);
            for (qsizetype i = 0; i < to - from; ++i) {
                turn(db, still[i], true);
                done << still.at(i).step;
            }
            transaction.commit();
        }
        if (to < rows.size())
            done << turnOne(db, rows.at(to).step.id, true);
        from = to + 1;
    }
    return done;
}
