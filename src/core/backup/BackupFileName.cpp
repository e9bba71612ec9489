/*
 * Derives both names of a backup from one moment: the statement name is built first, and the
 * archive path appends to it.
 */
#include "core/backup/BackupFileName.h"

#include "calendar/SolarHijriCalendar.h"
#include "core/TextHelpers.h"

#include <QDir>

QString BackupFileName::statementFileName(const QDateTime &now)
{
    const QString date = replaceAll(dateToSolarHijriText(now.date()).mid(2), QStringLiteral("/"), QString());
    // Two-digit fields keep their zeros, so 09:05:07 gives "090507", the six digits
    // BackupLeftovers::isLeftoverName expects.
    const QString time =
        replaceAll(now.time().toString(QStringLiteral("hh:mm:ss")), QStringLiteral(":"), QString());
    return QStringLiteral("B") + date + u'-' + time + QStringLiteral(".brf");
}

QString BackupFileName::archivePath(const QString &folder, const QString &statementFileName)
{
    // QDir drops a closing separator, so "…/Backup/" and "…/Backup" meet here.
    return QDir(QDir::fromNativeSeparators(folder)).filePath(statementFileName + QStringLiteral(".zip"));
}
