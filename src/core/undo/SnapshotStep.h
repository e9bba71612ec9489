#pragma once

#include <QString>

class Database;

// A step too large for the journal's statements: a restore of a backup replaces every row, and
// its step keeps, instead of a million statements, the copy of the whole file taken before it
// (RestoreSnapshot). Undoing it puts that copy's rows back; it first takes a copy of the data
// as the restore left it, which a redo puts back in turn. A restore always clears the journal,
// so such a step is always the oldest one there is.
namespace SnapshotStep {

// The name a restore's step gets.
inline const QString RestoreStepName = QStringLiteral("دریافت نسخه پشتیبان «%1»");
inline const QString CopyMissingMessage = QStringLiteral(
    "نسخه‌ای از اطلاعات که این کار را برمی‌گرداند دیگر در پوشهٔ Snapshots نیست؛ "
    "اطلاعات تغییری نکرد.");

// Inside a restore's transaction, after its rows are in: forgets every step before it (their
// rows are gone) and records the restore as the one step, whose undo puts back snapshotPath.
void record(Database &db, const QString &stepName, const QString &snapshotPath, qint64 rows);

// The name under which putBack() reads the copy; attach() and detach() run outside any
// transaction, as SQLite wants. attach() throws WriteRefused (CopyMissingMessage) when the copy
// is gone.
void attach(Database &db, const QString &copyPath);
void detach(Database &db);

// Inside the open transaction: every table a backup carries gets the attached copy's rows, with
// their rowids, so that the journal's later statements find them; the monthly totals are built
// again and the journal's triggers come back.
void putBack(Database &db);

} // namespace SnapshotStep
