#pragma once

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QString>

// The lock file a copy of the program on another machine leaves in a data folder (a home folder
// copied from there, or this machine before its host name changed and without its machine id):
// a process id that may well run here too, the other host's name and machine id.
namespace ForeignLockFile {

inline const QString Host = QStringLiteral("old-laptop");

// Writes it into folder as last written at since; false when it could not be written.
inline bool write(const QString &folder, const QDateTime &since)
{
    QFile lock(QDir(folder).filePath(QStringLiteral("KVR.lock")));
    if (!lock.open(QIODevice::WriteOnly))
        return false;
    lock.write("1\nkelvaro\n" + Host.toUtf8() + "\n0123456789abcdef0123456789abcdef\n");
    // Written out first: a later flush would stamp the file with the present.
    return lock.flush() && lock.setFileTime(since, QFileDevice::FileModificationTime);
}

} // namespace ForeignLockFile
