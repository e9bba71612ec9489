/*
 * Narrows the process umask, then takes the group's and others' rights from the data folder and
 * the files directly in it.
 */
#include "core/security/PrivateDataFolder.h"

#include "core/DataFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

void keepNewFilesPrivate()
{
    ::umask(S_IRWXG | S_IRWXO);
}

void keepDataFolderPrivate()
{
    keepNewFilesPrivate();
    const QString folder = dataFolder();
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo &file : files) {
        // Setting permissions follows a link, so it would change a target that may lie outside the
        // folder.
        if (!file.isSymLink())
            QFile::setPermissions(file.filePath(), QFile::ReadOwner | QFile::WriteOwner);
    }
}
