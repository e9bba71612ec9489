#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

class Database;
enum class StepKind;

// The journal of what every write changed, kept in the file so that undo survives a restart and
// covers every writer, this program's, kelvaro-cli's or another copy's, without them knowing:
//
//   kvrUndoLog (SeqNo, Sql): for each row inserted, updated or deleted in any table of the file,
//     the one statement that puts it back as it was, written by triggers on the table in the same
//     transaction as the change (so a rolled-back write leaves none). Updates record only the
//     columns that changed, and an update that changes nothing records nothing. The derived
//     tables (DerivedTables.h) have no such triggers: their own triggers follow the rows they
//     come from when the statements run. Values are written with SQLite's quote(), which writes
//     a REAL with as many digits as it needs to read back the same.
//   kvrUndoSteps (StepId, StepTime, Name, FirstSeq, LastSeq, RowsChanged, Undone, Kind,
//     SnapshotPath, RedoPath): one row per user action. The transaction guard closes every
//     statement recorded since the last step into one step as it commits, named by the
//     transaction's step name or GenericStepName; a write outside any transaction is closed into
//     a step of its own by the next transaction that starts. Step ids only grow (AUTOINCREMENT),
//     so an id the user saw never names another step. Kind 'snapshot' marks a step whose rows
//     are not in the log but in copies of the whole file (a restore of a backup, deleting every
//     transaction): SnapshotPath as it was before, RedoPath as it was after.
//   kvrUndoState (SealedSeq): the last SeqNo that belongs to a step.
//
// A new step drops every undone step (the redo side), and keeps the newest KeptSteps steps and,
// beyond those, every step younger than KeptDays days: a step goes once it is both older than
// 30 days and not among the newest 100.
//
// The triggers are made at open for every table present and made again when a table's columns
// no longer match the trigger's text, so tables and columns that later schema steps add are
// covered from the first open on; a schema upgrade runs with them dropped (it is no user action).
namespace UndoJournal {

inline const QString StepsTable = QStringLiteral("kvrUndoSteps");
inline const QString LogTable = QStringLiteral("kvrUndoLog");
inline const QString StateTable = QStringLiteral("kvrUndoState");
inline const QString TriggerPrefix = QStringLiteral("kvrUndo");
inline const QString SnapshotKind = QStringLiteral("snapshot");

// The name of a step whose writer gave none.
inline const QString GenericStepName = QStringLiteral("تغییر اطلاعات");

inline constexpr int KeptSteps = 100;
inline constexpr int KeptDays = 30;

// The journal's own tables, which no backup carries and no trigger records.
bool isJournalTable(const QString &table);

// The tables only the program's own upkeep writes (the news it fetches and marks read): no
// trigger records them and no step puts them back, so that an undo is always of what the user
// did, and no step's statements can meet rows of them it did not expect.
inline const QStringList UnrecordedTables{QStringLiteral("Feeds")};
bool isUnrecorded(const QString &table);

// Schema step: the three tables.
void createTables(Database &db);

// Whether the file has the journal's tables (false while a schema upgrade has yet to make them).
bool present(Database &db);

// Makes the triggers of every recorded table agree with its columns, creating, replacing and
// dropping as needed; writes nothing when they already do.
void ensureTriggers(Database &db);

// Drops every journal trigger: a wholesale change (a schema upgrade, a restore) records itself
// in its own way. ensureTriggers() brings them back.
void dropTriggers(Database &db);

// Closes the statements recorded since the last step into one step named stepName (the generic
// name when empty), inside the open transaction. Returns the new step's id, or 0 when nothing
// was recorded. The program's own upkeep (StepKind::Housekeeping) is joined to the newest step
// instead when that is a done step of statements and no other step's statements lie after its
// own (the upkeep was written on what that step left); an unrecorded one forgets its statements.
qint64 closeStep(Database &db, const QString &stepName, StepKind kind);

// Inside the open transaction of a wholesale change (a restore, deleting every transaction), with
// the triggers dropped: records the change as one step whose rows are in the copy of the file
// taken before it (core/undo/SnapshotStep.h). Returns the step's id.
qint64 addSnapshotStep(Database &db, const QString &stepName, const QString &snapshotPath, qint64 rows);

// The copies of the file the kept snapshot steps put back, as their paths.
QStringList snapshotFiles(Database &db);

// Forgets every step and statement: the data the journal took back no longer exists.
void clear(Database &db);

// Where a step's time comes from: the program's clock, which tests fix (core installs it); the
// system's until then. The time is kept in UTC.
using Clock = QDateTime (*)();
void setClock(Clock clock);

} // namespace UndoJournal
