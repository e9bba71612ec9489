#pragma once

#include <QString>

class Database;

// A step too large for the journal's statements: a restore of a backup replaces every row, and
// deleting every transaction removes a million, so their step keeps, instead of a million
// statements, the copy of the whole file they take before (RestoreSnapshot). Undoing it puts
// that copy's rows back; it first takes a copy of the data as the change left it (every newer
// step is undone by then, so that is the same data each time, and one copy serves), which a
// redo puts back in turn. The copies live among RestoreSnapshot's, which keeps them while a
// step needs them; one removed by hand makes the step refused.
namespace SnapshotStep {

// The names of the two steps.
inline const QString RestoreStepName = QStringLiteral("دریافت نسخه پشتیبان «%1»");
inline const QString DeleteAllStepName = QStringLiteral("حذف همه تراکنش‌ها");
inline const QString CopyMissingMessage = QStringLiteral(
    "نسخه‌ای از اطلاعات که این کار را برمی‌گرداند دیگر در پوشهٔ Snapshots نیست؛ "
    "اطلاعات تغییری نکرد.");

// Call inside the change's transaction with the journal's triggers dropped, after its rows are
// written: records the change as one step whose undo puts back snapshotPath, and brings the
// triggers back.
void record(Database &db, const QString &stepName, const QString &snapshotPath, qint64 rows);

// The name under which putBack() reads the copy; attach() and detach() run outside any
// transaction, as SQLite wants. attach() throws WriteRefused (CopyMissingMessage) when the copy
// is gone.
void attach(Database &db, const QString &copyPath);
void detach(Database &db);
// Outside any transaction: throws WriteRefused (CopyMissingMessage) unless the copy is there and
// reads as a file of data, so that a change of several steps can refuse before it begins.
void checkCopy(Database &db, const QString &copyPath);

// Inside the open transaction: every table a backup carries gets the attached copy's rows, with
// their rowids, so that the journal's later statements find them; the monthly totals are built
// again and the journal's triggers come back.
void putBack(Database &db);

} // namespace SnapshotStep
