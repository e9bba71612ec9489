#include "core/backup/BackupRestore.h"

#include "core/Settings.h"
#include "core/backup/RestoreCheck.h"
#include "core/backup/RestoreLog.h"
#include "core/backup/RestoreRefused.h"
#include "core/backup/RestoreSnapshot.h"
#include "core/backup/StatementSizeGuard.h"
#include "core/undo/SnapshotStep.h"
#include "db/Database.h"

#include <QFileInfo>

#include <memory>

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
    opened.archivePath = archivePath;
    StatementSizeGuard guard;
    std::unique_ptr<RestoreCheck> check;
    // The entry is checked as it inflates and read to its end even past a refused statement: a
    // wrong password that passes the one-byte check inflates to noise that the check refuses, and
    // only the checksum at the end tells it from a file that is damaged.
    opened.entry = BackupArchive::streamBackupEntry(
        archivePath, passwords, [&guard, &check, &db](QByteArrayView piece, qint64 offset) {
            if (offset == 0) {
                guard = StatementSizeGuard();
                check = std::make_unique<RestoreCheck>(db);
            }
            if (!guard.take(piece))
                return false;
            check->take(piece);
            return true;
        });
    if (opened.entry.status == BackupArchive::Entry::Status::Refused)
        opened.check.refusal = guard.refusal();
    if (opened.entry.status == BackupArchive::Entry::Status::Ok) {
        if (!check)
            check = std::make_unique<RestoreCheck>(db);
        opened.check = check->finish();
    }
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
    // The entry is read again as it inflates, with the password that opened it, and held to the
    // same limits; an archive changed since it was checked is refused before the commit.
    const DatabaseRestore::PieceSource read = [&opened](const DatabaseRestore::PieceTaker &take) {
        StatementSizeGuard guard;
        const BackupArchive::Entry again = BackupArchive::streamBackupEntry(
            opened.archivePath, {opened.entry.usedPassword}, [&guard, &take](QByteArrayView piece, qint64) {
                if (!guard.take(piece))
                    return false;
                take(piece);
                return true;
            });
        if (again.status == BackupArchive::Entry::Status::Refused)
            throw RestoreRefused(guard.refusal());
        if (again.status != BackupArchive::Entry::Status::Ok || again.size != opened.entry.size ||
            again.checksum != opened.entry.checksum)
            throw RestoreRefused(BackupArchive::statusMessage(again.status == BackupArchive::Entry::Status::Ok
                                                                  ? BackupArchive::Entry::Status::Corrupt
                                                                  : again.status));
    };
    done.report = DatabaseRestore::replay(db, read, opened.check.statements, progress, options);
    // The restore is the one step of undo there is now: it puts the snapshot back.
    DbTransaction step(db);
    SnapshotStep::record(db, SnapshotStep::RestoreStepName.arg(QFileInfo(opened.archivePath).fileName()),
                         done.snapshotPath, done.report.statements);
    step.commit();
    RestoreLog::append(done.report.notes);
    return done;
}
