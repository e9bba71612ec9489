#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

class Database;

// One user action as the journal keeps it: every row it wrote, however many, is taken back and
// brought back together.
struct UndoStep
{
    qint64 id = 0;
    QDateTime time; // when it was written, UTC
    QString name;   // what the captions show after "برگرداندن: " and "انجام دوباره: "
    int rowsChanged = 0;
    bool undone = false;
};

// Undo and redo over the journal the database file keeps (db/UndoJournal.h): triggers on every
// table record, for each row written, the statement that reverses it, and the transaction guard
// closes the statements of one transaction into one step named by DbTransaction's step name
// ("تغییر اطلاعات" when none was given). Undoing a step runs its statements newest first, in one
// transaction; the triggers record what they reverse, which is the step's redo. The derived
// tables (the monthly totals, the search keys) follow through their own triggers.
//
// Every call reads the file as it is now: another copy of the program may have written since the
// caller looked. undo() and redo() are told which step the caller showed the user and refuse
// (WriteRefused, nothing changed) when the step they would take is another one.
class UndoHistory
{
public:
    // Shown when the step asked for is no longer the one an undo or a redo would take.
    static inline const QString StateMovedMessage =
        QStringLiteral("اطلاعات پس از آخرین نگاه شما تغییر کرده است (برای نمونه برنامهٔ دیگری در آن نوشته)؛ "
                       "فهرست کارها را دوباره ببینید.");
    // Shown when a step's statements no longer fit the file: a table or a column they write was
    // taken away by a later version of the program, or the rows were changed outside the journal.
    static inline const QString StepNoLongerFitsMessage = QStringLiteral(
        "این کار دیگر با اطلاعات پرونده جور نیست (برای نمونه جدولی که در آن نوشته دیگر در پرونده نیست)؛ "
        "اطلاعات تغییری نکرد.");
    static inline const QString NothingToUndoMessage = QStringLiteral("کاری برای برگرداندن نیست.");
    static inline const QString NothingToRedoMessage = QStringLiteral("کاری برای انجام دوباره نیست.");

    // The newest step not undone: what "برگرداندن" takes back.
    static std::optional<UndoStep> nextUndo(Database &db);
    // The oldest of the undone steps newer than every done one: what "انجام دوباره" brings back.
    static std::optional<UndoStep> nextRedo(Database &db);
    // Newest first, undone ones included.
    static QList<UndoStep> steps(Database &db, int limit = 100);

    // Take back / bring back one step, which must be expectedStepId. Returns the step as it is
    // now. Throws WriteRefused (StateMovedMessage, or Nothing...Message when there is none) and
    // DbError; either way nothing changed.
    static UndoStep undo(Database &db, qint64 expectedStepId);
    static UndoStep redo(Database &db, qint64 expectedStepId);
    // Undoes every done step newer than stepId and stepId itself, newest first, and returns them
    // in that order: the journaled steps in one transaction, a snapshot step (a restore, deleting
    // every transaction; core/undo/SnapshotStep.h) in one of its own after them, since its copy
    // is taken between transactions. Throws WriteRefused, nothing changed, when stepId is no
    // done step, when the copy a snapshot step puts back is gone, or when the state moved before
    // the first transaction; only another copy of the program writing between the transactions
    // (or a failure of the disk) leaves the steps before that point undone.
    static QList<UndoStep> undoTo(Database &db, qint64 stepId);
};
