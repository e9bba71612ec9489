/*
 * Checks the target folder, removes leftovers in it, then streams the database's statements into
 * an encrypted archive. BackupArchive::write pulls the statement text through a callback on
 * StatementWriter::Stream, so reading and writing advance together. Failures leave as exceptions,
 * and the paths are returned only once the write has ended.
 */
#include "core/backup/BackupWriter.h"

#include "calendar/Clock.h"
#include "core/LeftToRight.h"
#include "core/Settings.h"
#include "core/backup/BackupArchive.h"
#include "core/backup/BackupFileName.h"
#include "core/backup/BackupLeftovers.h"
#include "db/DbError.h"

#include <QDir>
#include <QFileInfo>

BackupWriter::Result BackupWriter::create(Database &db, const Request &request,
                                          const StatementWriter::Progress &progress)
{
    const QString folder = QDir::fromNativeSeparators(request.folder);
    const QFileInfo folderInfo(folder);
    if (folder.trimmed().isEmpty() || !folderInfo.isDir())
        throw DbError(MissingFolderMessage.arg(leftToRightIsolate(request.folder)),
                      QStringLiteral("backup folder"));
    if (!folderInfo.isWritable())
        throw DbError(BackupArchive::NotWritableMessage + u' ' + leftToRightIsolate(request.folder),
                      QStringLiteral("backup folder"));

    // A backup killed while it wrote left its temporary file here; nothing else will remove it.
    BackupLeftovers::removeFrom(folder);

    const QString name = BackupFileName::statementFileName(Clock::now());
    Result result;
    result.archivePath = BackupFileName::archivePath(folder, name);
    // Cutting the four characters of ".zip" turns "B….brf.zip" into "B….brf"; no file is created
    // at that path here.
    result.statementPath = result.archivePath.chopped(4);

    StatementWriter::Stream statements(db, progress);
    // One flag picks both the password and the cipher, so the stored password is never paired with
    // AES-256.
    const bool ownPassword = !request.password.isEmpty();
    BackupArchive::write(
        result.archivePath, name, [&statements] { return statements.next(); },
        ownPassword ? request.password : Settings::value(Settings::Key::databasePassword),
        ownPassword ? BackupArchive::Encryption::Aes256 : BackupArchive::Encryption::Traditional,
        request.description);
    return result;
}
