/*
 * Clears a folder of temporary files that an interrupted archive write left behind: a broad
 * listing, then tests of name, type, owner and age before each removal.
 */
#include "core/backup/BackupLeftovers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <unistd.h>

bool BackupLeftovers::isLeftoverName(const QString &fileName)
{
    // A finished "B030715-090507.brf.zip" lacks the six-character suffix, so it never matches.
    static const QRegularExpression pattern(
        QStringLiteral("\\AB[0-9]{6}-[0-9]{6}\\.brf\\.zip\\.[0-9A-Za-z]{6}\\z"));
    return pattern.match(fileName).hasMatch();
}

QStringList BackupLeftovers::removeFrom(const QString &folder, const QDateTime &now)
{
    QStringList removed;
    const QDir dir(folder);
    // The name filter only narrows the listing; the exact pattern decides.
    const QFileInfoList candidates =
        dir.entryInfoList({QStringLiteral("B*.brf.zip.*")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo &info : candidates) {
        if (!isLeftoverName(info.fileName()) || info.isSymLink() || !info.isFile())
            continue;
        if (info.ownerId() != ::geteuid())
            continue;
        // A recently changed file may still be being written; a modification time later than now
        // gives a negative difference and is kept too.
        if (info.lastModified().secsTo(now) < QuietSeconds)
            continue;
        if (QFile::remove(info.filePath()))
            removed << info.filePath();
    }
    return removed;
}
