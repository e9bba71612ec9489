#include "core/backup/BackupRestore.h"

#include "core/Settings.h"
#include "core/backup/RestoreLog.h"
#include "core/backup/RestoreSnapshot.h"
#include "core/backup/StatementSizeGuard.h"

QString BackupRestore::Opened::problem() const
{
    if (entry.status != BackupArchive::Entry::Status::Ok &&
        entry.status != BackupArchive::Entry::Status::Refused)
        return RefusedMessage + u'\n' + BackupArchive::statusMessage(entry.status);
    if (!check.refusal.isEmpty())
        return RefusedMessage + u'\n' + check.refusal;
    return {};
}

BackupRestore::Opened BackupRestore::open(Database &db, const QString &archivePath,
                                          const QString &userPassword)
{
    QStringList passwords{Settings::value(Settings::Key::databasePassword)};
    if (!userPassword.isEmpty())
        passwords << userPassword;
    Opened opened;
    StatementSizeGuard guard;
    opened.entry = BackupArchive::readBackupEntry(archivePath, passwords, BackupArchive::EntrySizeLimit,
                                                  [&guard](QByteArrayView piece, qint64 offset) {
                                                      if (offset == 0)
                                                          guard = StatementSizeGuard();
                                                      return guard.take(piece);
                                                  });
    if (opened.entry.status == BackupArchive::Entry::Status::Refused)
        opened.check.refusal = guard.refusal();
    if (opened.entry.status == BackupArchive::Entry::Status::Ok)
        opened.check = DatabaseRestore::check(db, opened.entry.data);
    opened.currentPassword = DatabaseRestore::currentStartupPassword(db);
    return opened;
}

QString BackupRestore::Opened::passwordNotice() const
{
    if (!passwordDiffers())
        return {};
    return check.startupPassword.asked() ? ArchiveHasPasswordNotice : ArchiveHasNoPasswordNotice;
}

BackupRestore::Done BackupRestore::run(Database &db, const Opened &opened,
                                       const DatabaseRestore::Progress &progress,
                                       const DatabaseRestore::Options &options)
{
    Done done;
    done.snapshotPath = RestoreSnapshot::take(db);
    done.report = DatabaseRestore::replay(db, opened.entry.data, opened.check.statements, progress, options);
    RestoreLog::append(done.report.notes);
    return done;
}
