/*
 * Reads and checks a backup first, then replaces the database's rows from the bytes already in
 * memory. Opened carries both results from open to run, which expects ok() to hold and does not
 * test it.
 */
#include "core/backup/BackupRestore.h"

#include "core/Settings.h"
#include "core/backup/RestoreLog.h"
#include "core/backup/RestoreSnapshot.h"

QString BackupRestore::Opened::problem() const
{
    // The entry comes first: unless it is Ok, check was never filled, and its empty refusal would
    // pass for success.
    if (entry.status != BackupArchive::Entry::Status::Ok)
        return RefusedMessage + u'\n' + BackupArchive::statusMessage(entry.status);
    if (!check.refusal.isEmpty())
        return RefusedMessage + u'\n' + check.refusal;
    return {};
}

BackupRestore::Opened BackupRestore::open(Database &db, const QString &archivePath,
                                          const QString &userPassword)
{
    QStringList passwords{DatabasePassword()};
    if (!userPassword.isEmpty())
        passwords << userPassword;
    Opened opened;
    opened.entry = BackupArchive::readFirstEntry(archivePath, passwords);
    if (opened.entry.status == BackupArchive::Entry::Status::Ok)
        opened.check = DatabaseRestore::check(db, opened.entry.data);
    return opened;
}

BackupRestore::Done BackupRestore::run(Database &db, const Opened &opened,
                                       const DatabaseRestore::Progress &progress)
{
    Done done;
    done.snapshotPath = RestoreSnapshot::take(db);
    done.report = DatabaseRestore::replay(db, opened.entry.data, opened.check.statements, progress);
    // Reached only once replay has committed, so notes of a rolled-back restore are not logged.
    RestoreLog::append(done.report.notes);
    return done;
}
