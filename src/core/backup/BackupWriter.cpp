#include "core/backup/BackupWriter.h"

#include "calendar/Clock.h"
#include "core/Settings.h"
#include "core/SystemErrorText.h"
#include "core/backup/BackupArchive.h"
#include "core/backup/BackupFileName.h"
#include "db/DbError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

BackupWriter::Result BackupWriter::create(Database &db, const Request &request,
                                          const StatementWriter::Progress &progress)
{
    const QString folder = QDir::fromNativeSeparators(request.folder);
    if (folder.trimmed().isEmpty() || !QFileInfo(folder).isDir())
        throw DbError(QStringLiteral("پوشه «%1» وجود ندارد.").arg(request.folder),
                      QStringLiteral("backup folder"));

    const QString name = BackupFileName::statementFileName(Clock::now());
    Result result;
    result.archivePath = BackupFileName::archivePath(folder, name);
    result.statementPath = result.archivePath.chopped(4);

    // QTemporaryDir makes its folder readable by the user alone.
    QTemporaryDir work;
    if (!work.isValid())
        throw DbError(SystemErrorText::persian(work.errorString()), QStringLiteral("backup work folder"));
    const QString statementFile = work.filePath(name);
    {
        QFile out(statementFile);
        if (!out.open(QIODevice::WriteOnly))
            throw DbError(SystemErrorText::reason(out), QStringLiteral("backup statements"));
        StatementWriter::write(db, out, progress);
        if (!out.flush())
            throw DbError(SystemErrorText::reason(out), QStringLiteral("backup statements"));
    }
    const bool ownPassword = !request.password.isEmpty();
    BackupArchive::write(
        result.archivePath, name, statementFile, ownPassword ? request.password : DatabasePassword(),
        ownPassword ? BackupArchive::Encryption::Aes256 : BackupArchive::Encryption::Traditional,
        request.description);
    return result;
}
